#include "app/Game.h"

#include "app/Input.h"
#include "app/SceneManager.h"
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

// The scenes would live to the end of the process anyway; releasing them here
// keeps leak checkers quiet.
Game::~Game() {
    for (StageScene* s : stages) delete s;
    delete clearScene;
    delete gameOverScene;
}

void Game::frame() {
    Input::getInstance().update();
    const int id = SceneManager::getInstance().getScene();
    if (id == SCENE_MENU) {
        menuFrame();
    } else if (id >= 1 && id <= 5) {
        if (!stages[id - 1]) createScene(id);
        stages[id - 1]->stageFrame();
    } else if (id == SCENE_CLEAR) {
        if (!clearScene) createScene(id);
        clearScene->frame();
        if (clearScene->isDone()) returnToMenu();
    } else if (id == SCENE_GAME_OVER) {
        if (!gameOverScene) createScene(id);
        gameOverScene->frame();
        if (gameOverScene->isDone()) {
            returnToMenu();
            gameOverScene->rearm();
        }
    }
}

void Game::createScene(int id) {
    if (id >= 1 && id <= 5) {
        stages[id - 1] = new StageScene(id);
    } else if (id == SCENE_CLEAR) {
        clearScene = new ClearScene();
    } else if (id == SCENE_GAME_OVER) {
        gameOverScene = new GameOverScene();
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
    for (StageScene* stage : stages)
        if (stage) stage->restart();
}

void Game::startChosenStage() {
    if (fadeFrames > 60) {
        SceneManager::getInstance().setStage(chosenStage);
        SceneManager::getInstance().setScene(chosenStage);
    }
}
