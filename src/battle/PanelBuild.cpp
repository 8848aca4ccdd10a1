#include "battle/PanelSlots.h"
#include "battle/StageScene.h"
#include "save/SaveData.h"

// The panel's buttons in their drawing order: the two fixed cards, their skill
// buttons, then each further slot (skill button before card) or its empty
// placeholder, then the speed buttons. Read from the levels now and not again
// until the next build or restart.
void StageScene::buildPanel() {
    const SaveData& save = SaveData::getInstance();
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.always) panelLayer.addButton(slot.cardX, slot.cardY, slot.card);
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.always) panelLayer.addButton(slot.skillX, slot.skillY, slot.skill);
    for (const PanelSlot& slot : PANEL_SLOTS) {
        if (slot.always) continue;
        if (save.get(slot.type) != 0) {
            panelLayer.addButton(slot.skillX, slot.skillY, slot.skill);
            panelLayer.addButton(slot.cardX, slot.cardY, slot.card);
        } else {
            panelLayer.addButton(slot.cardX, slot.cardY, btn::EMPTY_SLOT);
        }
    }
    panelLayer.addButton(SPEED_X2_X, SPEED_Y, btn::SPEED_X2);
    panelLayer.addButton(SPEED_X1_X, SPEED_Y, btn::SPEED_X1);
}

void StageScene::rebuildPanel() {
    panelLayer.clearButtons();
    buildPanel();
}
