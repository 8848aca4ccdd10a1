#include "scenes/GameOverScene.h"

GameOverScene::GameOverScene() { layer.addFixedImage(512, 384, "r/gameover.png"); }

void GameOverScene::rearm() {
    layer.clearButtons();
    resultFrame = 0;
    done = false;
}

void GameOverScene::frame() {
    if (resultFrame == 30) layer.addButton(900, 600, 83);
    if (layer.clickedButton() == 83) done = true;
    ++resultFrame;
    layer.draw();
}
