// The stage select's preview and story fit the 1024 x 768 screen with a
// margin for every stage, clear of the stage buttons.
#include <gtest/gtest.h>

#include <string>

#include "support/SpokenLanguage.h"
#include "assets/StagePreviewLayout.h"
#include "assets/StageTable.h"
#include "save/ChapterGate.h"
#include "menu_game_fixture.h"
#include "scenes/MenuTables.h"

namespace {
// The screen drawn in by PREVIEW_MARGIN on all four sides, in the order left, top, right, bottom.
constexpr ScreenBox SCREEN_INSIDE = {PREVIEW_MARGIN, PREVIEW_MARGIN, 1024 - PREVIEW_MARGIN, 768 - PREVIEW_MARGIN};

// Shared edges count as inside, so a box lies inside itself.
bool inside(const ScreenBox& inner, const ScreenBox& outer) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}
std::string show(const ScreenBox& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + ".." + std::to_string(b.right) + "," +
           std::to_string(b.bottom);
}
// 24 px text: a full-width character is as wide as the font is tall, others half.
int textWidth24(const std::string& utf8) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes, 0x80 to 0xBF, match neither branch and add nothing, so a character
        // counts once by its lead byte. "aま" is the bytes 61 E3 81 BE and gives 12 + 24 = 36.
        if (c < 0x80)
            width += 12;
        else if (c >= 0xC0)
            width += 24;  // the lead byte of a multi-byte character
    }
    return width;
}

using StagePreviewTest = GameOnArtTest;
}  // namespace

TEST_F(StagePreviewTest, TheLayoutsBoxesAreInsideTheScreenAndClearOfTheStageButtons) {
    for (const ScreenBox& box : {PREVIEW_WELL, STORY_CARD}) {
        EXPECT_TRUE(inside(box, SCREEN_INSIDE)) << show(box);
        for (int i = 0; i < STAGE_TRAY_ROWS; ++i) {  // every place of a page
            const TraySpot spot = stageButtonSpot(i);
            // a tray column: the stage button and its cleared marks (30 px wide) at its right
            const int columnRight = spot.x + CLEARED_MARKS[1].x - STAGE_BUTTON_X + 30;
            const bool apart = box.left >= columnRight || box.top >= spot.y + 100 || box.bottom <= spot.y;
            EXPECT_TRUE(apart) << show(box) << " against place " << i + 1;
        }
    }
}

TEST_F(StagePreviewTest, EveryStagesSettledPreviewAndStoryLieInsideTheirBoxes) {
    for (int chapter = 1; chapter < chapterCount(); ++chapter)
        game->saveData().setCleared(lastStageOfChapter(STAGES, chapter), 0);  // every chapter open
    frame(700, 150);
    frame(700, 150, true);
    frame(700, 150);  // onto the stage select
    ASSERT_EQ(game->menu().getPage(), PAGE_STAGES);
    for (int tried = 0; tried < STAGE_COUNT * 2; ++tried) {
        const int stage = tried % STAGE_COUNT + 1;
        const SpokenLanguage spoken(tried < STAGE_COUNT ? Language::English : languageCoded("ja"));
        const std::string story = tr(stageRow(stage).story);
        // the page that holds the stage, and its place there
        const std::vector<StagePage>& pages = game->menu().stagePagesShown();
        int page = 0, place = 0;
        for (int p = 0; p < static_cast<int>(pages.size()); ++p)
            for (int k = 0; k < static_cast<int>(pages[p].stages.size()); ++k)
                if (!pages[p].custom() && pages[p].stages[k] == stage - 1) page = p, place = k;
        game->menu().showStagePage(page);
        const TraySpot spot = stageButtonMiddle(place);
        frame(700, 150);  // away: the slide starts afresh
        for (int f = 0; f <= 61; ++f) frame(spot.x, spot.y);
        ASSERT_EQ(game->menu().getHoverFrames(), 60);
        int previews = 0, storyLines = 0;
        for (const DrawCall& c : headless().calls) {
            if (c.op == DrawCall::IMAGE_ROTATED && c.file == stageRow(stage).background) {
                ++previews;
                const int halfW = static_cast<int>(c.scale * PREVIEW_FIELD_W / 2 + 0.5);
                const int halfH = static_cast<int>(c.scale * PREVIEW_FIELD_H / 2 + 0.5);
                const ScreenBox drawn = {c.x - halfW, c.y - halfH, c.x + halfW, c.y + halfH};
                EXPECT_TRUE(inside(drawn, PREVIEW_WELL)) << "stage " << stage << ": " << show(drawn);
                EXPECT_TRUE(inside(drawn, SCREEN_INSIDE)) << "stage " << stage << ": " << show(drawn);
            }
            // (the words on the buttons and medals are lettering, never the story's)
            if (c.op != DrawCall::TEXT || c.lettering || c.text.empty() || story.find(c.text) == std::string::npos)
                continue;
            ++storyLines;
            const ScreenBox drawn = {c.x, c.y, c.x + textWidth24(c.text), c.y + 24};
            EXPECT_TRUE(inside(drawn, STORY_CARD)) << "stage " << stage << ": " << c.text << " " << show(drawn);
        }
        EXPECT_EQ(previews, 1) << stage;
        EXPECT_GE(storyLines, 2) << stage;
    }
}
