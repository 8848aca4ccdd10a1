/*
 * Checks how units decide to walk, stand, retreat and shoot, and what boss volleys contain. Each
 * test places units by hand and then calls single stages of the battle's update:
 * resolveBehaviour() for attacks, moveCharacters() for positions, updateAll() for knock-back,
 * fireVolley() for one volley. Only the last test runs whole frames. The base is already
 * allies[0], so the first ally a test adds is allies[1].
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Easing.h"
#include "battle_fixture.h"

namespace {
// GoogleTest builds a new fixture for each test, so changes to stage don't leak into the next one.
// As a member, stage is constructed before SetUp() runs.
class BattleBehaviour : public BattleTest {
protected:
    // A stage with only the base, which stands far left and out of the way.
    Battle stage{savedSetup(1)};
};
}  // namespace

// Reach decides both the step and the shot. With a reach of 260, an enemy at 329 is 129 away,
// inside half the reach (130), so the ally retreats by its speed of 2 divided by 1.5 and still
// shoots.
TEST_F(BattleBehaviour, AllyWalksStandsOrBacksAwayByReach) {
    struct Case {
        double enemyX;
        double expectedX;
        bool shoots;
    };
    const Case cases[] = {
        {460, 200, true},              // 260 >= 260: in reach, stands
        {461, 202, false},             // out of reach: walks
        {329, 200 - 2.0 / 1.5, true},  // inside half reach: backs away
    };
    for (const Case& c : cases) {
        Battle s(savedSetup(1));
        Character& tavi = addAlly(s, 200, 500, unit::TAVI);
        ASSERT_EQ(tavi.reach, 260);
        // Interval 0 makes an attack due on every call, so a missing bullet can only mean the
        // enemy was out of reach.
        tavi.attackInterval = 0;
        addDummy(s, c.enemyX, 500, SIDE_ENEMY);
        // Attacks must be resolved before the move: against the enemy at 461 the ally is 261 away
        // and holds its fire, but after walking to 202 it would be 259 away and would shoot.
        s.resolveBehaviour();
        s.moveCharacters();
        EXPECT_DOUBLE_EQ(s.allies[1].x, c.expectedX) << c.enemyX;
        EXPECT_EQ(s.allyBullets.size(), c.shoots ? 1u : 0u) << c.enemyX;
    }
}

// Neither backing away nor knock-back takes an ally's back edge behind the
// base; one that already stands further back goes no further back.
TEST_F(BattleBehaviour, AlliesStopAtTheBaseWhenTheyBackAwayOrArePushed) {
    struct Case {
        const char* what;
        double startX;
        double knockback;  // 0: backs away from an enemy inside half its reach
    };
    const Case cases[] = {
        {"backs away from in front", 0, 0},  // startX 0: just in front of the limit
        {"backs away from behind the base", -20, 0},
        {"pushed from in front", 0, 40},
        {"pushed from behind the base", -20, 40},
    };
    for (const Case& c : cases) {
        Battle s(savedSetup(1));
        Character& tavi = addAlly(s, 0, 500, unit::TAVI);
        const double limit = Battle::BASE_X + tavi.width / 2;
        // Half a unit in front of the limit is less than one backward step (2 / 1.5, about 1.33),
        // so without the stop the ally would end up behind it.
        tavi.x = c.startX < 0 ? c.startX : limit + 0.5;
        const double before = tavi.x;
        if (c.knockback > 0) {
            tavi.addKnockback(c.knockback);
            s.updateAll(s.allies);
        } else {
            // Ten units ahead is well inside half the reach, which is what makes the ally back
            // away.
            addDummy(s, before + 10, 500, SIDE_ENEMY);
            s.moveCharacters();
        }
        EXPECT_DOUBLE_EQ(s.allies[1].x, c.startX < 0 ? before : limit) << c.what;
    }
}

TEST_F(BattleBehaviour, WithNoEnemyAlliesWalkAndNoTickAdvances) {
    Character& tavi = addAlly(stage, 200, 500, unit::TAVI);
    stage.resolveBehaviour();
    stage.moveCharacters();
    EXPECT_EQ(stage.allies[1].x, 202);
    EXPECT_EQ(tavi.attackTimer, 0);
    EXPECT_TRUE(stage.allyBullets.empty());
}

// A freeze has to hold the attack timer as well as the position, so the tick that was due is kept
// rather than lost.
TEST_F(BattleBehaviour, FrozenAllyNeitherMovesNorTicks) {
    Character& tavi = addAlly(stage, 200, 500, unit::TAVI);
    tavi.freezeFrames = 5;
    tavi.attackTimer = 20;  // would fire on this tick
    addDummy(stage, 300, 500, SIDE_ENEMY);
    stage.resolveBehaviour();
    stage.moveCharacters();
    EXPECT_EQ(tavi.x, 200);
    EXPECT_EQ(tavi.attackTimer, 20);
    EXPECT_TRUE(stage.allyBullets.empty());
}

// With an interval of 20, every 21st tick fires. Two ticks in each of 21 updates make 42, hence
// two bullets.
TEST_F(BattleBehaviour, HastedAllyTicksTwicePerUpdate) {
    Character& tavi = addAlly(stage, 200, 500, unit::TAVI);
    tavi.hasteFrames = 1000;
    addDummy(stage, 300, 500, SIDE_ENEMY);
    for (int i = 0; i < 21; ++i) stage.resolveBehaviour();
    EXPECT_EQ(stage.allyBullets.size(), 2u);  // calls 21 and 42
}

TEST_F(BattleBehaviour, EnemiesStopAtTheLineAndAimAtTheAllyNearestTheMiddle) {
    stage.allies[0].x = 900;
    addDummy(stage, 1200, 300, SIDE_ALLY);
    Character& fuzz = addEnemy(stage, 301, 300, unit::KEDAMA1);
    fuzz.attackInterval = 0;
    // A reach this long covers both allies, so distance can't rule out either target.
    fuzz.reach = 2000;
    stage.resolveBehaviour();
    for (int i = 0; i < 5; ++i) stage.moveCharacters();
    EXPECT_EQ(fuzz.x, 300);
    ASSERT_EQ(stage.enemyBullets.size(), 1u);
    // The shot was resolved before the moves, so its heading starts from x 301, not from the line
    // at 300, and points to the base at (900, 500).
    EXPECT_DOUBLE_EQ(stage.enemyBullets[0].heading, std::atan2(500 - 300.0, 900 - 301.0));
}

// The healer counts as one of its own targets: it goes from 1 to 7.4. The pulse needs an enemy in
// reach, so the dummy at 800 (400 away) sets it off and at 811 (411 away) it doesn't. Each healed
// unit adds one effect.
TEST_F(BattleBehaviour, BrisaHealsEveryAllyStrictlyInsideItsReach) {
    stage.allies[0].hp = 10;  // the base at 80, within 410 of 400
    Character& brisa = addAlly(stage, 400, 500, unit::BRISA);
    brisa.attackInterval = 0;
    // Units are set up through the returned reference before the next spawn on the same side and
    // read by index afterwards, because a growing list may move its elements.
    brisa.hp = 1;
    Character& edge = addAlly(stage, 810, 500, unit::TAVI);  // exactly at the reach: outside
    edge.hp = 1;
    addDummy(stage, 800, 500, SIDE_ENEMY);
    stage.resolveBehaviour();
    EXPECT_DOUBLE_EQ(stage.allies[0].hp, 10 + 6.4);
    EXPECT_DOUBLE_EQ(stage.allies[1].hp, 1 + 6.4);
    EXPECT_EQ(stage.allies[2].hp, 1);
    EXPECT_EQ(stage.effects.size(), 2u);
    stage.enemies[0].x = 811;  // out of reach: no pulse
    stage.resolveBehaviour();
    EXPECT_DOUBLE_EQ(stage.allies[1].hp, 1 + 6.4);
}

TEST_F(BattleBehaviour, OrielPulsesCapThePowerFactorAtTwo) {
    Character& oriel = addAlly(stage, 400, 500, unit::ORIEL);
    oriel.attackInterval = 0;
    addDummy(stage, 600, 500, SIDE_ENEMY);
    // The counts fit a factor of 1.05 per pulse: 14 pulses give about 1.98, and the 15th would
    // give 2.08 but is cut to exactly 2.
    for (int i = 0; i < 14; ++i) stage.resolveBehaviour();
    EXPECT_LT(stage.allies[1].powerFactor, 2.0);
    stage.resolveBehaviour();
    EXPECT_EQ(stage.allies[1].powerFactor, 2.0);
    EXPECT_EQ(stage.allies[0].powerFactor, 2.0);  // the base stands in the window
}

TEST_F(BattleBehaviour, DessaFiresAFullRingWhateverTheAim) {
    Character& dessa = addAlly(stage, 400, 500, unit::DESSA);
    dessa.attackInterval = 0;
    dessa.powerFactor = 2.0;
    addDummy(stage, 600, 500, SIDE_ENEMY);
    stage.resolveBehaviour();
    ASSERT_EQ(stage.allyBullets.size(), 32u);
    // The 32 bullets are a sixteenth of GAME_PI apart, so number 8 points a quarter turn away
    // although the enemy is straight ahead.
    EXPECT_EQ(stage.allyBullets[8].heading, 8 * GAME_PI / 16);
    EXPECT_DOUBLE_EQ(stage.allyBullets[0].power, 2.0 * dessa.attack);
}

// Bosses fire on every update their target is in reach; what comes out is
// decided by the boss clock alone.
TEST_F(BattleBehaviour, BossPatternsFollowTheBossClock) {
    struct Case {
        int type;
        int clock;
        std::size_t bullets;
    };
    // Many rows sit on either side of a change, such as VELK's 25 bullets at 119 and none at 120.
    // Keep such pairs together when a pattern's timing changes.
    const Case cases[] = {
        {unit::GORM, 0, 7},    {unit::GORM, 10, 0},   {unit::GORM, 30, 7},   {unit::GORM, 31, 0},
        {unit::VELK, 30, 0},   {unit::VELK, 31, 5},   {unit::VELK, 100, 0},  {unit::VELK, 101, 25},
        {unit::VELK, 119, 25}, {unit::VELK, 120, 0},  {unit::VELK, 331, 5},  {unit::HASK, 30, 0},
        {unit::HASK, 31, 10},  {unit::HASK, 100, 0},  {unit::HASK, 101, 45}, {unit::HASK, 150, 0},
        {unit::HASK, 200, 0},  {unit::HASK, 209, 25}, {unit::HASK, 300, 0},  {unit::HASK, 310, 60},
        {unit::HASK, 330, 60}, {unit::HASK, 331, 0},  {unit::HASK, 380, 0},  {unit::HASK, 400, 25},
        {unit::HASK, 409, 25}, {unit::HASK, 410, 0},  {unit::TRUDI, 0, 30},  {unit::TRUDI, 41, 7},
        {unit::TRUDI, 42, 30}, {unit::TRUDI, 50, 7},  {unit::TRUDI, 60, 7},  {unit::TRUDI, 61, 0},
        {unit::TRUDI, 241, 7},
    };
    for (const Case& c : cases) {
        // A new battle for each row keeps the bullets of one volley out of the next row's count.
        Battle s(savedSetup(1));
        Character& boss = addEnemy(s, 1000, 400, c.type);
        s.markLastAsEssential(SIDE_ENEMY);
        s.bossFrames = c.clock;
        s.fireVolley(boss, GAME_PI, SIDE_ENEMY);
        EXPECT_EQ(s.enemyBullets.size(), c.bullets) << c.type << " at " << c.clock;
    }
}

TEST_F(BattleBehaviour, BossesGrowStrongerOnTheirClock) {
    Character& gorm = addEnemy(stage, 1000, 400, unit::GORM);
    // Each of these three volleys multiplies the attack factor by 1.05.
    for (int clock : {0, 30, 60}) {
        stage.bossFrames = clock;
        stage.fireVolley(gorm, GAME_PI, SIDE_ENEMY);
    }
    EXPECT_DOUBLE_EQ(gorm.attackFactor, 1.05 * 1.05 * 1.05);
    gorm.hp = 119;  // two turning shots join every 10 updates
    // The earlier volleys left bullets behind. At clock 10 a healthy GORM fires nothing, as the
    // table above shows, so the two counted below come from its low health alone.
    stage.enemyBullets.clear();
    stage.bossFrames = 10;
    stage.fireVolley(gorm, GAME_PI, SIDE_ENEMY);
    EXPECT_EQ(stage.enemyBullets.size(), 2u);

    Character& hask = addEnemy(stage, 1000, 400, unit::HASK);
    // Four volleys, but only two raises of 1.2: the factor must not grow at every clock value
    // tried here.
    for (int clock : {180, 379, 380, 580}) {
        stage.bossFrames = clock;
        stage.fireVolley(hask, GAME_PI, SIDE_ENEMY);
    }
    EXPECT_DOUBLE_EQ(hask.attackFactor, 1.2 * 1.2);
}

TEST_F(BattleBehaviour, BossClockRunsOnlyOnceTheBossIsMarked) {
    stage.frame({});
    EXPECT_EQ(stage.bossFrames, 0);
    addEnemy(stage, 1900, 400, unit::VELK);
    // Marking is what starts the clock; the unmarked frame before left it at 0, and the two frames
    // after it bring it to 2.
    stage.markLastAsEssential(SIDE_ENEMY);
    stage.frame({});
    stage.frame({});
    EXPECT_EQ(stage.bossFrames, 2);
}
