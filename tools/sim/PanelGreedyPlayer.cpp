/*
 * Plays the panel by turning a chosen button into a click spread over frames. The choice is made
 * on the press frame and kept in `held`; the next call sends the command of that button without
 * choosing again, and the call after it only rests. A press on frame 1 is thus released on frame
 * 2, and the next press comes on frame 4 at the earliest.
 */
#include "PanelGreedyPlayer.h"

#include "base/FindRow.h"
#include "battle/PanelPrice.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"

namespace {
const Button* findButton(const StageScene& stage, int id) {
    return findRow(stage.panelLayer.getButtons(), &Button::id, id);
}

// The command of a release over a panel button.
BattleCommands releasedOver(int button) {
    BattleCommands commands;
    if (button == btn::SPEED_X2) commands.speed = 2;
    if (button == btn::SPEED_X1) commands.speed = 1;
    commands.card = slotIndexOfCard(button);
    commands.skill = slotIndexOfSkill(button);
    return commands;
}
}  // namespace

int PanelGreedyPlayer::choose(const StageScene& stage) const {
    if (wantsDoubleSpeed && !speedClicked) return btn::SPEED_X2;
    const Battle& battle = stage.battle;
    // A slot counts only while its button is in the panel layer, so nothing is chosen that could
    // not be clicked.
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (findButton(stage, slot.skill) && skillReady(battle.state.skillCooldown[slot.type], battle.state.magic))
            return slot.skill;
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (findButton(stage, slot.card) && canPay(battle.state.magic, battle.priceOf(slot.type))) return slot.card;
    return -1;
}

BattleCommands PanelGreedyPlayer::commands(const StageScene& stage) {
    if (held >= 0) {
        const BattleCommands release = releasedOver(held);
        held = -1;
        rest = true;
        ++clicksMade;
        return release;
    }
    // A press starts only from the button at rest, so the frame after a release passes first.
    const int target = rest ? -1 : choose(stage);
    rest = false;
    const Button* button = target >= 0 ? findButton(stage, target) : nullptr;
    // With nothing to click, or no such button, `held` stays -1 and the next frame chooses afresh.
    if (!button) return {};
    BattleCommands press;
    press.pressed = true;
    press.pressX = static_cast<int>(button->x + button->width / 2);
    press.pressY = static_cast<int>(button->y + button->height / 2);
    held = target;
    if (target == btn::SPEED_X2) speedClicked = true;
    return press;
}
