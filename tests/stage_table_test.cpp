// The stage table is the game's one stage count: every row has what a stage
// needs, and every part that lists stages reads the table, with room for rows
// after the fifth.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "assets/ButtonTable.h"
#include "assets/StageTable.h"
#include "assets/TextureHandler.h"
#include "battle/Battle.h"
#include "battle/WaveScripts.h"
#include "save/SaveLayout.h"
#include "scenes/MenuTables.h"
#include "support/ArtPixels.h"
#include "support/Headless.h"

namespace {
bool inRunFolder(const char* path) { return std::filesystem::exists(std::string(QUENMIRE_STAGE_DIR) + "/" + path); }

class StageTable : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};
}  // namespace

// A wave script that brings its enemies and one boss whose fall wins the battle.
TEST_F(StageTable, EveryRowHasAWaveScriptWithItsBoss) {
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        Battle battle(savedSetup(stage));
        for (int t = 1; t <= stageRow(stage).script.boss; ++t) battle.runWaveScript(t);
        int bosses = 0;
        for (const Character& e : battle.enemies) bosses += e.essential;
        EXPECT_GT(battle.enemies.size(), 1u) << "stage " << stage;
        EXPECT_EQ(bosses, 1) << "stage " << stage;
    }
}

// The battlefield (also the preview) and the button's three images are drawn
// by the art generator at their sizes; the preview loads the battlefield.
TEST_F(StageTable, EveryRowHasItsArt) {
    TextureHandler::getInstance().loadAll();
    std::set<std::string> backgrounds;
    for (const Stage& row : STAGES) {
        const Picture field = Picture::art(row.background);
        ASSERT_TRUE(field.ok()) << row.background;
        EXPECT_EQ(field.width(), 2048) << row.background;
        EXPECT_EQ(field.height(), 768) << row.background;
        EXPECT_TRUE(backgrounds.insert(row.background).second) << row.background << " serves two stages";
        EXPECT_EQ(headless().fileOf(TextureHandler::getInstance().preview(row.background)), row.background);
        const ButtonEntry* button = buttonRow(row.button);
        ASSERT_NE(button, nullptr) << row.background;
        for (const char* image : {button->normal, button->pressed, button->hover}) {
            ASSERT_NE(image, nullptr) << row.background;
            const Picture picture = Picture::art(image);
            ASSERT_TRUE(picture.ok()) << image;
            EXPECT_EQ(picture.width(), STAGE_BUTTON_W) << image;
            EXPECT_EQ(picture.height(), STAGE_BUTTON_H) << image;
        }
    }
}

TEST_F(StageTable, EveryRowHasItsMusicAndStory) {
    for (const Stage& row : STAGES) {
        EXPECT_NE(row.music, row.bossMusic) << row.background;
        for (MusicId track : {row.music, row.bossMusic}) {
            ASSERT_LT(static_cast<std::size_t>(track), MUSIC_COUNT) << row.background;
            EXPECT_TRUE(inRunFolder(musicPath(track))) << musicPath(track);
        }
        ASSERT_NE(row.story, nullptr);
        EXPECT_STRNE(row.story, "") << row.background << " has no story";
    }
}

// The five stages keep the 488-byte file's places; any stage after them gets
// four marks of its own after the difficulty, so nothing collides, however
// many rows the table grows by.
TEST(SaveLayout, ClearedMarksNeverCollideAndTheFiveStagesKeepTheirPlaces) {
    using namespace save_layout;
    EXPECT_EQ(clearedIndex(0, 0), 100);
    EXPECT_EQ(clearedIndex(4, 3), 119);
    EXPECT_EQ(clearedIndex(2, 1), 100 + 1 * 5 + 2);
    EXPECT_EQ(CANDY, 120);
    EXPECT_EQ(DIFFICULTY, 121);
    std::set<int> taken = {CANDY, DIFFICULTY};
    for (int stage = 0; stage < STAGE_COUNT + 20; ++stage) {
        for (int d = 0; d < DIFFICULTIES; ++d) {
            const int i = clearedIndex(stage, d);
            EXPECT_GE(i, LEVELS) << stage << " " << d;
            EXPECT_TRUE(taken.insert(i).second) << "stage index " << stage << " at " << d << " takes " << i;
            if (stage < STAGE_COUNT) {
                EXPECT_LT(i, SIZE);
                EXPECT_TRUE(isClearedMark(i));
            }
        }
    }
    EXPECT_EQ(SIZE, 122 + 4 * (STAGE_COUNT > 5 ? STAGE_COUNT - 5 : 0));
    EXPECT_EQ(FILE_BYTES, SIZE * 4);
}

// The tray fits a second column of stage buttons beside the first; the
// buttons (280 x 100) with their marks never overlap and stay on the screen.
TEST(StageTray, ButtonsOfUpToTwoColumnsStayApartAndOnTheScreen) {
    constexpr int width = STAGE_BUTTON_W + 70, height = STAGE_BUTTON_H;  // a button and its cleared marks
    for (int i = 0; i < 2 * STAGE_TRAY_ROWS; ++i) {
        const TraySpot a = stageButtonSpot(i);
        EXPECT_LE(a.x + width, SCREEN_WIDTH) << i;
        EXPECT_LE(a.y + height, SCREEN_HEIGHT) << i;
        for (int j = 0; j < i; ++j) {
            const TraySpot b = stageButtonSpot(j);
            const bool apart = a.x >= b.x + width || b.x >= a.x + width || a.y >= b.y + height || b.y >= a.y + height;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_EQ(stageButtonSpot(0).x, 30);
    EXPECT_EQ(stageButtonSpot(0).y, 195);
    EXPECT_EQ(stageButtonSpot(4).y, 195 + 440);
}
