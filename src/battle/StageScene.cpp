#include "battle/StageScene.h"

#include <string>

#include "assets/PageImages.h"
#include "base/SceneManager.h"
#include "platform/Screen.h"
#include "battle/CharacterIds.h"
#include "battle/EffectList.h"

namespace {
constexpr double BASE_X = 80.0;
constexpr double BASE_Y = 500.0;
constexpr double CAMERA_LEAD = 300.0;       // the front ally is shown this far from the left edge
constexpr double CAMERA_EASING = 100.0;     // the view closes 1/100 of the distance per frame
constexpr double CAMERA_DRIFT = 2.0;        // per frame, back to the base once it stands alone
constexpr double NO_TARGET = -100.0;

bool doubleSpeed() { return SceneManager::getInstance().getSpeedMode() == 2; }
}  // namespace

StageScene::StageScene(int stage) : stage(stage) { build(); }

// Empties the battlefield and builds it again exactly as a new scene does.
void StageScene::restart() {
    worldLayer.clear();
    panelLayer.clear();
    allies.clear();
    enemies.clear();
    allyBullets.clear();
    effects.clear();
    enemyBullets.clear();
    tally = BattleTally{};
    build();
}

// The stage's background, which scrolls, and the panel's backing, which does not.
void StageScene::addBackdrops() {
    worldLayer.addScrollingImage(FIELD_WIDTH / 2, SCREEN_HEIGHT / 2, "r/stage" + std::to_string(stage) + ".png");
    panelLayer.addFixedImage(285, 670, PANEL_BACK_IMAGE);
    panelLayer.addFixedImage(605, 670, PANEL_END_IMAGE);
}

// The record, the panel, the base with the camera and boss clock at rest, then
// the backdrops; a new and a restarted scene go through the same steps.
void StageScene::build() {
    battle.reset();
    buildPanel();
    spawn(BASE_X, BASE_Y, unit::BASE, SIDE_ALLY);
    markLastAsEssential(SIDE_ALLY);
    cameraX = 0.0;
    bossFrames = 0;
    bossPresent = false;
    addBackdrops();
    buildPause();
    SceneManager::getInstance().setStage(stage);
}

void StageScene::stageFrame() {
    updatePause();
    if (paused) {
        drawScreen();
        return;
    }
    stepUnitsAndBullets();
    handleCommands();
    resolveUpdate();
    if (battle.frameCount > 1) checkBattleEnd();
    steerCamera();
    drawScreen();
    battle.tick();
    if (doubleSpeed()) runUpdate();

    // The script sees every clock value once, also at double speed.
    if (doubleSpeed()) runWaveScript(battle.frameCount - 1);
    runWaveScript(battle.frameCount);
}

void StageScene::drawScreen() {
    drawBattle();
    drawAids();
}

void StageScene::runUpdate() {
    stepUnitsAndBullets();
    resolveUpdate();
    checkBattleEnd();
    battle.tick();
}

void StageScene::stepUnitsAndBullets() {
    updateAll(allies);
    updateBullets(allyBullets);
    updateAll(enemies);
    updateBullets(enemyBullets);
}

void StageScene::resolveUpdate() {
    resolveBehaviour();
    moveCharacters();
    resolveHits();
    removeDead();
    removeSpentBullets();
    updateEffects(effects);
    if (bossPresent) ++bossFrames;
}

void StageScene::checkBattleEnd() {
    SceneManager& scenes = SceneManager::getInstance();
    if (battle.won && battle.endFrames > END_DELAY) scenes.setScene(SCENE_CLEAR);
    // A battle both won and lost counts as lost.
    if (battle.lost && battle.endFrames > END_DELAY) scenes.setScene(SCENE_GAME_OVER);
}

void StageScene::steerCamera() {
    double target = allies.size() >= 2 ? nearestTo(FIELD_WIDTH, SIDE_ALLY).x : NO_TARGET;
    if (target < -1000 || target > 10000) target = 0;
    if (target > 0 && target < FIELD_WIDTH) followCamera(target);
    // With only the base left the view drifts back to the left end.
    if (allies.size() == 1 && cameraX > 0) {
        cameraX -= CAMERA_DRIFT;
        if (cameraX < 0) cameraX = 0;
    }
}

void StageScene::followCamera(double target) {
    cameraX += ((target - CAMERA_LEAD) - cameraX) / CAMERA_EASING;
    if (cameraX < 0) cameraX = 0;
    if (cameraX > VIEW_WIDTH) cameraX = VIEW_WIDTH;
}
