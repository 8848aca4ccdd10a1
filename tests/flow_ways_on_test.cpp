// Ways on through Game: the pause menu's retry and stage select, and the
// result scenes' retry and stage select beside BACK.
#include <gtest/gtest.h>

#include "battlescreen/StageScene.h"
#include "menu_game_fixture.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/MenuTables.h"
#include "scenes/ResultWaysOn.h"

namespace {
class WaysOnTest : public GameOnArtTest {
protected:
    // Away from every button, over the field.
    void frame(std::vector<Key> keys = {}) { GameOnArtTest::frame(10, 300, false, keys); }
    // A battle of stage some way in, paused.
    void pausedBattle(int stage) {
        game->startStage(stage);
        for (int i = 0; i < 120; ++i) frame();
        frame({KEY_P});
        ASSERT_EQ(game->currentScene(), SceneId::Battle);
        ASSERT_TRUE(game->getBattleScene()->battle.paused);
    }
};
}  // namespace

// A retry is a new battle of the same stage, built by Game from the generator
// where the left battle stood and at its speed; the stack keeps its depth.
TEST_F(WaysOnTest, RetryFromThePauseMenuStartsTheStageAgainFromANewSetup) {
    pausedBattle(3);
    frame({KEY_TAB});  // paused: the speed key does nothing
    const StageScene* left = game->getBattleScene();
    const RandomGenerator::State randomThen = left->battle.random.state();
    const RandomGenerator::State startedFrom = left->battle.setup.random;
    frame({KEY_R});
    frame({KEY_Y});
    EXPECT_EQ(game->currentScene(), SceneId::Battle);
    EXPECT_EQ(game->sceneDepth(), 2u);
    const StageScene* again = game->getBattleScene();
    EXPECT_EQ(again->stageNumber(), 3);
    EXPECT_TRUE(again->battle.setup.random == randomThen);
    EXPECT_FALSE(again->battle.setup.random == startedFrom) << "a new setup, not a replay of the left one";
    EXPECT_FALSE(again->battle.paused);
    EXPECT_LE(again->battle.state.frameCount, 1);
}

TEST_F(WaysOnTest, StageSelectFromThePauseMenuOpensTheMenuOnTheStageSelect) {
    pausedBattle(2);
    frame({KEY_Q});
    EXPECT_EQ(game->currentScene(), SceneId::Battle) << "asked first";
    frame({KEY_Y});
    EXPECT_EQ(game->currentScene(), SceneId::Menu);
    EXPECT_EQ(game->sceneDepth(), 1u);
    EXPECT_EQ(game->menu().getPage(), PAGE_STAGES);
}

// Retry and stage select beside BACK on both result scenes; BACK still goes to
// the title page.
TEST_F(WaysOnTest, ResultScenesOfferRetryAndStageSelectBesideBack) {
    struct Case {
        bool won;
        int buttonsAfter;  // frames until the buttons stand
        int buttonY;
        int clickX;  // on RETRY, STAGES or BACK
        SceneId then;
        int menuPage;  // when back on the menu
    };
    const Case cases[] = {
        {true, 205, 612, RESULT_RETRY_X + 100, SceneId::Battle, -1},
        {true, 205, 612, RESULT_STAGES_X + 100, SceneId::Menu, PAGE_STAGES},
        {true, 205, 612, 950, SceneId::Menu, PAGE_TITLE},
        {false, 35, 602, RESULT_RETRY_X + 100, SceneId::Battle, -1},
        {false, 35, 602, RESULT_STAGES_X + 100, SceneId::Menu, PAGE_STAGES},
        {false, 35, 602, 950, SceneId::Menu, PAGE_TITLE},
    };
    for (const Case& c : cases) {
        game->startStage(4);
        frame();
        game->returnToMenu();
        frame();
        BattleResult result;
        result.stage = 4;
        result.won = c.won;
        game->showResult(result);
        for (int f = 0; f < c.buttonsAfter; ++f) frame();
        ASSERT_EQ(game->currentScene(), c.won ? SceneId::Clear : SceneId::GameOver);
        click(c.clickX, c.buttonY + 28);
        EXPECT_EQ(game->currentScene(), c.then) << c.won << " " << c.clickX;
        if (c.then == SceneId::Battle) {
            EXPECT_EQ(game->getBattleScene()->stageNumber(), 4);
            EXPECT_EQ(game->sceneDepth(), 2u) << "the result scene was replaced";
            game->returnToMenu();
            frame();
        } else {
            EXPECT_EQ(game->menu().getPage(), c.menuPage) << c.won << " " << c.clickX;
        }
    }
}
