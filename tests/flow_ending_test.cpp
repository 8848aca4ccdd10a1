// A chapter's ending: it follows the first win of the chapter's last stage,
// leaves by Esc, and is seen again from the chapter's page of the stage select,
// where Enter skips the roll and leaves once it is over.
#include <gtest/gtest.h>

#include "assets/ButtonIds.h"
#include "assets/StageTable.h"
#include "menu_game_fixture.h"
#include "save/ChapterGate.h"
#include "scenes/ChapterEndings.h"
#include "scenes/ClearScene.h"
#include "scenes/EndingScene.h"
#include "scenes/MenuTables.h"
#include "scenes/ResultLayout.h"

namespace {
class EndingTest : public GameOnArtTest {
protected:
    void frame(std::vector<Key> keys = {}) { GameOnArtTest::frame(10, 300, false, keys); }
    // Wins the stage and leaves its clear scene by BACK.
    void winAndLeave(int stage) {
        game->startStage(stage);
        frame();
        game->returnToMenu();
        frame();
        BattleResult result;
        result.stage = stage;
        result.won = true;
        game->showResult(result);
        for (int f = 0; f < 205; ++f) frame();
        ASSERT_EQ(game->currentScene(), SceneId::Clear);
        click(CLEAR_SPOTS.back.x + 40, CLEAR_SPOTS.back.y + 28);
    }
    bool endingButtonShown() {
        for (const Button& b : game->menu().getLayer().getButtons())
            if (b.id == btn::ENDING) return true;
        return false;
    }
    int firstPageOf(int chapter) {
        const std::vector<StagePage>& pages = game->menu().stagePagesShown();
        for (int p = 0; p < static_cast<int>(pages.size()); ++p)
            if (pages[p].kind == StagePageKind::CHAPTER && pages[p].chapter == chapter) return p;
        return -1;
    }
};
}  // namespace

TEST_F(EndingTest, TheFirstWinOfAChaptersLastStageEndsTheChapterAndItsButtonBringsItBack) {
    for (const ChapterEnding& ending : CHAPTER_ENDINGS) {
        const int stage = lastStageOfChapter(STAGES, ending.chapter) + 1;
        ASSERT_GT(stage, 0) << "chapter " << ending.chapter;
        game->saveData().setDifficulty(2);
        winAndLeave(stage);
        ASSERT_EQ(game->currentScene(), SceneId::Ending) << "chapter " << ending.chapter;
        EXPECT_EQ(game->endingPage().chapter(), ending.chapter);
        frame({KEY_ESCAPE});
        frame();
        EXPECT_EQ(game->currentScene(), SceneId::Menu);
        EXPECT_EQ(game->menu().getPage(), PAGE_STAGES) << "the ending leads to the stage select";
        // Won again, on another difficulty: the chapter was already won.
        game->saveData().setDifficulty(0);
        winAndLeave(stage);
        EXPECT_EQ(game->currentScene(), SceneId::Menu) << "chapter " << ending.chapter;

        click(700, 150);  // onto the stage select
        game->menu().showStagePage(firstPageOf(ending.chapter));
        frame();
        ASSERT_TRUE(endingButtonShown());
        click(ENDING_BUTTON_X + 100, ENDING_BUTTON_Y + 28);
        frame();
        ASSERT_EQ(game->currentScene(), SceneId::Ending);
        EXPECT_EQ(game->endingPage().chapter(), ending.chapter);
        frame({KEY_RETURN});  // skips to the thanks
        EXPECT_EQ(game->endingPage().framesShown(), EndingScene::rollFrames());
        EXPECT_EQ(game->currentScene(), SceneId::Ending);
        frame({KEY_RETURN});  // and leaves
        frame();
        EXPECT_EQ(game->currentScene(), SceneId::Menu);
        game->returnToMenu();
        frame();
    }
}

TEST_F(EndingTest, NoEndingButtonBeforeTheChapterIsWon) {
    click(700, 150);
    for (const ChapterEnding& ending : CHAPTER_ENDINGS) {
        game->menu().showStagePage(firstPageOf(ending.chapter));
        frame();
        EXPECT_FALSE(endingButtonShown()) << "chapter " << ending.chapter;
    }
}
