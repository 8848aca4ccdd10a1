#pragma once
#include "assets/StageTable.h"
#include "save/SaveData.h"

// Whether a chapter is open: the first always; a later one once the last stage
// of the chapter before it is won on any difficulty. A chapter with no stage
// before it in the table opens with the first.
inline bool chapterOpen(const SaveData& save, int chapter) {
    if (chapter <= 1) return true;
    int last = -1;
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (STAGES[i].chapter == chapter - 1) last = i;
    if (last < 0) return true;
    for (int d = 0; d < save_layout::DIFFICULTIES; ++d)
        if (save.isCleared(last, d)) return true;
    return false;
}
