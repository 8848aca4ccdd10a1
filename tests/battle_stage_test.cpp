#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "battlescreen/PanelSlots.h"

namespace {
class BattleStage : public BattleTest {
protected:
    // An ally that stays where it is put.
    static void addStillAlly(Battle& s, double x) {
        Character& c = addAlly(s, x, 500, unit::TAVI);
        c.freezeFrames = 1 << 20;
    }
    static void addDyingEnemy(Battle& s, bool essential) {
        Character& c = addDummy(s, 1900, 300, SIDE_ENEMY);
        c.hp = 0;
        c.essential = essential;
    }
    // Frames from the current one on until the battle is over.
    static int framesUntilOver(Battle& s) {
        for (int frame = 1; frame <= 200; ++frame) {
            s.frame({});
            if (s.isOver()) return frame;
        }
        return -1;
    }
    static BattleSetup doubleSpeed(int stage) {
        BattleSetup setup = savedSetup(stage);
        setup.speed = 2;
        return setup;
    }
};
}  // namespace

TEST_F(BattleStage, ANewBattleHoldsOnlyTheBaseAndTheBackground) {
    StageScene scene(savedSetup(3));
    const Battle& s = scene.battle;
    EXPECT_EQ(s.stageNumber(), 3);
    ASSERT_EQ(s.allies.size(), 1u);
    EXPECT_EQ(s.allies[0].type, unit::BASE);
    EXPECT_EQ(s.allies[0].x, 80);
    EXPECT_EQ(s.allies[0].y, 500);
    EXPECT_TRUE(s.allies[0].essential);
    EXPECT_TRUE(s.enemies.empty());
    EXPECT_EQ(s.cameraX, 0);
    EXPECT_EQ(s.state.magic, 100);
    ASSERT_EQ(scene.worldLayer.getImages().size(), 1u);
    EXPECT_EQ(scene.worldLayer.getImages()[0].x, 1024);
    EXPECT_EQ(scene.worldLayer.getImages()[0].y, 384);
    // the backing's pieces: a tile under each slot, then the end
    ASSERT_EQ(scene.panelLayer.getImages().size(), PANEL_BACKING.size());
    for (std::size_t i = 0; i < PANEL_BACKING.size(); ++i) {
        EXPECT_EQ(scene.panelLayer.getImages()[i].x, PANEL_BACKING[i].centreX);
        EXPECT_EQ(scene.panelLayer.getImages()[i].y, PANEL_BACK_Y);
    }
}

TEST_F(BattleStage, RestartGivesTheStateOfANewBattle) {
    StageScene scene(savedSetup(2));
    Battle& s = scene.battle;
    addStillAlly(s, 900);
    for (int i = 0; i < 700; ++i) scene.frame();
    ASSERT_FALSE(s.enemies.empty());
    scene.restart();
    Battle fresh(savedSetup(2));
    EXPECT_EQ(s.allies.size(), fresh.allies.size());
    EXPECT_EQ(s.random.state(), fresh.random.state());
    EXPECT_TRUE(s.enemies.empty() && s.allyBullets.empty() && s.enemyBullets.empty() && s.effects.empty());
    EXPECT_EQ(s.cameraX, 0);
    EXPECT_EQ(s.bossFrames, 0);
    EXPECT_FALSE(s.bossPresent);
    EXPECT_EQ(s.state.frameCount, 0);
    EXPECT_EQ(s.state.magic, 100);
    EXPECT_EQ(scene.worldLayer.getImages().size(), 1u);
    EXPECT_EQ(scene.panelLayer.getImages().size(), PANEL_BACKING.size());
}

TEST_F(BattleStage, CameraEasesTowardTheFrontAllyAndStaysInRange) {
    Battle s(savedSetup(1));
    addStillAlly(s, 600);
    s.frame({});
    EXPECT_DOUBLE_EQ(s.cameraX, 3.0);
    s.allies[1].x = 2000;  // eases toward 1700 but stops at 1024
    s.cameraX = 1020;
    s.frame({});
    EXPECT_EQ(s.cameraX, 1024);
    s.allies[1].x = 2048;   // not strictly inside the field: the camera stays
    s.allies[1].speed = 0;  // else the base step sets it back to 2000
    s.cameraX = 500;
    s.frame({});
    EXPECT_EQ(s.cameraX, 500);
}

TEST_F(BattleStage, DoubleSpeedMovesTheCameraOncePerFrame) {
    Battle s(doubleSpeed(1));
    addStillAlly(s, 600);
    s.frame({});
    EXPECT_DOUBLE_EQ(s.cameraX, 3.0);
    EXPECT_EQ(s.state.frameCount, 2);
}

TEST_F(BattleStage, WithOnlyTheBaseLeftTheViewDriftsBackToTheLeftEnd) {
    Battle s(savedSetup(1));
    s.cameraX = 5;
    s.frame({});
    EXPECT_EQ(s.cameraX, 3);
    s.frame({});
    EXPECT_EQ(s.cameraX, 1);
    s.frame({});
    EXPECT_EQ(s.cameraX, 0);
}

TEST_F(BattleStage, AWonBattleEndsInThe61stFrameAfterTheKill) {
    Battle s(savedSetup(1));
    s.frame({});
    addDyingEnemy(s, true);
    s.frame({});  // the kill
    EXPECT_TRUE(s.state.won);
    EXPECT_EQ(framesUntilOver(s), 61);
    EXPECT_TRUE(s.result().won);
}

TEST_F(BattleStage, WhenBossAndBaseDieTogetherTheBattleIsLost) {
    Battle s(savedSetup(1));
    s.frame({});
    addDyingEnemy(s, true);
    s.allies[0].hp = 0;
    s.frame({});
    EXPECT_TRUE(s.state.won && s.state.lost);
    EXPECT_EQ(framesUntilOver(s), 61);
    EXPECT_FALSE(s.result().won);
}

TEST_F(BattleStage, DoubleSpeedRunsTwoUpdatesAndEveryClockValue) {
    Battle s(doubleSpeed(3));
    s.frame({});
    EXPECT_EQ(s.state.frameCount, 2);
    EXPECT_EQ(s.state.magic, 102);
    EXPECT_EQ(s.enemies.size(), 3u);  // the script's t = 1 rule ran once
    for (int i = 0; i < 99; ++i) s.frame({});
    EXPECT_EQ(s.enemies.size(), 6u);  // and t = 200 too
    // The second pass also ends battles, twice as fast.
    addDyingEnemy(s, true);
    EXPECT_EQ(framesUntilOver(s), 31);
}

// Within one update: a bullet fired this update hits before it ever moves, the
// unit it kills leaves in the same update, and the spark has aged once.
TEST_F(BattleStage, OneUpdateFiresHitsAndRemovesInOrder) {
    Battle s(savedSetup(1));
    Character& tavi = addAlly(s, 1000, 300, unit::TAVI);
    tavi.attackInterval = 0;
    tavi.speed = 0;
    Character& target = addDummy(s, 1020, 300, SIDE_ENEMY);
    target.hp = 1;
    s.runUpdate();
    EXPECT_TRUE(s.enemies.empty());
    EXPECT_TRUE(s.allyBullets.empty());
    EXPECT_EQ(s.state.frameCount, 1);
}
