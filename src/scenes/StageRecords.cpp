#include "scenes/StageRecords.h"

#include "assets/FontHandler.h"
#include "assets/StageTable.h"
#include "platform/Platform.h"
#include "scenes/ResultPanel.h"

void drawStageRecords(const Layer& stageSelect, const PersonalRecords& records, int difficulty) {
    const int font = FontHandler::getInstance().get(fontsize::PX16);
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        const auto found = records.byStage.find({stage, difficulty});
        const Button* button = stageSelect.find(stageRow(stage).button);
        if (found == records.byStage.end() || !button) continue;
        const PersonalRecord& record = found->second;
        const int x = static_cast<int>(button->x) + 14, y = static_cast<int>(button->y + button->height) - 4;
        platform().drawBox(x - 4, y - 2, x + 224, y + 20, rgb(255, 250, 240), true);
        platform().drawText(x, y, rgb(230, 120, 20), font, "BEST %s  FEWEST %d", battleTime(record.fastestWin).c_str(),
                            record.fewestSummons);
    }
}
