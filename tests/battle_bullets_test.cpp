/*
 * Checks a bullet's life: the speed its kind gives it, its movement, its removal, its hits and its
 * picture. The tests call updateBullets(), resolveHits() and removeSpentBullets() separately, so a
 * bullet can be judged exactly where it was fired without moving first. Bullets are kept in one
 * list per side, and those of one side hit the units of the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Easing.h"
#include "battle/Bullet.h"
#include "battle/BulletKinds.h"
#include "battle_fixture.h"
#include "battlescreen/UnitDrawing.h"

namespace {
class BattleBullets : public BattleTest {
protected:
    Battle stage{savedSetup(1)};

    // Hides spawnBullet()'s argument order, where power comes before kind. The reference is to the
    // newest bullet in its list, so use it before firing another on that side. Pass only the two
    // real sides: any other adds no bullet, and back() would then return an older one or fail on
    // an empty list.
    Bullet& fire(double x, double y, double heading, int kind, int side = SIDE_ALLY, double power = 1.0) {
        stage.spawnBullet(x, y, heading, power, kind, side);
        return side == SIDE_ALLY ? stage.allyBullets.back() : stage.enemyBullets.back();
    }
};
}  // namespace

TEST_F(BattleBullets, KindsTravelTheirDistanceThenStop) {
    struct Case {
        int kind;
        double distance;
        int updates;  // the update at whose end it is removed
    };
    const Case cases[] = {{41, 598.1, 112}, {38, 995.1, 263}, {40, 995.1, 263}, {43, 995.1, 263},
                          {45, 663.3, 174}, {46, 663.3, 174}, {39, 2990.0, 568}};
    for (const Case& c : cases) {
        Bullet b(0, 0, 0, c.kind);
        giveBulletKind(b, c.kind);
        int updates = 0;
        double travelled = 0;
        // Repeats the battle's rule by hand: move, change speed, stop below 0.1. It ends only for
        // kinds that slow down; one that keeps or gains speed, like 154, would loop forever.
        while (std::fabs(b.speed) >= 0.1) {
            travelled += b.speed;
            b.speed *= b.accel;
            ++updates;
        }
        EXPECT_NEAR(travelled, c.distance, 0.05) << c.kind;
        EXPECT_EQ(updates, c.updates) << c.kind;
    }
}

TEST_F(BattleBullets, ASlowingBulletLeavesInTheUpdateItsSpeedDropsBelowATenth) {
    // Kind 41 covers about 598 units, so from x 100 it stops near 698, far from the field's edge.
    // Only its speed can remove it, and the count must match the 112 in the table above.
    fire(100, 300, 0, 41);
    int updates = 0;
    while (!stage.allyBullets.empty() && updates < 1000) {
        stage.updateBullets(stage.allyBullets);
        stage.removeSpentBullets();
        ++updates;
    }
    EXPECT_EQ(updates, 112);
}

TEST_F(BattleBullets, ABulletMovesAlongItsHeadingThenChangesSpeed) {
    Bullet& down = fire(500, 100, GAME_PI / 2, 33);
    stage.updateBullets(stage.allyBullets);
    // The cosine of a quarter turn isn't exactly zero in floating point, so x gets a tolerance.
    EXPECT_NEAR(down.x, 500, 0.01);
    EXPECT_NEAR(down.y, 140, 1e-6);
    Bullet& beam = fire(500, 100, 0, 154);
    stage.updateBullets(stage.allyBullets);
    // The move uses the old speed of 5; had the speed grown first, x would be 505.25.
    EXPECT_EQ(beam.x, 505);
    EXPECT_DOUBLE_EQ(beam.speed, 5 * 1.05);
}

TEST_F(BattleBullets, RemovedOnlyPastTheFieldEdges) {
    struct Case {
        double x, y;
        bool stays;
    };
    const Case cases[] = {{1999.0, 300, true}, {1999.5, 300, false}, {-50, 300, true}, {-50.5, 300, false},
                          {500, 598, true},    {500, 598.5, false},  {500, -50, true}, {500, -50.5, false}};
    for (const Case& c : cases) {
        // The stage is shared by all rows, so the previous row's surviving bullet has to go first.
        stage.allyBullets.clear();
        fire(c.x, c.y, 0, 44);
        stage.removeSpentBullets();
        EXPECT_EQ(stage.allyBullets.size(), c.stays ? 1u : 0u) << c.x << "," << c.y;
    }
}

TEST_F(BattleBullets, HitBoxIsOpenAtItsBorders) {
    struct Case {
        double dx, dy;
        bool hits;
    };
    // A hit needs less than 50 across and less than 80 down from the dummy's centre; exactly 50 or
    // 80 misses.
    const Case cases[] = {{49.9, 0, true}, {50, 0, false},  {-50, 0, false},     {0, 79.9, true},
                          {0, 80, false},  {0, -80, false}, {-49.9, -79.9, true}};
    for (const Case& c : cases) {
        stage.enemies.clear();
        stage.allyBullets.clear();
        addDummy(stage, 1000, 300, SIDE_ENEMY);
        fire(1000 + c.dx, 300 + c.dy, 0, 44, SIDE_ALLY, 3);
        stage.resolveHits();
        EXPECT_EQ(stage.enemies[0].hp, c.hits ? 997 : 1000) << c.dx << "," << c.dy;
        EXPECT_EQ(stage.allyBullets.empty(), c.hits);
    }
}

TEST_F(BattleBullets, EachBulletHitsTheFirstUnitOnlyAndEveryBulletInTheBoxCounts) {
    addDummy(stage, 1000, 300, SIDE_ENEMY);
    addDummy(stage, 1010, 300, SIDE_ENEMY);
    fire(1005, 300, 0, 44, SIDE_ALLY, 2);
    // Placed between two bullets that hit, it also shows that removing one doesn't make the loop
    // skip the next.
    fire(1300, 300, 0, 44, SIDE_ALLY, 2);  // misses, stays, keeps its place
    fire(995, 300, 0, 44, SIDE_ALLY, 5);
    stage.resolveHits();
    EXPECT_EQ(stage.enemies[0].hp, 1000 - 2 - 5);
    EXPECT_EQ(stage.enemies[1].hp, 1000);
    ASSERT_EQ(stage.allyBullets.size(), 1u);
    EXPECT_EQ(stage.allyBullets[0].x, 1300);
    EXPECT_EQ(stage.effects.size(), 2u);
}

TEST_F(BattleBullets, FrozenUnitsTakeDoubleAndInvincibleOnesNoneButAreStillPushed) {
    Character& frozen = addDummy(stage, 600, 300, SIDE_ENEMY);
    frozen.freezeFrames = 1;
    // Halves what the freeze doubles: 10 * 2 * 0.5 = 10, so the result is right only if both
    // factors apply.
    frozen.damageTakenFactor = 0.5;
    Character& shielded = addDummy(stage, 1000, 300, SIDE_ENEMY);
    shielded.invincibleFrames = 3;
    fire(600, 300, 0, 42, SIDE_ALLY, 10);
    fire(1000, 300, 0, 42, SIDE_ALLY, 10);
    stage.resolveHits();
    EXPECT_EQ(stage.enemies[0].hp, 1000 - 10);
    EXPECT_EQ(stage.enemies[1].hp, 1000);
    EXPECT_EQ(stage.enemies[1].knockback, 5.0);
    // The hit on the invincible unit still shows its effect, though it costs no health.
    EXPECT_EQ(stage.effects.size(), 2u);
}

TEST_F(BattleBullets, EnemyBulletsHitTheBaseAndAnotherSideIsIgnored) {
    fire(90, 520, 0, 41, SIDE_ENEMY, 30);
    // Side 2 is neither list's side. It is spawned directly because fire() would return a bullet
    // that was never added.
    stage.spawnBullet(90, 520, 0, 30, 41, 2);
    EXPECT_EQ(stage.enemyBullets.size(), 1u);
    EXPECT_TRUE(stage.allyBullets.empty());
    stage.resolveHits();
    stage.removeDead();
    EXPECT_TRUE(stage.allies.empty());
    EXPECT_TRUE(stage.state.lost);
}

TEST_F(BattleBullets, DrawnRotatedAtTheCameraOffset) {
    headless().setRecording(true);
    fire(300.9, 200.7, 0.5, 41);
    headless().calls.clear();
    drawBullet(stage.allyBullets[0], 100.5);
    ASSERT_EQ(headless().calls.size(), 1u);
    const DrawCall& c = headless().calls[0];
    EXPECT_EQ(c.op, DrawCall::IMAGE_ROTATED);
    EXPECT_EQ(c.handle, TextureHandler::getInstance().get(bulletKind(41)->texture));  // its kind's picture
    // The position loses its fraction before the camera is subtracted: 300.9 - 100.5 would give
    // 200, not 199.
    EXPECT_EQ(c.x, 199);                                                              // trunc(300 - 100.5)
    EXPECT_EQ(c.y, 200);
    EXPECT_EQ(c.angle, 0.5);
    EXPECT_TRUE(c.transparent);
}
