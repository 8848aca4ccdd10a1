#pragma once
#include <cstddef>

#include "platform/GainRide.h"

// Eases the game's mix down in its loudest moments before the limiter sees
// them. Two summons and a skill's cut-in over the music and the field's hits
// sum above full scale several times a minute; the limiter alone then holds
// the sound flat on its ceiling, a pumping the player hears. Above the
// threshold this stage lowers the gain so that each decibel over it comes out
// as a quarter of one: loud stays louder than less loud, but a sum must be far
// over full scale before the limiter has anything left to do. It rides the
// gain as the limiter does, with a slower release. Below the threshold the
// sound passes unchanged.
class MixCompressor : public GainRider {
public:
    static constexpr float THRESHOLD = 0.5f;  // about -6 dBFS, over the music's own peaks
    static constexpr float RATIO = 4.0f;
    static constexpr double ATTACK_SECONDS = 0.0015;
    static constexpr double RELEASE_SECONDS = 0.15;

    explicit MixCompressor(int rate) : GainRider(rate, ATTACK_SECONDS, RELEASE_SECONDS) {}

    // In place: `frames` frames of `channels` interleaved samples (one block of
    // the device). Allocates only when a block is longer than any before.
    void process(float* samples, std::size_t frames, int channels);
};
