#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The gain riding shared by the mix's last stages (MixCompressor, PeakLimiter):
// each frame of a block asks for a gain from its peak; the gain falls towards
// each ask over the attack, ahead of the frame that asks (within the block, so
// nothing is delayed), never rises above an ask, and makes its way back to 1
// slowly after, with the release's time constant.
class GainRider {
public:
    GainRider(int rate, double attackSeconds, double releaseSeconds)
        : attackStep(static_cast<float>(1.0 / std::max(1.0, attackSeconds * rate))),
          releaseShare(static_cast<float>(1.0 - std::exp(-1.0 / std::max(1.0, releaseSeconds * rate)))) {}

    // In place: `frames` frames of `channels` interleaved samples; `need(peak)`
    // is the gain a frame with that peak asks for (1: none). Allocates only
    // when a block is longer than any before.
    template <typename Need>
    void ride(float* samples, std::size_t frames, int channels, Need need) {
        if (frames == 0 || channels <= 0) return;
        if (needed.size() < frames) needed.resize(frames);
        const std::size_t width = static_cast<std::size_t>(channels);
        for (std::size_t f = 0; f < frames; ++f) {
            float peak = 0.0f;
            for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::fabs(samples[f * width + c]));
            needed[f] = need(peak);
        }
        // Backwards: the gain falls towards a peak over the attack, not at it.
        for (std::size_t f = frames - 1; f-- > 0;) needed[f] = std::min(needed[f], needed[f + 1] + attackStep);
        // Forwards: never above what a frame needs, back towards 1 slowly.
        float g = gain;
        for (std::size_t f = 0; f < frames; ++f) {
            g = std::min(needed[f], g + (1.0f - g) * releaseShare);
            if (g == 1.0f) continue;
            for (std::size_t c = 0; c < width; ++c) samples[f * width + c] *= g;
        }
        gain = g;
    }

    float currentGain() const { return gain; }

private:
    float gain = 1.0f;          // at the end of the last block
    float attackStep;           // the most the gain falls per frame ahead of a peak
    float releaseShare;         // the share of the way back to 1 the gain makes per frame
    std::vector<float> needed;  // per frame of the block: the gain it asks for
};
