#include <gtest/gtest.h>

#include "save/HintSettings.h"
#include "save/SoundSettings.h"
#include "app/Game.h"
#include "assets/StageTable.h"
#include "battlescreen/StageScene.h"
#include "save/SaveData.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
class GameTest : public ::testing::Test {
protected:
    // A player who has seen the first battle's hints: no hint holds a battle.
    void SetUp() override {
        resetGameState();
        saveHintsWanted(settingsPath(file), false);
    }
    const std::string file = makeTempDir() + "/savedata";
};

BattleResult lost() { return BattleResult{}; }
}  // namespace

TEST_F(GameTest, StartsOnTheTitlePageAtNormalSpeed) {
    Game game(file);
    EXPECT_EQ(game.currentScene(), SceneId::Menu);
    EXPECT_EQ(game.sceneDepth(), 1u);
    EXPECT_EQ(game.getSpeedMode(), 1);
    EXPECT_EQ(game.menu().getPage(), 0);
    ASSERT_EQ(game.menu().getLayer().getButtons().size(), 1u);
    EXPECT_EQ(game.menu().getLayer().getButtons()[0].id, 55);
    EXPECT_EQ(game.saveData().getPath(), file);
}

TEST_F(GameTest, SceneObjectsAreMadeOnFirstUseAndKept) {
    Game game(file);
    EXPECT_EQ(game.getGameOverScene(), nullptr);
    game.showResult(lost());
    GameOverScene* first = game.getGameOverScene();
    ASSERT_NE(first, nullptr);
    game.frame();
    EXPECT_EQ(game.currentScene(), SceneId::GameOver);
    game.returnToMenu();
    game.showResult(lost());
    game.frame();
    EXPECT_EQ(game.getGameOverScene(), first);
    EXPECT_EQ(game.getClearScene(), nullptr);

    game.startStage(2);
    game.frame();  // built and run in the same frame
    ASSERT_NE(game.getBattleScene(), nullptr);
    EXPECT_EQ(game.getBattleScene()->stageNumber(), 2);
    EXPECT_EQ(game.getBattleScene()->battle.state.frameCount, 1);
}

// Changes asked for between frames apply in order at the next frame; the
// menu stays at the bottom, and uncovering it puts it back on the title page.
TEST_F(GameTest, TheStackChangesBetweenFramesAndKeepsTheMenuAtTheBottom) {
    Game game(file);
    game.menu().buildPage(2);
    game.startStage(1);
    EXPECT_EQ(game.currentScene(), SceneId::Menu) << "nothing changes before the frame";
    game.showResult(lost());
    game.frame();
    EXPECT_EQ(game.currentScene(), SceneId::GameOver);
    EXPECT_EQ(game.sceneDepth(), 3u);
    EXPECT_EQ(game.menu().getPage(), 2) << "a covered menu is left as it was";
    EXPECT_EQ(game.getGameOverScene()->getResultFrame(), 1);

    game.returnToMenu();
    game.returnToMenu();  // a pop stops at the menu
    game.frame();
    EXPECT_EQ(game.currentScene(), SceneId::Menu);
    EXPECT_EQ(game.sceneDepth(), 1u);
    EXPECT_EQ(game.menu().getPage(), 0);
    EXPECT_EQ(game.getGameOverScene()->getResultFrame(), 0) << "a result scene leaving is rearmed";
}

// A battle starts from the game's generator and speed, and hands both back:
// the result scene's draws and the next battle go on from where it left them.
TEST_F(GameTest, ABattleTakesTheGeneratorAndSpeedAndHandsThemBack) {
    Game game(file);
    game.randomGenerator().reseed(5);
    game.startStage(1);
    game.frame();
    ASSERT_NE(game.getBattleScene(), nullptr);
    Battle& battle = game.getBattleScene()->battle;
    EXPECT_EQ(battle.setup.random, RandomGenerator(5).state());
    battle.speedMode = 2;
    battle.allies[0].hp = 0;  // the hut falls
    while (game.currentScene() == SceneId::Battle) game.frame();
    EXPECT_EQ(game.currentScene(), SceneId::GameOver);
    EXPECT_EQ(game.sceneDepth(), 2u) << "the result takes the battle's place";
    EXPECT_EQ(game.getSpeedMode(), 2);
    RandomGenerator expected(battle.random.state());
    const int consolation = expected.below(30);
    game.frame();
    EXPECT_EQ(game.getGameOverScene()->getRewardCandy(), consolation);
    EXPECT_EQ(game.randomGenerator().state(), expected.state());

    game.returnToMenu();
    game.startStage(2);
    game.frame();
    EXPECT_EQ(game.getBattleScene()->battle.setup.random, expected.state());
    EXPECT_EQ(game.getBattleScene()->battle.setup.speed, 2);
}

// Scene ids do not follow stage numbers: a won battle of any stage, the last
// one too, ends on the clear scene, which marks that stage cleared.
TEST_F(GameTest, AWonBattleOfEveryStageEndsOnTheClearScene) {
    Game game(file);
    SaveData& save = game.saveData();
    save.setDifficulty(3);
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        game.startStage(stage);
        game.frame();  // built and run
        game.getBattleScene()->battle.state.won = true;
        for (int frame = 0; frame < 1000 && game.currentScene() == SceneId::Battle; ++frame) game.frame();
        ASSERT_EQ(game.currentScene(), SceneId::Clear) << "stage " << stage;
        game.frame();  // the clear scene pays on its first frame
        EXPECT_TRUE(save.isCleared(stage - 1, 3)) << "stage " << stage;
        game.returnToMenu();
        game.frame();
    }
}
