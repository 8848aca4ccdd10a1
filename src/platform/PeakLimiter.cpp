#include "platform/PeakLimiter.h"

namespace {
// Aimed a hair under the ceiling, so that rounding never lands above it.
constexpr float AIM = PeakLimiter::CEILING * 0.9999f;
}  // namespace

void PeakLimiter::process(float* samples, std::size_t frames, int channels) {
    ride(samples, frames, channels, [](float peak) { return peak > AIM ? AIM / peak : 1.0f; });
}
