#pragma once
#include <string>

#include "base/RandomGenerator.h"
#include "battle/BattleTally.h"

// What a finished battle gives back: the result scenes apply it to the save.
struct BattleResult {
    int stage = 1;            // 0 for a player's stage
    std::string playerStage;  // a player's stage: its file's name
    int difficulty = 0;
    bool won = false;     // a battle both won and lost counts as lost
    int updates = 0;      // battle updates played
    int speed = 1;        // the speed it ended at, for the next battle
    int endlessWave = 0;  // an endless battle: the wave it reached, from 1; 0 for a stage
    double hutHp = 0;     // the hut's health as it ended (0 once fallen), and its full health
    int hutMaxHp = 0;
    BattleTally tally;
    RandomGenerator::State random;  // the generator where the battle left it
};
