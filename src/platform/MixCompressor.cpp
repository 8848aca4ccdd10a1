#include "platform/MixCompressor.h"

#include <cmath>

void MixCompressor::process(float* samples, std::size_t frames, int channels) {
    // Over the threshold, (peak / T)^(1 / R) of it is kept.
    ride(samples, frames, channels,
         [](float peak) { return peak > THRESHOLD ? std::pow(peak / THRESHOLD, 1.0f / RATIO - 1.0f) : 1.0f; });
}
