// Ways on through Game: the pause menu's retry and stage select, and the
// result scenes' retry and stage select beside BACK.
#include <gtest/gtest.h>

#include "battlescreen/StageScene.h"
#include "menu_game_fixture.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/MenuTables.h"
#include "scenes/ResultLayout.h"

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

// Retry and stage select beside BACK on both result scenes, NEXT STAGE on the
// victory page; BACK still goes to the title page.
TEST_F(WaysOnTest, ResultScenesOfferRetryAndStageSelectBesideBack) {
    struct Case {
        bool won;
        int buttonsAfter;  // frames until the buttons stand
        ResultSpot ResultSpots::*button;
        SceneId then;
        int menuPage;    // when back on the menu
        int stageAfter;  // of the battle that comes
    };
    const Case cases[] = {
        {true, 205, &ResultSpots::retry, SceneId::Battle, -1, 4},
        {true, 205, &ResultSpots::next, SceneId::Battle, -1, 5},
        {true, 205, &ResultSpots::stages, SceneId::Menu, PAGE_STAGES, 0},
        {true, 205, &ResultSpots::back, SceneId::Menu, PAGE_TITLE, 0},
        {false, 35, &ResultSpots::retry, SceneId::Battle, -1, 4},
        {false, 35, &ResultSpots::stages, SceneId::Menu, PAGE_STAGES, 0},
        {false, 35, &ResultSpots::back, SceneId::Menu, PAGE_TITLE, 0},
    };
    for (const Case& c : cases) {
        const ResultSpot spot = (c.won ? CLEAR_SPOTS : GAME_OVER_SPOTS).*c.button;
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
        click(spot.x + 40, spot.y + 28);
        EXPECT_EQ(game->currentScene(), c.then) << c.won << " " << spot.x;
        if (c.then == SceneId::Battle) {
            EXPECT_EQ(game->getBattleScene()->stageNumber(), c.stageAfter);
            EXPECT_EQ(game->sceneDepth(), 2u) << "the result scene was replaced";
            game->returnToMenu();
            frame();
        } else {
            EXPECT_EQ(game->menu().getPage(), c.menuPage) << c.won << " " << spot.x;
        }
    }
}
