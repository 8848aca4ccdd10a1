#pragma once
#include <span>

#include "assets/StageTable.h"
#include "save/SaveData.h"

// Which chapters a player may play. The first is open from the start; each later
// one opens once the last stage of the chapter before it (in play order) has been
// won on any difficulty. A chapter with no stages is never open. The stage select, the candy page's later allies and
// the endless mode all ask this one rule.

// The index in stages of the chapter's last stage, or -1 when it has none.
constexpr int lastStageOfChapter(std::span<const Stage> stages, int chapter) {
    int last = -1;
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i].chapter == chapter) last = static_cast<int>(i);
    return last;
}

// Whether the chapter's last stage is won on some difficulty (its ending seen),
// over any list of stages whose cleared marks the save holds by index.
inline bool chapterWonAmong(std::span<const Stage> stages, const SaveData& save, int chapter) {
    const int last = lastStageOfChapter(stages, chapter);
    if (last < 0) return false;
    for (int difficulty = 0; difficulty < save_layout::DIFFICULTIES; ++difficulty)
        if (save.isCleared(last, difficulty)) return true;
    return false;
}

// The gate over any such list.
inline bool chapterOpenAmong(std::span<const Stage> stages, const SaveData& save, int chapter) {
    if (lastStageOfChapter(stages, chapter) < 0) return false;
    return chapter == 1 || chapterWonAmong(stages, save, chapter - 1);
}

inline bool chapterWon(const SaveData& save, int chapter) { return chapterWonAmong(STAGES, save, chapter); }

inline bool chapterOpen(const SaveData& save, int chapter) { return chapterOpenAmong(STAGES, save, chapter); }
