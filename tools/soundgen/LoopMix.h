#pragma once
// A music loop being mixed. Whatever is added wraps around the loop's end, and
// the reverb and echo are run over the loop once before the kept pass, so the
// last bar flows into the first exactly as if the track had been playing for a
// while: the loop has no seam to click on.
#include "Dsp.h"

namespace soundgen {

struct MixLevels {
    float rmsDb;   // after levelling
    float peakDb;  // before the soft ceiling
};

class LoopMix {
public:
    explicit LoopMix(std::size_t length);

    // pan -1 (left) to 1 (right); reverb and echo are send amounts.
    void add(const Mono& voice, std::size_t at, float gain, float pan, float reverb = 0.0f, float echo = 0.0f);

    // The finished loop, levelled to targetRmsDb with peaks bent under ceilingDb.
    Stereo master(double echoSeconds, double targetRmsDb, double ceilingDb, MixLevels* levels) const;

    std::size_t length() const { return length_; }

private:
    std::size_t length_;
    Mono left_, right_, reverbSend_, echoSend_;
};

}  // namespace soundgen
