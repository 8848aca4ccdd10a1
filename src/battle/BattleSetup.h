#pragma once
#include <array>
#include <memory>

#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "battle/PlayerStage.h"
#include "base/RandomGenerator.h"

// Everything a battle reads from outside, fixed when it starts: the same setup
// and the same commands give the same battle, update for update.
struct BattleSetup {
    int stage = 1;                                   // 1 to STAGE_COUNT (assets/StageTable.h); 0 for a player's stage
    std::shared_ptr<const PlayerStage> playerStage;  // the player's stage played, or none
    int difficulty = 0;                              // 0 EASY to 3 LUNATIC
    int speed = 1;  // 1 normal, 2 double: a chosen speed carries over into the next battle
    // Ally levels in the ally table's order; 0 is not recruited.
    std::array<int, ALLY_COUNT> levels = startingLevels();
    RandomGenerator::State random = RandomGenerator(1).state();  // the generator as the battle starts

    // The level of an ally type, 0 for any other type.
    int levelOf(int type) const {
        for (int i = 0; i < ALLY_COUNT; ++i)
            if (ALLIES[i].type == type) return levels[i];
        return 0;
    }
    // The row of the stage played, the game's or the player's.
    const Stage& stageInfo() const { return playerStage ? playerStage->row() : stageRow(stage); }
    stage_script::Script script() const { return stageInfo().script; }
    bool skillUpgraded(int type) const { return isSkillUpgradedAt(levelOf(type)); }
    // An ally's card and skill are on the panel: always for the first two, otherwise once recruited.
    bool onPanel(int allyIndex) const { return ALLIES[allyIndex].recruited || levels[allyIndex] != 0; }
};
