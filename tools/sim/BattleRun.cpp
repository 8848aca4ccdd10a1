#include "BattleRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "base/Input.h"
#include "base/SceneManager.h"
#include "assets/TextureHandler.h"
#include "battle/CharacterIds.h"
#include "battle/StageScene.h"
#include "save/SaveData.h"

void prepareBattle(const BattleSetup& setup) {
    SaveData& save = SaveData::getInstance();
    save.setDefaults();
    for (int i = 0; i < ALLY_COUNT; ++i)
        while (save.get(ALLIES[i].type) < setup.levels[i]) save.levelUp(ALLIES[i].type);
    save.setDifficulty(setup.difficulty);
    SceneManager& scenes = SceneManager::getInstance();
    scenes.setScene(setup.stage);
    scenes.setSpeedMode(setup.speed);
    scenes.setStage(setup.stage);
    Input::getInstance().reset();
    TextureHandler::getInstance().loadAll();
}

namespace {
std::string resultOf(int scene) {
    if (scene == SCENE_CLEAR) return "won";
    if (scene == SCENE_GAME_OVER) return "lost";
    return "none";
}
}  // namespace

BattleOutcome runBattle(HeadlessPlatform& backend, const BattleSetup& setup, BattlePlayer* player,
                        const FrameObserver& observer) {
    prepareBattle(setup);
    const auto start = std::chrono::steady_clock::now();
    std::srand(setup.seed);
    auto stage = std::make_unique<StageScene>(setup.stage);
    SceneManager& scenes = SceneManager::getInstance();
    Input& input = Input::getInstance();

    BattleOutcome out;
    while (stage->battle.frameCount < setup.maxUpdates) {
        if (player) player->beforeFrame(*stage, backend);
        input.update();
        stage->stageFrame();
        ++out.frames;
        if (observer) observer(*stage, out.frames);
        out.peakUnits = std::max(out.peakUnits, static_cast<int>(stage->allies.size() + stage->enemies.size()));
        out.peakBullets =
            std::max(out.peakBullets, static_cast<int>(stage->allyBullets.size() + stage->enemyBullets.size()));
        const int scene = scenes.getScene();
        if (scene == setup.stage) continue;
        if (out.result == "none") out.result = resultOf(scene);
        if (!setup.keepGoing) break;
        scenes.setScene(setup.stage);
    }
    out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    out.updates = stage->battle.frameCount;
    const BattleTally& tally = stage->tally;
    out.enemiesSpawned = tally.enemiesSpawned;
    for (const auto& [type, count] : tally.enemiesSpawned) out.enemiesTotal += count;
    // The base is built with the stage, not summoned.
    out.alliesSummoned = tally.alliesSpawned;
    if (--out.alliesSummoned[unit::BASE] == 0) out.alliesSummoned.erase(unit::BASE);
    out.skillsFired = tally.skillsFired;
    out.bulletsFired = tally.bulletsFired;
    return out;
}
