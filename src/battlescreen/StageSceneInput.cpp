#include "base/Input.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"

namespace {
// The card cursor: -1 a card to the left, 1 to the right. The menus' left and
// right (the d-pad, the stick, the arrow keys) move it, and the pad's shoulders.
int cursorStep(Action action) {
    if (action == Action::MenuLeft) return -1;
    if (action == Action::MenuRight) return 1;
    return 0;
}
int cursorStep(Key key) {
    if (key == KEY_PAD_LEFT_SHOULDER) return -1;
    if (key == KEY_PAD_RIGHT_SHOULDER) return 1;
    return 0;
}
}  // namespace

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
    if (const int chosen = chosenCardButton(); chosen != -1) return chosen;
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

// Confirm (the pad's A, Enter) summons the chosen card, the pad's X fires its skill.
int StageScene::chosenCardButton() const {
    const Input& input = Input::getInstance();
    const PanelSlot& chosen = PANEL_SLOTS[padSlot];
    if (input.pressed(Action::Confirm) && panelLayer.find(chosen.card)) return chosen.card;
    if (input.wasPressed(KEY_PAD_X) && panelLayer.find(chosen.skill)) return chosen.skill;
    return -1;
}

// Over the cards on the panel, round from either end; a cursor whose card is
// not there moves on to the next one that is.
void StageScene::movePadCursor() {
    const int slots = static_cast<int>(PANEL_SLOTS.size());
    auto onPanel = [&](int slot) { return panelLayer.find(PANEL_SLOTS[slot].card) != nullptr; };
    auto stepFrom = [&](int slot, int step) {
        for (int i = 1; i <= slots; ++i) {
            const int next = ((slot + step * i) % slots + slots) % slots;
            if (onPanel(next)) return next;
        }
        return slot;
    };
    if (!onPanel(padSlot)) padSlot = stepFrom(padSlot, 1);
    const Input& input = Input::getInstance();
    for (Action action : input.actions())
        if (const int step = cursorStep(action); step != 0) padSlot = stepFrom(padSlot, step);
    for (Key key : input.keysPressed())
        if (const int step = cursorStep(key); step != 0) padSlot = stepFrom(padSlot, step);
}

void StageScene::frame() {
    if (!battle.paused) movePadCursor();
    BattleCommands commands = readCommands();
    if (holdForHint(commands)) {
        play(commands);
        return;
    }
    // The options key in a running battle pauses it under the options page.
    if (!battle.paused && pauseMenu.optionsOffered() && Input::getInstance().pressed(Action::Options)) {
        commands.togglePause = true;
        request = SceneRequest::Options;
    }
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

// A hint up pauses the battle on its first frame (unless the player had) and
// keeps it so; a click, any key or a pad's button closes the hint, lets the
// battle go on, and does nothing else.
bool StageScene::holdForHint(BattleCommands& commands) {
    if (hints.showing() == FirstBattleHints::COUNT) return false;
    const Input& input = Input::getInstance();
    BattleCommands held;
    if (!hintHolds) {
        hintHolds = true;
        hintPaused = !battle.paused;
        held.togglePause = hintPaused;
    } else if (input.clickReleased() || !input.keysPressed().empty()) {
        hints.close(battle.state.frameCount);
        held.togglePause = hintPaused;
        hintHolds = hintPaused = false;
    }
    commands = held;
    return true;
}

SceneRequest StageScene::takeRequest() {
    const SceneRequest taken = request;
    request = SceneRequest::None;
    return taken;
}
