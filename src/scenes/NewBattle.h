#pragma once
#include "base/RandomGenerator.h"
#include "battle/BattleSetup.h"
#include "save/SaveData.h"

// A battle on a stage as the save stands now: its difficulty and the allies'
// levels, at the speed the last battle left and with the generator's state.
inline BattleSetup newBattleSetup(const SaveData& save, int stage, int speed, const RandomGenerator::State& random) {
    BattleSetup setup;
    setup.stage = stage;
    setup.difficulty = save.getDifficulty();
    setup.speed = speed;
    for (int i = 0; i < ALLY_COUNT; ++i) setup.levels[i] = save.get(ALLIES[i].type);
    setup.random = random;
    return setup;
}
