// The limiter on the game's mixed sound: quiet sound passes as it is, a pile of
// full-scale effects never reaches the ceiling, and the gain comes back after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/PeakLimiter.h"

namespace {
constexpr int RATE = 44100;
constexpr std::size_t BLOCK = 1024;  // frames, as the game's device asks

// Stereo frames of the sum of `voices` sines at `amplitude` each.
std::vector<float> sines(int voices, float amplitude, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * RATE) * 2);
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        double sum = 0;
        for (int v = 0; v < voices; ++v) sum += std::sin(2 * M_PI * (220.0 + 37.0 * v) * f / RATE + v);
        out[2 * f] = out[2 * f + 1] = static_cast<float>(amplitude * sum);
    }
    return out;
}

float peakOf(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

void run(PeakLimiter& limiter, std::vector<float>& s) {
    for (std::size_t at = 0; at < s.size(); at += BLOCK * 2)
        limiter.process(s.data() + at, std::min(BLOCK, (s.size() - at) / 2), 2);
}
}  // namespace

TEST(PeakLimiter, QuietSoundPassesUnchanged) {
    PeakLimiter limiter(RATE);
    std::vector<float> quiet = sines(3, 0.25f, 0.5);
    const std::vector<float> before = quiet;
    run(limiter, quiet);
    EXPECT_EQ(quiet, before);
}

TEST(PeakLimiter, APileOfFullScaleEffectsStaysUnderTheCeilingAndTheGainComesBack) {
    PeakLimiter limiter(RATE);
    std::vector<float> pile = sines(16, 1.0f, 1.0);
    ASSERT_GT(peakOf(pile), 8.0f);
    run(limiter, pile);
    EXPECT_LE(peakOf(pile), PeakLimiter::CEILING);
    EXPECT_GT(peakOf(pile), 0.8f * PeakLimiter::CEILING) << "limited, not silenced";

    std::vector<float> after = sines(1, 0.3f, 1.0);
    const std::vector<float> plain = after;
    run(limiter, after);
    EXPECT_GT(limiter.currentGain(), 0.999f);
    EXPECT_NEAR(after.back(), plain.back(), 1e-3f);
}
