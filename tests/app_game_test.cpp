#include <gtest/gtest.h>

#include "app/Game.h"
#include "assets/StageTable.h"
#include "base/SceneManager.h"
#include "battle/StageScene.h"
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
    Game game;
    EXPECT_EQ(SceneManager::getInstance().getScene(), 0);
    EXPECT_EQ(game.getSpeedMode(), 1);
    EXPECT_EQ(game.getMenuPage(), 0);
    ASSERT_EQ(game.getMenuLayer().getButtons().size(), 1u);
    EXPECT_EQ(game.getMenuLayer().getButtons()[0].id, 55);
}

TEST_F(GameTest, SceneObjectsAreMadeOnFirstUseAndKept) {
    Game game;
    EXPECT_EQ(game.getGameOverScene(), nullptr);
    SceneManager::getInstance().setScene(SCENE_GAME_OVER);
    game.frame();
    GameOverScene* first = game.getGameOverScene();
    ASSERT_NE(first, nullptr);
    game.frame();
    EXPECT_EQ(game.getGameOverScene(), first);

    game.startStage(2);
    ASSERT_NE(game.getBattleScene(), nullptr);
    EXPECT_EQ(game.getBattleScene()->stageNumber(), 2);
    EXPECT_EQ(SceneManager::getInstance().getScene(), SCENE_BATTLE);
    StageScene* battle = game.getBattleScene();
    game.frame();
    EXPECT_EQ(game.getBattleScene(), battle) << "the battle is kept while it runs";
    EXPECT_EQ(game.getBattleScene()->battle.state.frameCount, 1);
}

// A battle comes only from startStage, which names its stage.
TEST_F(GameTest, UnknownSceneOrABattleWithoutAStageRunsNothing) {
    for (int id : {42, SCENE_BATTLE}) {
        Game game;
        SceneManager::getInstance().setScene(id);
        headless().clearScreen();
        std::size_t before = headless().calls.size();
        game.frame();
        EXPECT_EQ(headless().calls.size(), before) << id;
        EXPECT_EQ(game.getGameOverScene(), nullptr);
        EXPECT_EQ(game.getClearScene(), nullptr);
        EXPECT_EQ(game.getBattleScene(), nullptr);
    }
}

// A battle starts from the game's generator and speed, and hands both back:
// the result scene's draws and the next battle go on from where it left them.
TEST_F(GameTest, ABattleTakesTheGeneratorAndSpeedAndHandsThemBack) {
    Game game;
    game.randomGenerator().reseed(5);
    game.startStage(1);
    game.frame();
    ASSERT_NE(game.getBattleScene(), nullptr);
    Battle& battle = game.getBattleScene()->battle;
    EXPECT_EQ(battle.setup.random, RandomGenerator(5).state());
    battle.speedMode = 2;
    battle.allies[0].hp = 0;  // the hut falls
    while (SceneManager::getInstance().getScene() == SCENE_BATTLE) game.frame();
    EXPECT_EQ(SceneManager::getInstance().getScene(), SCENE_GAME_OVER);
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
    SceneManager& scenes = SceneManager::getInstance();
    SaveData& save = SaveData::getInstance();
    Game game;  // loads the save: the difficulty is set after
    save.setDifficulty(3);
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        game.startStage(stage);
        game.getBattleScene()->battle.state.won = true;
        for (int frame = 0; frame < 1000 && scenes.getScene() == SCENE_BATTLE; ++frame) game.frame();
        ASSERT_EQ(scenes.getScene(), SCENE_CLEAR) << "stage " << stage;
        game.frame();  // the clear scene pays on its first frame
        EXPECT_TRUE(save.isCleared(stage - 1, 3)) << "stage " << stage;
        game.returnToMenu();
    }
}
