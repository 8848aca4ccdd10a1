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

Game::Game() {
    resetMenu();
    SaveData::getInstance().load();
    SceneManager::getInstance().setSpeedMode(1);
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
        Scene& scene = *sceneOf(id);
        scene.frame();
        if (scene.isDone()) {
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
    if (id >= 1 && id <= 5) return stages[id - 1].get();
    if (id == SCENE_CLEAR) return clearScene.get();
    if (id == SCENE_GAME_OVER) return gameOverScene.get();
    return nullptr;
}

void Game::createScene(int id) {
    if (id >= 1 && id <= 5) {
        stages[id - 1] = std::make_unique<StageScene>(id);
    } else if (id == SCENE_CLEAR) {
        clearScene = std::make_unique<ClearScene>();
    } else if (id == SCENE_GAME_OVER) {
        gameOverScene = std::make_unique<GameOverScene>();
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
    for (auto& stage : stages)
        if (stage) stage->restart();
}

void Game::startChosenStage() {
    if (fadeFrames > 60) {
        SceneManager::getInstance().setStage(chosenStage);
        SceneManager::getInstance().setScene(chosenStage);
        if (StageScene* stage = stages[chosenStage - 1].get()) stage->rebuildPanel();
    }
}
