#pragma once
#include <array>

#include "base/RandomGenerator.h"

class SaveData;

// What a decided battle pays into the save, written once: the result pages
// apply it, and the simulator's campaign plays a whole game by it.
struct WinReward {
    int candy = 0;
    std::array<int, 100> oldLevel{};    // by ally type id, before the roll
    std::array<bool, 100> leveledUp{};  // by ally type id
};

// Marks the stage (1 up) cleared at the difficulty, rolls a level-up for every
// ally in the panel's order, recruited or not, so the draws stay in step (a
// win never lifts a level past 20), then pays (0..49 + 4 s^2) times
// (difficulty + 1) candy. A player's stage (0) marks nothing in the save (its
// records keep its wins) and pays as stage 1; a battle outside the campaign
// (the daily battle, with allies that are not the player's) marks nothing either.
WinReward payWin(SaveData& save, int stage, int difficulty, RandomGenerator& random, bool ofCampaign = true);
// A lost battle's consolation: 0..29 candy. Returns the candy paid.
int payLoss(SaveData& save, RandomGenerator& random);
// An endless battle pays by the waves it held: ENDLESS_CANDY_PER_WAVE for each
// wave before the one it fell in, times (difficulty + 1); no draw. Returns the candy paid.
inline constexpr int ENDLESS_CANDY_PER_WAVE = 4;
int payEndless(SaveData& save, int waveReached, int difficulty);
