// The second chapter's two allies: the guard takes the hits meant for the
// allies close behind her, the frost-caller chills the enemies in her reach
// (half their pace, every other attack tick; a chill never adds up), and both
// skills in their two versions.
#include "base/FindRow.h"
#include "battle/Chill.h"
#include "battle/GuardCover.h"
#include "battle/HitBox.h"
#include "battle/MakeUnit.h"
#include "battlescreen/UnitDrawing.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
using GuardFrostTest = BattleTest;

constexpr double GUARD_X = 900;
constexpr double POWER = 10;

Character& standing(Battle& s, double x, int type) {
    Character& c = s.allies.emplace_back(makeUnit(x, 500, type, 1, 0));
    c.speed = 0;
    return c;
}

// One enemy bullet right on the unit.
void shootAt(Battle& s, const Character& unit) {
    s.spawnBullet(unit.x, unit.y, 0, POWER, shot::RED, SIDE_ENEMY);
    s.enemyBullets.back().push = 3;
}
}  // namespace

// Who a bullet on an ally lands on, by where the ally stands from the guard.
TEST_F(GuardFrostTest, TheGuardTakesTheHitsOfTheAlliesCloseBehindHer) {
    struct Case {
        const char* what;
        double allyX;    // from the guard
        bool guardFell;  // her hit points are 0: fallen this update
        bool guardTakesIt;
    };
    // clang-format off
    const Case cases[] = {
        {"close behind",          -GUARD_COVER / 2,    false, true},
        {"at the cover's end",    -GUARD_COVER,        false, true},
        {"past the cover",        -GUARD_COVER - 1,    false, false},
        {"in front of her",       2 * HIT_HALF_WIDTH,  false, false},
        {"behind a fallen guard", -GUARD_COVER / 2,    true,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle s(BattleSetup{});
        Character& guard = standing(s, GUARD_X, unit::MORRO);
        if (c.guardFell) guard.hp = 0;
        standing(s, GUARD_X + c.allyX, unit::TAVI);
        const double guardBefore = s.allies[1].hp, allyBefore = s.allies[2].hp;
        shootAt(s, s.allies[2]);
        s.resolveHits();
        EXPECT_TRUE(s.enemyBullets.empty()) << "the bullet is used up either way";
        const Character &g = s.allies[1], &a = s.allies[2];
        EXPECT_DOUBLE_EQ(g.hp, c.guardTakesIt ? guardBefore - POWER : guardBefore);
        EXPECT_DOUBLE_EQ(a.hp, c.guardTakesIt ? allyBefore : allyBefore - POWER);
        EXPECT_DOUBLE_EQ(g.knockback, c.guardTakesIt ? 3 : 0) << "the push goes with the hit";
        EXPECT_DOUBLE_EQ(a.knockback, c.guardTakesIt ? 0 : 3);
    }
}

// A guard takes her own hits, even with another guard in front; of two guards
// that cover an ally the first in the list takes its hits, not the nearest; the
// base is covered like any ally.
TEST_F(GuardFrostTest, TwoGuardsAndTheBase) {
    Battle s(BattleSetup{});
    const double baseX = s.allies[0].x;
    standing(s, baseX + GUARD_COVER, unit::MORRO);      // covers the base, at the cover's end
    standing(s, baseX + GUARD_COVER / 2, unit::MORRO);  // covers it too, nearer
    const double baseHp = s.allies[0].hp, farHp = s.allies[1].hp, nearHp = s.allies[2].hp;
    shootAt(s, s.allies[0]);
    shootAt(s, s.allies[2]);
    s.resolveHits();
    EXPECT_DOUBLE_EQ(s.allies[0].hp, baseHp);
    EXPECT_DOUBLE_EQ(s.allies[1].hp, farHp - POWER) << "the base's hit went to the first guard of the list";
    EXPECT_DOUBLE_EQ(s.allies[2].hp, nearHp - POWER) << "the nearer guard took her own";
}

// The frost-caller's tick chills the enemies in her reach and no others; a
// chill lasts the longer of what is left and the new one.
TEST_F(GuardFrostTest, TheFrostCallersTickChillsWhatIsInReachWithoutAddingUp) {
    Battle s(BattleSetup{});
    Character& neva = standing(s, 400, unit::NEVA);
    const int reach = neva.currentReach();
    struct Case {
        double x;
        int before, after;
    };
    const Case cases[] = {
        {400.0 + reach - 1, 0, CHILL_TICK_UPDATES},
        {400.0 + reach + 1, 0, 0},
        {400.0 + reach / 2, CHILL_TICK_UPDATES / 2, CHILL_TICK_UPDATES},
        {400.0 + reach / 2, CHILL_TICK_UPDATES * 3, CHILL_TICK_UPDATES * 3},
    };
    for (const Case& c : cases) {
        Character& e = s.enemies.emplace_back(makeUnit(c.x, 500, unit::KEDAMA1, 1, 0));
        e.chillFrames = c.before;
    }
    const std::size_t bullets = s.allyBullets.size();
    s.fireVolley(s.allies[1], 0, SIDE_ALLY);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(s.enemies[i].chillFrames, cases[i].after) << i;
    EXPECT_EQ(s.allyBullets.size(), bullets + 1) << "and one shot at the target";
}

// A chilled enemy walks at the chilled pace and its tick is held one update in
// CHILL_HELD_TICK, so it fires that much less often; its chill runs out.
TEST_F(GuardFrostTest, AChilledEnemyWalksAndShootsSlower) {
    constexpr int UPDATES = 600;
    // How far it walked and how often it fired, always in reach of its target.
    auto play = [](int chill) {
        Battle s(BattleSetup{});
        standing(s, 700, unit::BASE).attackInterval = -1;
        Character& e = s.enemies.emplace_back(makeUnit(1300, 500, unit::KEDAMA1, 1, 0));
        e.chillFrames = chill;
        for (int i = 0; i < UPDATES; ++i) {
            s.updateAll(s.enemies);
            s.resolveBehaviour();
            s.moveCharacters();
        }
        return std::pair{1300 - s.enemies[0].x, static_cast<double>(s.enemyBullets.size())};
    };
    const auto [walked, shots] = play(0);
    const auto [chilledWalk, chilledShots] = play(10 * UPDATES);
    ASSERT_GT(shots, 10);
    EXPECT_NEAR(chilledWalk, walked * CHILLED_PACE, 1.0);
    EXPECT_NEAR(chilledShots, shots * (CHILL_HELD_TICK - 1) / CHILL_HELD_TICK, 1.0);
    const auto [halfWalk, halfShots] = play(UPDATES / 2);
    EXPECT_NEAR(halfWalk, walked * (1 + CHILLED_PACE) / 2, 1.0) << "the chill ran out halfway";
    EXPECT_GT(halfShots, chilledShots);
}

// Both skills at level 9 and 10, as the ally table gives their amounts; a
// second firing of the chill sets it again instead of adding.
TEST_F(GuardFrostTest, TheSkillsPushBackAndChillEveryEnemy) {
    for (int type : {unit::MORRO, unit::NEVA})
        for (int level : {SKILL_UPGRADE_LEVEL - 1, SKILL_UPGRADE_LEVEL}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " level " << level);
            SaveData save;
            setLevel(save, type, level);
            Battle s(savedSetup(save, 1));
            for (double x : {700.0, 1500.0}) {
                Character& e = s.enemies.emplace_back(makeUnit(x, 500, unit::KEDAMA1, 1, 0));
                e.hp = e.maxHp = 1000;
            }
            const SkillStep& step = allyOfType(type)->skill.amounts[level >= SKILL_UPGRADE_LEVEL ? 1 : 0];
            s.activateSkill(type);
            s.activateSkill(type);
            for (const Character& e : s.enemies) {
                EXPECT_DOUBLE_EQ(e.hp, 1000 - 2 * step.second);
                if (type == unit::MORRO) {
                    EXPECT_DOUBLE_EQ(e.knockback, 2 * step.first);
                    EXPECT_EQ(e.chillFrames, 0);
                } else {
                    EXPECT_EQ(e.chillFrames, static_cast<int>(step.first));
                    EXPECT_DOUBLE_EQ(e.knockback, 0);
                }
            }
            EXPECT_EQ(s.effects.back().id, allyOfType(type)->cutInEffect);
            EXPECT_EQ(s.effects.back().upgraded, level >= SKILL_UPGRADE_LEVEL);
        }
}

// The screen shows a chill: a pale frost over the unit's picture, only while it lasts.
TEST_F(GuardFrostTest, AChilledUnitIsDrawnFrosted) {
    UnitPictures pictures;
    auto frostDrawn = [&](int chill) {
        Character enemy = makeUnit(500, 450, unit::KEDAMA1, 1, 0);
        enemy.chillFrames = chill;
        headless().setRecording(true);
        headless().calls.clear();
        drawUnit(enemy, pictures, 100);
        headless().setRecording(false);
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::ELLIPSE && c.filled && c.x == 400 && c.y == 450) return true;
        return false;
    };
    EXPECT_TRUE(frostDrawn(CHILL_TICK_UPDATES));
    EXPECT_FALSE(frostDrawn(0));
}
