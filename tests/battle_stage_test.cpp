#include <gtest/gtest.h>

#include "base/SceneManager.h"
#include "battle_fixture.h"

namespace {
class BattleStage : public BattleTest {
protected:
    SceneManager& scenes = SceneManager::getInstance();

    void SetUp() override {
        BattleTest::SetUp();
        scenes.setScene(1);
    }
    // An ally that stays where it is put.
    static void addStillAlly(StageScene& s, double x) {
        Character& c = addAlly(s, x, 500, unit::TAVI);
        c.freezeFrames = 1 << 20;
    }
    static void addDyingEnemy(StageScene& s, bool essential) {
        Character& c = addDummy(s, 1900, 300, SIDE_ENEMY);
        c.hp = 0;
        c.essential = essential;
    }
    // Frames from the current one on until the scene changes.
    int framesUntilSceneChanges(StageScene& s) {
        for (int frame = 1; frame <= 200; ++frame) {
            s.stageFrame();
            if (scenes.getScene() != 1) return frame;
        }
        return -1;
    }
};
}  // namespace

TEST_F(BattleStage, ANewBattleHoldsOnlyTheBaseAndTheBackground) {
    StageScene s(3);
    EXPECT_EQ(scenes.getStage(), 3);
    ASSERT_EQ(s.allies.size(), 1u);
    EXPECT_EQ(s.allies[0].type, unit::BASE);
    EXPECT_EQ(s.allies[0].x, 80);
    EXPECT_EQ(s.allies[0].y, 500);
    EXPECT_TRUE(s.allies[0].essential);
    EXPECT_TRUE(s.enemies.empty());
    EXPECT_EQ(s.cameraX, 0);
    EXPECT_EQ(s.battle.magic, 100);
    ASSERT_EQ(s.worldLayer.getImages().size(), 1u);
    EXPECT_EQ(s.worldLayer.getImages()[0].x, 1024);
    EXPECT_EQ(s.worldLayer.getImages()[0].y, 384);
    ASSERT_EQ(s.panelLayer.getImages().size(), 2u);
    EXPECT_EQ(s.panelLayer.getImages()[0].x, 285);
    EXPECT_EQ(s.panelLayer.getImages()[1].x, 605);  // the backing's right end, beside it
}

TEST_F(BattleStage, RestartGivesTheStateOfANewBattle) {
    StageScene s(2);
    addStillAlly(s, 900);
    for (int i = 0; i < 700; ++i) s.stageFrame();
    ASSERT_FALSE(s.enemies.empty());
    scenes.setStage(5);
    s.restart();
    StageScene fresh(2);
    EXPECT_EQ(scenes.getStage(), 2);
    EXPECT_EQ(s.allies.size(), fresh.allies.size());
    EXPECT_TRUE(s.enemies.empty() && s.allyBullets.empty() && s.enemyBullets.empty() && s.effects.empty());
    EXPECT_EQ(s.cameraX, 0);
    EXPECT_EQ(s.bossFrames, 0);
    EXPECT_FALSE(s.bossPresent);
    EXPECT_EQ(s.battle.frameCount, 0);
    EXPECT_EQ(s.battle.magic, 100);
    EXPECT_EQ(s.worldLayer.getImages().size(), 1u);
    EXPECT_EQ(s.panelLayer.getImages().size(), 2u);
}

TEST_F(BattleStage, CameraEasesTowardTheFrontAllyAndStaysInRange) {
    StageScene s(1);
    addStillAlly(s, 600);
    s.stageFrame();
    EXPECT_DOUBLE_EQ(s.cameraX, 3.0);
    s.allies[1].x = 2000;  // eases toward 1700 but stops at 1024
    s.cameraX = 1020;
    s.stageFrame();
    EXPECT_EQ(s.cameraX, 1024);
    s.allies[1].x = 2048;  // not strictly inside the field: the camera stays
    s.allies[1].speed = 0;  // else the base step sets it back to 2000
    s.cameraX = 500;
    s.stageFrame();
    EXPECT_EQ(s.cameraX, 500);
}

TEST_F(BattleStage, DoubleSpeedMovesTheCameraOncePerFrame) {
    scenes.setSpeedMode(2);
    StageScene s(1);
    addStillAlly(s, 600);
    s.stageFrame();
    EXPECT_DOUBLE_EQ(s.cameraX, 3.0);
    EXPECT_EQ(s.battle.frameCount, 2);
}

TEST_F(BattleStage, WithOnlyTheBaseLeftTheViewDriftsBackToTheLeftEnd) {
    StageScene s(1);
    s.cameraX = 5;
    s.stageFrame();
    EXPECT_EQ(s.cameraX, 3);
    s.stageFrame();
    EXPECT_EQ(s.cameraX, 1);
    s.stageFrame();
    EXPECT_EQ(s.cameraX, 0);
}

TEST_F(BattleStage, AWonBattleEndsInThe61stFrameAfterTheKill) {
    StageScene s(1);
    s.stageFrame();
    addDyingEnemy(s, true);
    s.stageFrame();  // the kill
    EXPECT_TRUE(s.battle.won);
    EXPECT_EQ(framesUntilSceneChanges(s), 61);
    EXPECT_EQ(scenes.getScene(), SCENE_CLEAR);
}

TEST_F(BattleStage, WhenBossAndBaseDieTogetherTheBattleIsLost) {
    StageScene s(1);
    s.stageFrame();
    addDyingEnemy(s, true);
    s.allies[0].hp = 0;
    s.stageFrame();
    EXPECT_TRUE(s.battle.won && s.battle.lost);
    EXPECT_EQ(framesUntilSceneChanges(s), 61);
    EXPECT_EQ(scenes.getScene(), SCENE_GAME_OVER);
}

TEST_F(BattleStage, DoubleSpeedRunsTwoUpdatesAndEveryClockValue) {
    scenes.setSpeedMode(2);
    StageScene s(3);
    s.stageFrame();
    EXPECT_EQ(s.battle.frameCount, 2);
    EXPECT_EQ(s.battle.magic, 102);
    EXPECT_EQ(s.enemies.size(), 3u);  // the script's t = 1 rule ran once
    for (int i = 0; i < 99; ++i) s.stageFrame();
    EXPECT_EQ(s.enemies.size(), 6u);  // and t = 200 too
    // The second pass also ends battles, twice as fast.
    addDyingEnemy(s, true);
    EXPECT_EQ(framesUntilSceneChanges(s), 31);
}

// Within one update: a bullet fired this update hits before it ever moves, the
// unit it kills leaves in the same update, and the spark has aged once.
TEST_F(BattleStage, OneUpdateFiresHitsAndRemovesInOrder) {
    StageScene s(1);
    Character& tavi = addAlly(s, 1000, 300, unit::TAVI);
    tavi.attackInterval = 0;
    tavi.speed = 0;
    Character& target = addDummy(s, 1020, 300, SIDE_ENEMY);
    target.hp = 1;
    s.runUpdate();
    EXPECT_TRUE(s.enemies.empty());
    EXPECT_TRUE(s.allyBullets.empty());
    EXPECT_EQ(s.battle.frameCount, 1);
}
