#pragma once
#include "assets/StageTable.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"

// The index in STAGES of the first chapter's last stage, whose win opens the endless battle.
constexpr int endlessGateStage() {
    int last = 0;
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (STAGES[i].chapter == 1) last = i;
    return last;
}

// The endless battle opens as the second chapter does: once the first
// chapter's last stage is won on any difficulty.
inline bool endlessOpen(const SaveData& save) {
    if (chapterCount() >= 2) return chapterOpen(save, 2);
    for (int difficulty = 0; difficulty < save_layout::DIFFICULTIES; ++difficulty)
        if (save.isCleared(endlessGateStage(), difficulty)) return true;
    return false;
}

// The fields the endless page offers: every stage of an open chapter, in play
// order; the next after stage (1 up), round to the first.
inline int nextEndlessField(const SaveData& save, int stage) {
    for (int step = 1; step <= STAGE_COUNT; ++step) {
        const int next = (stage - 1 + step) % STAGE_COUNT + 1;
        if (chapterOpen(save, stageRow(next).chapter)) return next;
    }
    return 1;
}

// What the endless page tells under the field's picture.
inline constexpr const char* ENDLESS_STORY =
    N_("Waves without end, stronger each time, with a boss every tenth wave. Your friends keep the field "
       "between waves: hold out for as long as the hut stands!");
