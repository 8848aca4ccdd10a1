#pragma once
#include <algorithm>
#include <vector>

#include "assets/StageTable.h"
#include "scenes/MenuTables.h"

// What a page of the stage select holds.
enum class StagePageKind {
    CHAPTER,  // a chapter's stages
    CUSTOM,   // the player's own stages
    ENDLESS,  // the endless battle: a field and the start
    DAILY,    // the daily battle: today's, the player's best of it and the days in a row
};

// The stage select's pages: each chapter's stages in play order, a page of
// STAGE_TRAY_ROWS at a time, then the daily battle's, then the endless page (the
// game's stage select has it, open or saying how it opens), then the pages of
// the player's own stages ("Custom"), at least one, which says where their files
// go. Every place on a page follows from these counts (stageButtonSpot gives a
// page's k-th place).
struct StagePage {
    StagePageKind kind = StagePageKind::CHAPTER;
    int chapter = 0;          // a chapter's page: its number
    std::vector<int> stages;  // indices into STAGES, or into the player's stages; none on the other pages
    bool custom() const { return kind == StagePageKind::CUSTOM; }
};

inline std::vector<StagePage> stagePages(int playerStages, bool withEndless = false) {
    std::vector<StagePage> pages;
    for (int chapter = 1; chapter <= chapterCount(); ++chapter) {
        std::vector<int> in;
        for (int i = 0; i < STAGE_COUNT; ++i)
            if (STAGES[i].chapter == chapter) in.push_back(i);
        for (std::size_t at = 0; at < in.size(); at += STAGE_TRAY_ROWS) {
            StagePage page{StagePageKind::CHAPTER, chapter, {}};
            page.stages.assign(in.begin() + static_cast<long>(at),
                               in.begin() + static_cast<long>(std::min(in.size(), at + STAGE_TRAY_ROWS)));
            pages.push_back(std::move(page));
        }
    }
    pages.push_back({StagePageKind::DAILY, 0, {}});
    if (withEndless) pages.push_back({StagePageKind::ENDLESS, 0, {}});
    int at = 0;
    do {
        StagePage page{StagePageKind::CUSTOM, 0, {}};
        for (int k = 0; k < STAGE_TRAY_ROWS && at < playerStages; ++k) page.stages.push_back(at++);
        pages.push_back(std::move(page));
    } while (at < playerStages);
    return pages;
}
