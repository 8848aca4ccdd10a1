// The bound on voices: a few of one effect, a few in all, the newest winning.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/VoiceBound.h"

namespace {
// Voices sound until told otherwise.
struct Voices {
    VoiceBound bound;
    std::vector<bool> heard;
    Voices(int voices, int perEffect) : bound(voices, perEffect), heard(static_cast<std::size_t>(voices), false) {}
    int start(int effect) {
        const int v = bound.choose(effect, [&](int i) { return heard[static_cast<std::size_t>(i)]; });
        heard[static_cast<std::size_t>(v)] = true;
        return v;
    }
};
}  // namespace

TEST(VoiceBound, AFewOfOneEffectAFewInAllTheNewestWins) {
    Voices v(4, 2);
    const int a1 = v.start(7), a2 = v.start(7);
    EXPECT_NE(a1, a2) << "a second on a free voice";
    const int a3 = v.start(7);
    EXPECT_EQ(a3, a1) << "a third takes the oldest of its own, not a free voice";
    EXPECT_EQ(v.bound.sounding(7), 2);
    const int b1 = v.start(8), b2 = v.start(8);
    EXPECT_EQ(std::set<int>({a2, a3, b1, b2}).size(), 4u) << "other effects take the free voices";
    const int c1 = v.start(9);
    EXPECT_EQ(c1, a2) << "every voice busy: the oldest of all";
    EXPECT_LE(v.bound.sounding(7), 2);
}

// A storm of one effect never sounds on more voices than it may, and a voice
// that has ended is free again.
TEST(VoiceBound, AStormStaysWithinItsShareAndEndedVoicesComeBack) {
    Voices v(6, 2);
    for (int i = 0; i < 50; ++i) v.start(3);
    EXPECT_EQ(v.bound.sounding(3), 2);
    for (int i = 0; i < 50; ++i) v.start(i % 5);
    for (int effect = 0; effect < 5; ++effect) EXPECT_LE(v.bound.sounding(effect), 2) << effect;
    std::fill(v.heard.begin(), v.heard.end(), false);
    const int again = v.start(11);
    EXPECT_EQ(v.bound.sounding(11), 1);
    EXPECT_GE(again, 0);
    EXPECT_EQ(v.bound.sounding(3) + v.bound.sounding(0), 0) << "the ended ones were let go";
}
