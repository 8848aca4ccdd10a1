#include "PanelGreedyPlayer.h"

#include "base/FindRow.h"
#include "base/Input.h"
#include "battle/PanelPrice.h"
#include "battle/StageScene.h"

namespace {
const Button* findButton(const StageScene& stage, int id) {
    return findRow(stage.panelLayer.getButtons(), &Button::id, id);
}
}  // namespace

int PanelGreedyPlayer::choose(const StageScene& stage) const {
    if (wantsDoubleSpeed && !speedClicked) return btn::SPEED_X2;
    const BattleState& battle = stage.battle;
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (findButton(stage, slot.skill) && battle.skillCooldown[slot.type] == 0 &&
            battle.magic > SKILL_MAGIC_NEEDED)
            return slot.skill;
    const std::array<int, 100> living = stage.countAlliesByType();
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (findButton(stage, slot.card) && canPay(battle.magic, costLabel(slot, living[slot.type]) * 10))
            return slot.card;
    return -1;
}

void PanelGreedyPlayer::beforeFrame(const StageScene& stage, HeadlessPlatform& backend) {
    if (held >= 0) {
        backend.setMouse(mouseX, mouseY, 0);  // the release: the stage acts on this frame
        held = -1;
        ++clicksMade;
        return;
    }
    // A press is seen only from the up state, so the release edge must pass first.
    const int target = Input::getInstance().getLeft() == 0 ? choose(stage) : -1;
    const Button* button = target >= 0 ? findButton(stage, target) : nullptr;
    if (!button) {
        backend.setMouse(mouseX, mouseY, 0);
        return;
    }
    mouseX = static_cast<int>(button->x + button->width / 2);
    mouseY = static_cast<int>(button->y + button->height / 2);
    backend.setMouse(mouseX, mouseY, 1);
    held = target;
    if (target == btn::SPEED_X2) speedClicked = true;
}
