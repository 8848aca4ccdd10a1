#include "scenes/ClearScene.h"

ClearScene::ClearScene() { rearm(); }

void ClearScene::rearm() {
    layer.clear();
    layer.addFixedImage(512, 384, "r/clear.png");
    layer.addButton(0, 0, 55);
    resultFrame = 0;
    done = false;
}

void ClearScene::frame() {
    if (layer.clickedButton() == 55) done = true;
    ++resultFrame;
    layer.draw();
}
