#include "base/Input.h"
#include "battle/BattleAids.h"
#include "battle/PanelSlots.h"
#include "battle/StageScene.h"

// A lost focus only pauses, so coming back to the window never starts the
// battle; each pause key and a release over the pause button flip the pause.
// A command acts on the frame the button is released over it; a key is a
// click on its button.
BattleCommands StageScene::readCommands() const {
    const Input& input = Input::getInstance();
    BattleCommands commands;
    if (input.lostFocus()) {
        commands.togglePause = !battle.paused;
        return commands;
    }
    int flips = pauseLayer.clickedButton() == PAUSE_BUTTON ? 1 : 0;
    for (Action action : input.actions())
        if (action == Action::Pause) ++flips;
    commands.togglePause = flips % 2 == 1;

    int clicked = panelLayer.clickedButton();
    if (clicked < 0) clicked = keyedButton();
    if (clicked == btn::SPEED_X2) commands.speed = 2;
    if (clicked == btn::SPEED_X1) commands.speed = 1;
    commands.card = slotIndexOfCard(clicked);
    commands.skill = slotIndexOfSkill(clicked);
    if (input.getLeft() == 1) {
        commands.pressed = true;
        commands.pressX = input.getMouseX();
        commands.pressY = input.getMouseY();
    }
    return commands;
}

int StageScene::keyedButton() const {
    for (Action action : Input::getInstance().actions()) {
        if (action == Action::Speed) return battle.doubleSpeed() ? btn::SPEED_X1 : btn::SPEED_X2;
        for (const PanelSlot& slot : PANEL_SLOTS) {
            // A slot's keys do nothing while its ally is not on the panel.
            if (action == slot.cardAction && panelLayer.find(slot.card)) return slot.card;
            if (action == slot.skillAction && panelLayer.find(slot.skill)) return slot.skill;
        }
    }
    return -1;
}

void StageScene::frame() {
    BattleCommands commands = readCommands();
    if (battle.paused) answerPauseMenu(commands);
    play(commands);
}

// A paused battle takes nothing but the pause, so a key the menu reads never
// also summons or fires on the frame the battle resumes. While the menu asks
// "are you sure?", the pause keys and button answer no instead of resuming.
void StageScene::answerPauseMenu(BattleCommands& commands) {
    const bool asking = pauseMenu.question() != SceneRequest::None;
    BattleCommands onlyPause;
    onlyPause.togglePause = commands.togglePause && !asking;
    if (asking && commands.togglePause) {
        pauseMenu.cancelQuestion();
    } else {
        const PauseMenu::Answer answer = pauseMenu.read(battle.state.frameCount > 0);
        if (answer.resume) onlyPause.togglePause = true;
        if (answer.request != SceneRequest::None) request = answer.request;
    }
    if (onlyPause.togglePause) pauseMenu.reset();
    commands = onlyPause;
}

SceneRequest StageScene::takeRequest() {
    const SceneRequest taken = request;
    request = SceneRequest::None;
    return taken;
}
