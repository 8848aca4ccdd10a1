#include "base/Input.h"
#include "battle/BattleAids.h"
#include "battle/StageScene.h"

void StageScene::buildPause() {
    pauseLayer.clear();
    pauseLayer.addButton(PAUSE_BUTTON_X, PAUSE_BUTTON_Y, PAUSE_BUTTON);
    paused = false;
}

// Each pause key and a release over the pause button flip the pause; a lost
// focus only pauses, so coming back to the window never starts the battle.
void StageScene::updatePause() {
    const Input& input = Input::getInstance();
    if (input.lostFocus()) {
        paused = true;
        return;
    }
    if (pauseLayer.clickedButton() == PAUSE_BUTTON) paused = !paused;
    for (Key key : input.keysPressed())
        if (key == KEY_SPACE || key == KEY_P || key == KEY_ESCAPE) paused = !paused;
}
