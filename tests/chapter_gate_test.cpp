/*
 * Checks which chapters are open for a given set of won stages, first on a small stage list made
 * here, then on the game's own STAGES. The save is shared by the cases of a test, so each case
 * resets it with setDefaults before marking wins; a win left over from an earlier case could open
 * a chapter by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/StageTable.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
class ChapterGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        // Set before each test, so the save's path lies in a temporary folder.
        save.setPath(makeTempDir() + "/savedata");
    }
    SaveData save;
};

// Five stages, so every mark sits where the save keeps the first five: chapters
// 1, 1, 2, 2, 3 in play order, and none of 0, 4 or 5.
std::vector<Stage> fixtureStages() {
    std::vector<Stage> stages(5);
    const int chapters[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) stages[i].chapter = chapters[i];
    return stages;
}
}  // namespace

TEST_F(ChapterGateTest, AChapterOpensOnTheLastStageOfTheOneBeforeWonOnAnyDifficulty) {
    struct Mark {
        // The stage is an index from 0 into the list, not a chapter's own count: in the fixture 1
        // is the last stage of chapter 1 and 3 the last of chapter 2.
        int stage, difficulty;
    };
    struct Case {
        const char* what;
        std::vector<Mark> won;
        std::vector<bool> open;  // chapters 0 to 5
    };
    const std::vector<Case> cases = {
        {"a new game", {}, {false, true, false, false, false, false}},
        {"the first chapter's first stage won everywhere",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
         {false, true, false, false, false, false}},
        {"its last stage won on LUNATIC alone", {{1, 3}}, {false, true, true, false, false, false}},
        {"its last stage won on EASY alone", {{1, 0}}, {false, true, true, false, false, false}},
        {"the second chapter's first stage won", {{1, 0}, {2, 0}}, {false, true, true, false, false, false}},
        {"the second chapter's last stage won", {{1, 0}, {3, 2}}, {false, true, true, true, false, false}},
        {"every stage won: a chapter of no stages is never open",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {false, true, true, true, false, false}},
    };
    const std::vector<Stage> stages = fixtureStages();
    for (const Case& c : cases) {
        save.setDefaults();
        for (const Mark& m : c.won) save.setCleared(m.stage, m.difficulty);
        for (int chapter = 0; chapter < static_cast<int>(c.open.size()); ++chapter)
            EXPECT_EQ(chapterOpenAmong(stages, save, chapter), c.open[chapter]) << c.what << ", chapter " << chapter;
    }
}

TEST_F(ChapterGateTest, TheGamesChaptersOpenInTurn) {
    save.setDefaults();
    EXPECT_TRUE(chapterOpen(save, 1));
    for (int chapter = 2; chapter <= chapterCount(); ++chapter) {
        const int gate = lastStageOfChapter(STAGES, chapter - 1);
        ASSERT_GE(gate, 0) << "chapter " << chapter - 1 << " has stages";
        for (int d = 0; d < save_layout::DIFFICULTIES; ++d) {
            // Reset for each difficulty, or the gate won on the one before would already hold the
            // chapter open.
            save.setDefaults();
            for (int i = 0; i < STAGE_COUNT; ++i)
                if (i != gate) save.setCleared(i, d);
            EXPECT_FALSE(chapterOpen(save, chapter)) << "every stage but the gate won, chapter " << chapter;
            save.setCleared(gate, d);
            EXPECT_TRUE(chapterOpen(save, chapter)) << "chapter " << chapter << ", difficulty " << d;
        }
    }
    // Once the loop has run, its last round leaves every stage won on one difficulty, so only the
    // lack of such a chapter keeps this one closed.
    EXPECT_FALSE(chapterOpen(save, chapterCount() + 1));
}
