#pragma once
#include <cstddef>

#include "platform/GainRide.h"

// Keeps the game's mixed sound below full scale. A swarm's shots, hits and
// defeats can pile a dozen effects on the music at once; summed they would
// clip (flat-topped, crackling samples). The limiter sees each block before
// it is played, finds the gain every frame needs to stay under the ceiling,
// lowers the gain smoothly just before a peak (within the block) and lets it
// recover slowly after. Below the ceiling the sound passes unchanged.
class PeakLimiter : public GainRider {
public:
    static constexpr float CEILING = 0.891f;  // -1 dBFS
    static constexpr double ATTACK_SECONDS = 0.0015;
    static constexpr double RELEASE_SECONDS = 0.08;

    explicit PeakLimiter(int rate) : GainRider(rate, ATTACK_SECONDS, RELEASE_SECONDS) {}

    // In place: `frames` frames of `channels` interleaved samples (one block of
    // the device). Allocates only when a block is longer than any before.
    void process(float* samples, std::size_t frames, int channels);
};
