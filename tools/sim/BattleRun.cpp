/*
 * Plays one battle from start to finish without a mouse or keys and gathers its figures.
 * battleSetup turns the run's settings into what StageScene is built from. runBattle then feeds
 * the scene one frame of commands at a time, samples the peaks after each frame, and copies the
 * battle's tally once the loop ends.
 */
#include "BattleRun.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "assets/TextureHandler.h"
#include "battle/CharacterIds.h"
#include "battlescreen/StageScene.h"

BattleSetup BattleRunSetup::battleSetup() const {
    BattleSetup out;
    out.stage = stage;
    out.playerStage = playerStage;
    out.difficulty = difficulty;
    out.speed = speed;
    out.levels = levels;
    // The battle takes a generator state, not a seed, so the seed is expanded here.
    out.random = RandomGenerator(seed).state();
    if (endlessSeed) out.playEndless({*endlessSeed, stage, difficulty});
    return out;
}

BattleOutcome runBattle(const BattleRunSetup& setup, BattlePlayer* player, const FrameObserver& observer) {
    TextureHandler::getInstance().loadAll();
    const auto start = std::chrono::steady_clock::now();
    auto stage = std::make_unique<StageScene>(setup.battleSetup());
    const Battle& battle = stage->battle;

    BattleOutcome out;
    // Checked between frames, so a frame of two updates can pass the limit by one: with maxUpdates
    // 5 it stops at 6.
    while (battle.state.frameCount < setup.maxUpdates) {
        stage->play(player ? player->commands(*stage) : BattleCommands{});
        ++out.frames;
        if (observer) observer(*stage, out.frames);
        out.peakUnits = std::max(out.peakUnits, static_cast<int>(battle.allies.size() + battle.enemies.size()));
        out.peakBullets =
            std::max(out.peakBullets, static_cast<int>(battle.allyBullets.size() + battle.enemyBullets.size()));
        if (!battle.isOver()) continue;
        // With keepGoing this is reached again after every later frame; the test keeps the first
        // verdict.
        if (out.result == "none") out.result = battle.result().won ? "won" : "lost";
        if (!setup.keepGoing) break;
    }
    out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    out.updates = battle.state.frameCount;
    out.wave = battle.result().endlessWave;
    const BattleTally& tally = battle.tally;
    out.enemiesSpawned = tally.enemiesSpawned;
    for (const auto& [type, count] : tally.enemiesSpawned) out.enemiesTotal += count;
    // The base is built with the stage, not summoned.
    out.alliesSummoned = tally.alliesSpawned;
    // A count of 1 drops to 0 and its row is removed, so the map lists no empty entry.
    if (--out.alliesSummoned[unit::BASE] == 0) out.alliesSummoned.erase(unit::BASE);
    out.skillsFired = tally.skillsFired;
    out.bulletsFired = tally.bulletsFired;
    for (const Ally& ally : ALLIES)
        if (const int dealt = static_cast<int>(tally.damageDealt[ally.type]); dealt > 0)
            out.damageDealt[ally.type] = dealt;
    return out;
}
