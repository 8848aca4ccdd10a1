/*
 * Checks a single unit without a battle around it: knock-back, the attack timer, animation, timed
 * states and the limits on its factors and health. Most tests take a unit from walker(), change a
 * few fields and call update(), which applies one frame's worth of push, countdowns and animation.
 * Walking isn't part of update(), so a change in x there comes from knock-back or the field cap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/Character.h"
#include "battle_fixture.h"
#include "battlescreen/UnitDrawing.h"

namespace {
// The sign of speed is the walking direction: positive for allies, negative for enemies. Three
// frames of six updates each make an animation cycle of 18 updates.
Character walker(double speed) {
    Character c(1000, 300, 0);
    c.speed = speed;
    c.frameCount = 3;
    c.frameDelay = 6;
    c.hp = c.maxHp = 100;
    return c;
}

// Takes the unit by value, so the caller's copy isn't moved. Halves are exact in binary, which
// lets the steps be compared without a tolerance.
std::vector<double> pushSteps(Character c, int updates) {
    std::vector<double> steps;
    for (int i = 0; i < updates; ++i) {
        double before = c.x;
        c.update();
        steps.push_back(c.x - before);
    }
    return steps;
}
}  // namespace

TEST(BattleCharacter, KnockBackHalvesAgainstTheWalkingDirection) {
    Character ally = walker(2.0);
    ally.addKnockback(8);
    EXPECT_EQ(pushSteps(ally, 5), (std::vector<double>{-8, -4, -2, -1, -0.5}));
    Character enemy = walker(-1.0);
    enemy.addKnockback(8);
    EXPECT_EQ(pushSteps(enemy, 5), (std::vector<double>{8, 4, 2, 1, 0.5}));
}

// Speed 0 marks a unit that stays put, like the base: it is neither capped nor pushed, and its
// knock-back stays at 8 instead of halving.
TEST(BattleCharacter, FieldCapAppliesToMovingUnitsOnly) {
    Character enemy = walker(-1.0);
    enemy.x = 1995;
    enemy.addKnockback(20);
    enemy.update();
    EXPECT_EQ(enemy.x, 2000);
    Character walkedPast = walker(2.0);
    walkedPast.x = 2100;
    walkedPast.update();
    EXPECT_EQ(walkedPast.x, 2000);
    Character base = walker(0.0);
    base.x = 2100;
    base.addKnockback(8);
    base.update();
    EXPECT_EQ(base.x, 2100);
    EXPECT_EQ(base.knockback, 8);
}

TEST(BattleCharacter, AttackTickFiresOnEveryIntervalPlusOnethCall) {
    struct Case {
        int interval;
        std::vector<int> firing;  // 1-based calls that fire, among the first 63
    };
    for (const Case& c : {Case{20, {21, 42, 63}}, Case{0, {}}, Case{-1, {}}}) {
        Character unit;
        unit.attackInterval = c.interval;
        std::vector<int> fired;
        for (int call = 1; call <= 63; ++call)
            if (unit.attackReady()) fired.push_back(call);
        // Interval 0 fires on every call, so the 63 shots are counted and the row's empty list is
        // not used. A negative interval never fires, and there the empty list is the real
        // expectation.
        if (c.interval == 0)
            EXPECT_EQ(fired.size(), 63u);
        else
            EXPECT_EQ(fired, c.firing) << "interval " << c.interval;
    }
}

TEST(BattleCharacter, FrozenUnitKeepsItsFrameButRegeneratesIsPushedAndCountsDown) {
    Character c = walker(2.0);
    c.frameIndex = 1;
    c.freezeFrames = 10;
    c.regenFrames = 10;
    c.invincibleFrames = 10;
    c.hp = 50;
    c.addKnockback(4);
    // Seven updates at 2 health each bring 50 to 64 and leave 3 of the 10 frozen updates.
    for (int i = 0; i < 7; ++i) c.update();
    EXPECT_EQ(c.frameIndex, 1u);
    EXPECT_EQ(c.hp, 64);
    EXPECT_LT(c.x, 1000);
    EXPECT_EQ(c.freezeFrames, 3);
    EXPECT_EQ(c.invincibleFrames, 3);
    // Nine updates cover the 3 frozen ones left and the 6 that one animation frame takes.
    for (int i = 0; i < 9; ++i) c.update();  // thawed: frames advance every 6 updates
    EXPECT_EQ(c.frameIndex, 2u);
}

TEST(BattleCharacter, AnimationWrapsAfterTheLastFrame) {
    Character c = walker(2.0);
    std::vector<unsigned> shown;
    for (int i = 0; i < 24; ++i) {
        c.update();
        // The timer is back at 0 just after a frame change, so 24 updates record four changes.
        if (c.frameTimer == 0) shown.push_back(c.frameIndex);
    }
    EXPECT_EQ(shown, (std::vector<unsigned>{1, 2, 0, 1}));
}

TEST(BattleCharacter, InvincibilityDropsDamageUntilTheCountdownEnds) {
    Character c = walker(2.0);
    c.invincibleFrames = 1;
    c.takeDamage(5);
    EXPECT_EQ(c.hp, 100);
    // The countdown falls in update(), so the protection lasts until then however many hits come
    // first.
    c.update();
    c.takeDamage(5);
    EXPECT_EQ(c.hp, 95);
    c.takeDamage(95);
    EXPECT_TRUE(c.isDead());
}

TEST(BattleCharacter, FactorsAndHealingStayInsideTheirBounds) {
    Character c = walker(2.0);
    // 1.05 to the 15th is about 2.08, cut to 2. Below, 0.12 * 0.65 = 0.078 is raised to 0.1, while
    // the attack factor climbs to about 237 with no such cap.
    for (int i = 0; i < 15; ++i) c.multiplyPowerFactor(1.05);
    EXPECT_EQ(c.powerFactor, 2.0);
    c.damageTakenFactor = 0.12;
    c.multiplyDamageTaken(0.65);
    EXPECT_EQ(c.damageTakenFactor, 0.1);
    for (int i = 0; i < 30; ++i) c.multiplyAttackFactor(1.2);
    EXPECT_GT(c.attackFactor, 200);
    c.hp = 99;
    c.heal(5);
    EXPECT_EQ(c.hp, 100);
}

// Drawing needs the images BattleTest loads; the tests above work on bare units.
class BattleCharacterDraw : public BattleTest {};

TEST_F(BattleCharacterDraw, SpriteAndGaugeSitOnTheUnit) {
    headless().setRecording(true);
    struct Case {
        int maxHp;
        int gaugeLeft;
    };
    // The gauge starts left of the unit by half its maximum health, 30 for 60, but by no more than
    // 100, as for 400.
    for (const Case& k : {Case{400, 500 - 10 - 100}, Case{60, 500 - 10 - 30}}) {
        Character c(500.7, 300, 0);
        c.width = c.height = 64;
        c.maxHp = k.maxHp;
        c.hp = 25.9;
        headless().calls.clear();
        drawUnit(c, UnitPictures{}, 10.9);
        ASSERT_EQ(headless().calls.size(), 3u);
        const DrawCall& sprite = headless().calls[0];
        // Unit and camera lose their fractions separately: 500.7 - 32 gives 468 and 10.9 gives 10.
        // Subtracting first would give 457 instead of 458.
        EXPECT_EQ(sprite.x, 468 - 10);
        EXPECT_EQ(sprite.y, 268);
        const DrawCall& back = headless().calls[1];
        const DrawCall& fill = headless().calls[2];
        EXPECT_EQ(back.x, k.gaugeLeft);
        EXPECT_EQ(back.y, 210);
        EXPECT_EQ(back.srcW, k.maxHp);
        EXPECT_EQ(fill.x, k.gaugeLeft);
        EXPECT_EQ(fill.srcW, 25);
        EXPECT_FALSE(fill.transparent);
    }
}
