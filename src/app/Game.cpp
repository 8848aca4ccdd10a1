#include "app/Game.h"

#include <string>

#include "base/Input.h"
#include "platform/Platform.h"
#include "base/SceneManager.h"
#include "base/SoundPlayer.h"
#include "assets/TextureHandler.h"
#include "battle/StageScene.h"
#include "save/SaveData.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/NewBattle.h"

Game::Game() {
    resetMenu();
    SaveData::getInstance().load();
    TextureHandler::getInstance().loadAll();
}

Game::~Game() = default;

void Game::frame() {
    Input::getInstance().update();
    SoundPlayer::getInstance().beginFrame();
    runScene();
    keepProgress();
}

// Every change of the record reaches the disk at the end of its frame. A write
// that fails is shown once a session; later autosaves try again quietly.
void Game::keepProgress() {
    SaveData& save = SaveData::getInstance();
    save.saveIfChanged();
    const std::string why = save.takeAutosaveFailure();
    if (why.empty() || saveFailureShown) return;
    saveFailureShown = true;
    platform().showMessageBox("Quenmire could not save your progress: " + why);
}

void Game::runScene() {
    const int id = SceneManager::getInstance().getScene();
    if (id < SCENE_MENU || id > SCENE_GAME_OVER) return;
    handleSoundControls(id);
    if (id == SCENE_MENU) {
        menuFrame();
    } else {
        if (!sceneOf(id)) createScene(id);
        if (!sceneOf(id)) return;  // a battle is only ever started with its stage
        Scene& scene = *sceneOf(id);
        scene.frame();
        if (scene.isDone() && id == SCENE_BATTLE) {
            finishBattle();
        } else if (scene.isDone()) {
            returnToMenu();
            // Leaving the game-over scene rearms it once more (the clear scene was
            // rearmed by returnToMenu alone).
            if (id == SCENE_GAME_OVER) scene.rearm();
        }
    }
    drawSpeaker(id);
    chooseMusic(SceneManager::getInstance().getScene());
}

Scene* Game::sceneOf(int id) const {
    if (id == SCENE_BATTLE) return battleScene.get();
    if (id == SCENE_CLEAR) return clearScene.get();
    if (id == SCENE_GAME_OVER) return gameOverScene.get();
    return nullptr;
}

void Game::createScene(int id) {
    if (id == SCENE_CLEAR) {
        clearScene = std::make_unique<ClearScene>();
        clearScene->setResult(BattleResult{}, random);
    } else if (id == SCENE_GAME_OVER) {
        gameOverScene = std::make_unique<GameOverScene>();
        gameOverScene->setResult(BattleResult{}, random);
    }
}

void Game::returnToMenu() {
    SceneManager& scenes = SceneManager::getInstance();
    if (scenes.getScene() == SCENE_CLEAR) {
        if (clearScene) clearScene->rearm();
    } else if (gameOverScene) {
        gameOverScene->rearm();
    }
    scenes.setScene(SCENE_MENU);
    resetMenu();
}

// Every battle starts from the save's difficulty and levels of this moment and
// the generator where the last draw left it.
BattleSetup Game::nextBattleSetup(int stage) const {
    return newBattleSetup(SaveData::getInstance(), stage, speedMode, random.state());
}

void Game::startChosenStage() {
    if (fadeFrames > 60) startStage(chosenStage);
}

void Game::startStage(int stage) {
    battleScene = std::make_unique<StageScene>(nextBattleSetup(stage));
    SceneManager::getInstance().setScene(SCENE_BATTLE);
}

// The generator goes on from where the battle left it, the speed carries over,
// and the result scene applies the result to the save.
void Game::finishBattle() {
    const BattleResult result = battleScene->battle.result();
    random = RandomGenerator(result.random);
    speedMode = result.speed;
    const SceneId next = result.won ? SCENE_CLEAR : SCENE_GAME_OVER;
    if (!sceneOf(next)) createScene(next);
    if (result.won)
        clearScene->setResult(result, random);
    else
        gameOverScene->setResult(result, random);
    SceneManager::getInstance().setScene(next);
}
