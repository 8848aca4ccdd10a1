/*
 * Draws the player's best results over the stage select's buttons. The game's stages are looked up
 * by number and the player's own by file name, both together with the difficulty, and a stage
 * lacking a record or a button is passed over.
 */
#include "scenes/StageRecords.h"

#include "assets/FontHandler.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/StageTable.h"
#include "platform/Platform.h"
#include "scenes/ResultPanel.h"

namespace {
// The box starts 50 above the button's bottom edge and is 40 high, so 10 stay free below it: with
// the bottom at 220 it runs from 170 to 210.
void drawRecord(const Button& button, const PersonalRecord& record, int font) {
    // over the lower part of the button's picture of the stage
    const int x = static_cast<int>(button.x) + 12, y = static_cast<int>(button.y + button.height) - 50;
    platform().drawBox(x, y, x + 94, y + 40, rgb(255, 250, 240), true);
    platform().drawString(x + 4, y + 2, rgb(230, 120, 20), font, battleTime(record.fastestWin));
    drawTextBox(textbox::STAGE_RECORD, x + 4, y + 20, rgb(230, 120, 20),
                sentence(trn("%d summon", "%d summons", record.fewestSummons), record.fewestSummons));
}
}  // namespace

void drawStageRecords(const MenuScene& menu, const PersonalRecords& records, int difficulty) {
    const int font = FontHandler::getInstance().get(fontsize::PX16);
    const Layer& stageSelect = menu.getLayer();
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        const auto found = records.byStage.find({stage, difficulty});
        const Button* button = stageSelect.find(stageRow(stage).button);
        if (found != records.byStage.end() && button) drawRecord(*button, found->second, font);
    }
    // A slot is a place on the page, not a stage, so the menu is asked which stage stands there
    // now; the file name then finds the record whatever the slot.
    for (int slot = 0; slot < btn::CUSTOM_STAGE_SLOTS; ++slot) {
        const PlayerStage* stage = menu.playerStageOn(btn::CUSTOM_STAGE + slot);
        const Button* button = stageSelect.find(btn::CUSTOM_STAGE + slot);
        if (!stage || !button) continue;
        const auto found = records.byPlayerStage.find({stage->fileName(), difficulty});
        if (found != records.byPlayerStage.end()) drawRecord(*button, found->second, font);
    }
}
