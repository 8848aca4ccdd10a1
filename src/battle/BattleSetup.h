#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "battle/EndlessSetup.h"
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
    // An endless battle's seed: its waves come from it (EndlessWaves.h), and
    // stage is only its field. None for a stage's battle.
    std::optional<std::uint32_t> endlessSeed;

    // The level of an ally type, 0 for any other type.
    int levelOf(int type) const {
        for (int i = 0; i < ALLY_COUNT; ++i)
            if (ALLIES[i].type == type) return levels[i];
        return 0;
    }
    // The row of the stage played, the game's or the player's.
    const Stage& stageInfo() const { return playerStage ? playerStage->row() : stageRow(stage); }
    // The stage's script; an endless battle's waves are made as it goes, so it has none.
    stage_script::Script script() const { return endlessSeed ? stage_script::Script{} : stageInfo().script; }
    bool endless() const { return endlessSeed.has_value(); }
    // The endless choice this setup plays (meaningful only when endless()).
    EndlessSetup endlessChoice() const { return {endlessSeed.value_or(0), stage, difficulty}; }
    // Makes this an endless battle of that choice.
    void playEndless(const EndlessSetup& choice) {
        playerStage.reset();
        stage = choice.field;
        difficulty = choice.difficulty;
        endlessSeed = choice.seed;
    }
    bool skillUpgraded(int type) const { return isSkillUpgradedAt(levelOf(type)); }
    // An ally's card and skill are on the panel: always for the first two, otherwise once recruited.
    bool onPanel(int allyIndex) const { return ALLIES[allyIndex].recruited || levels[allyIndex] != 0; }
};
