// The last stages of the game's mixed sound. The limiter: quiet sound passes as
// it is, a pile of full-scale effects never reaches the ceiling, and the gain
// comes back after. The compressor before it: quiet sound passes, loud stays
// louder than less loud, an onset keeps its edge, and with it the limiter
// rarely has to hold the sound on its ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/MixCompressor.h"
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

// Through each stage in turn, block by block as the device asks.
template <typename... Stage>
void run(std::vector<float>& s, Stage&... stages) {
    for (std::size_t at = 0; at < s.size(); at += BLOCK * 2)
        (stages.process(s.data() + at, std::min(BLOCK, (s.size() - at) / 2), 2), ...);
}

// Samples the limiter held on its ceiling.
long atCeiling(const std::vector<float>& s) {
    return std::count_if(s.begin(), s.end(), [](float x) { return std::fabs(x) >= PeakLimiter::CEILING * 0.999f; });
}

float peakBetween(const std::vector<float>& s, double from, double to) {
    return peakOf(std::vector<float>(s.begin() + static_cast<long>(from * RATE) * 2,
                                     s.begin() + static_cast<long>(to * RATE) * 2));
}
}  // namespace

TEST(PeakLimiter, QuietSoundPassesUnchanged) {
    PeakLimiter limiter(RATE);
    std::vector<float> quiet = sines(3, 0.25f, 0.5);
    const std::vector<float> before = quiet;
    run(quiet, limiter);
    EXPECT_EQ(quiet, before);
}

TEST(PeakLimiter, APileOfFullScaleEffectsStaysUnderTheCeilingAndTheGainComesBack) {
    PeakLimiter limiter(RATE);
    std::vector<float> pile = sines(16, 1.0f, 1.0);
    ASSERT_GT(peakOf(pile), 8.0f);
    run(pile, limiter);
    EXPECT_LE(peakOf(pile), PeakLimiter::CEILING);
    EXPECT_GT(peakOf(pile), 0.8f * PeakLimiter::CEILING) << "limited, not silenced";

    std::vector<float> after = sines(1, 0.3f, 1.0);
    const std::vector<float> plain = after;
    run(after, limiter);
    EXPECT_GT(limiter.currentGain(), 0.999f);
    EXPECT_NEAR(after.back(), plain.back(), 1e-3f);
}

TEST(MixCompressor, QuietSoundPassesUnchanged) {
    MixCompressor compressor(RATE);
    std::vector<float> quiet = sines(1, 0.9f * MixCompressor::THRESHOLD, 0.5);
    const std::vector<float> before = quiet;
    run(quiet, compressor);
    EXPECT_EQ(quiet, before);
    EXPECT_EQ(compressor.currentGain(), 1.0f);
}

// Louder piles come out louder, but far less so; a loud pile that breaks in
// on a quiet one still stands out from it at once.
TEST(MixCompressor, LoudStaysLouderAndAnOnsetStillStandsOut) {
    float lastSteady = 0;
    for (const float amplitude : {0.3f, 0.6f, 1.2f}) {
        std::vector<float> pile = sines(1, 0.1f, 0.2);
        const std::vector<float> loud = sines(3, amplitude, 0.5);
        pile.insert(pile.end(), loud.begin(), loud.end());
        const std::vector<float> plain = pile;
        MixCompressor compressor(RATE);
        run(pile, compressor);
        const float in = peakBetween(plain, 0.5, 0.7), steady = peakBetween(pile, 0.5, 0.7);
        EXPECT_GT(steady, lastSteady) << amplitude;
        EXPECT_LT(steady / in, 0.9f) << amplitude << ": over the threshold, lowered";
        EXPECT_GT(steady, MixCompressor::THRESHOLD) << amplitude;
        const float bed = peakBetween(pile, 0.1, 0.19), onset = peakBetween(pile, 0.2, 0.205);
        EXPECT_GT(onset, 3 * bed) << amplitude << ": the onset's first milliseconds";
        lastSteady = steady;
    }
}

TEST(MixCompressor, BeforeTheLimiterTheCeilingIsRarelyReached) {
    // Three effects summed up to half again over full scale.
    std::vector<float> alone = sines(3, 0.5f, 1.0), eased = alone;
    ASSERT_GT(peakOf(alone), 1.3f);
    PeakLimiter limiter(RATE), second(RATE);
    MixCompressor compressor(RATE);
    run(alone, limiter);
    run(eased, compressor, second);
    EXPECT_LE(peakOf(eased), PeakLimiter::CEILING);
    EXPECT_GT(atCeiling(alone), 100);
    EXPECT_LT(atCeiling(eased), atCeiling(alone) / 20);
}
