#include "platform/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float AIM = PeakLimiter::CEILING * 0.9999f;
}  // namespace

PeakLimiter::PeakLimiter(int rate)
    : attackStep(static_cast<float>(1.0 / std::max(1.0, ATTACK_SECONDS * rate))),
      releaseShare(static_cast<float>(1.0 - std::exp(-1.0 / (RELEASE_SECONDS * rate)))) {}

void PeakLimiter::process(float* samples, std::size_t frames, int channels) {
    if (frames == 0 || channels <= 0) return;
    if (needed.size() < frames) needed.resize(frames);
    // The gain each frame needs on its own.
    for (std::size_t f = 0; f < frames; ++f) {
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(samples[f * channels + c]));
        // Aimed a hair under the ceiling, so that rounding never lands above it.
        needed[f] = peak > AIM ? AIM / peak : 1.0f;
    }
    // Backwards: the gain falls towards a peak over the attack, not at it.
    for (std::size_t f = frames - 1; f-- > 0;) needed[f] = std::min(needed[f], needed[f + 1] + attackStep);
    // Forwards: never above what a frame needs, back towards 1 slowly.
    float g = gain;
    for (std::size_t f = 0; f < frames; ++f) {
        g = std::min(needed[f], g + (1.0f - g) * releaseShare);
        if (g == 1.0f) continue;
        for (int c = 0; c < channels; ++c) samples[f * channels + c] *= g;
    }
    gain = g;
}
