#pragma once
#include <algorithm>
#include <vector>

#include "assets/StageTable.h"
#include "scenes/MenuTables.h"

// The stage select's pages: each chapter's stages in play order, a page of
// STAGE_TRAY_ROWS at a time, then the daily battle's page, then the pages of the
// player's own stages ("Custom"), at least one, which says where their files go.
// Every place on a page follows from these counts (stageButtonSpot gives a page's
// k-th place).
enum class StagePageKind { Chapter, Daily, Custom };

struct StagePage {
    StagePageKind kind = StagePageKind::Chapter;
    int chapter = 0;          // a chapter's page: its number
    std::vector<int> stages;  // indices into STAGES, or into the player's stages; none on the Daily page
    bool custom() const { return kind == StagePageKind::Custom; }
};

inline std::vector<StagePage> stagePages(int playerStages) {
    std::vector<StagePage> pages;
    for (int chapter = 1; chapter <= chapterCount(); ++chapter) {
        std::vector<int> in;
        for (int i = 0; i < STAGE_COUNT; ++i)
            if (STAGES[i].chapter == chapter) in.push_back(i);
        for (std::size_t at = 0; at < in.size(); at += STAGE_TRAY_ROWS) {
            StagePage page{StagePageKind::Chapter, chapter, {}};
            page.stages.assign(in.begin() + static_cast<long>(at),
                               in.begin() + static_cast<long>(std::min(in.size(), at + STAGE_TRAY_ROWS)));
            pages.push_back(std::move(page));
        }
    }
    pages.push_back({StagePageKind::Daily, 0, {}});
    int at = 0;
    do {
        StagePage page{StagePageKind::Custom, 0, {}};
        for (int k = 0; k < STAGE_TRAY_ROWS && at < playerStages; ++k) page.stages.push_back(at++);
        pages.push_back(std::move(page));
    } while (at < playerStages);
    return pages;
}
