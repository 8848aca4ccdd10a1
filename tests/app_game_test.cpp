#include <gtest/gtest.h>

#include "app/Game.h"
#include "base/SceneManager.h"
#include "save/SaveData.h"
#include "scenes/GameOverScene.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        SaveData::getInstance().setPath(makeTempDir() + "/savedata");
    }
    void TearDown() override { SaveData::getInstance().setPath("savedata"); }
};
}  // namespace

TEST_F(GameTest, StartsOnTheTitlePageAtNormalSpeed) {
    SceneManager::getInstance().setSpeedMode(0);
    Game game;
    EXPECT_EQ(SceneManager::getInstance().getScene(), 0);
    EXPECT_EQ(SceneManager::getInstance().getSpeedMode(), 1);
    EXPECT_EQ(game.getMenuPage(), 0);
    ASSERT_EQ(game.getMenuLayer().getButtons().size(), 1u);
    EXPECT_EQ(game.getMenuLayer().getButtons()[0].id, 55);
}

TEST_F(GameTest, SceneObjectsAreMadeOnFirstUseAndKept) {
    Game game;
    EXPECT_EQ(game.getGameOverScene(), nullptr);
    SceneManager::getInstance().setScene(7);
    game.frame();
    GameOverScene* first = game.getGameOverScene();
    ASSERT_NE(first, nullptr);
    game.frame();
    EXPECT_EQ(game.getGameOverScene(), first);

    SceneManager::getInstance().setScene(2);
    game.frame();  // built and run in the same frame
    EXPECT_NE(game.getStage(2), nullptr);
    EXPECT_EQ(game.getStage(1), nullptr);
    EXPECT_EQ(SceneManager::getInstance().getStage(), 2);
}

TEST_F(GameTest, UnknownSceneRunsNothing) {
    Game game;
    SceneManager::getInstance().setScene(42);
    headless().clearScreen();
    std::size_t before = headless().calls.size();
    game.frame();
    EXPECT_EQ(headless().calls.size(), before);
    EXPECT_EQ(game.getGameOverScene(), nullptr);
    EXPECT_EQ(game.getClearScene(), nullptr);
}
