#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"

// The panel's buttons in their drawing order: the two fixed cards, their skill
// buttons, then each further slot (skill button before card) or its empty
// placeholder, then the speed buttons. Read from the battle's setup.
void StageScene::buildPanel() {
    const BattleSetup& setup = battle.setup;
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.always) panelLayer.addButton(slot.cardX, slot.cardY, slot.card);
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.always) panelLayer.addButton(slot.skillX, slot.skillY, slot.skill);
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const PanelSlot& slot = PANEL_SLOTS[i];
        if (slot.always) continue;
        if (setup.onPanel(i)) {
            panelLayer.addButton(slot.skillX, slot.skillY, slot.skill);
            panelLayer.addButton(slot.cardX, slot.cardY, slot.card);
        } else {
            panelLayer.addButton(slot.cardX, slot.cardY, btn::EMPTY_SLOT);
        }
    }
    panelLayer.addButton(SPEED_X2_X, SPEED_Y, btn::SPEED_X2);
    panelLayer.addButton(SPEED_X1_X, SPEED_Y, btn::SPEED_X1);
}
