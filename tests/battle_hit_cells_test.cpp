// The bullet hits through the grid of cells give the battle every pair would:
// each bullet goes to the first unit, in list order, whose box holds it, and a
// unit takes its bullets in bullet order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "battle/HitBox.h"
#include "battle/HitCells.h"
#include "battle_fixture.h"

namespace {
struct Point {
    double x;
    double y;
};

// Spots crowded enough to share cells and to sit exactly on box edges.
double crowdedSpot(std::mt19937& draw, double centre, double spread) {
    switch (draw() % 4) {
    case 0:
        return centre;
    case 1:
        return centre + (draw() % 2 ? HIT_HALF_WIDTH : -HIT_HALF_HEIGHT);
    case 2:
        return centre + std::uniform_int_distribution<int>(-3, 3)(draw) * HIT_HALF_WIDTH / 2;
    default:
        return std::uniform_real_distribution<double>(centre - spread, centre + spread)(draw);
    }
}

// Every point in the box, brute force, as (index) set.
std::set<std::uint32_t> inBox(const std::vector<Point>& points, double x, double y) {
    std::set<std::uint32_t> found;
    for (std::uint32_t i = 0; i < points.size(); ++i)
        if (std::fabs(x - points[i].x) < HIT_HALF_WIDTH && std::fabs(y - points[i].y) < HIT_HALF_HEIGHT)
            found.insert(i);
    return found;
}
}  // namespace

TEST(HitCells, OffersEveryLivePointInTheBoxAndNoneUsedUp) {
    std::mt19937 draw(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<Point> points;
        const int count = 1 + static_cast<int>(draw() % 400);
        for (int i = 0; i < count; ++i) points.push_back({crowdedSpot(draw, 1000, 900), crowdedSpot(draw, 300, 400)});
        points.push_back({std::numeric_limits<double>::quiet_NaN(), 300});
        points.push_back({std::numeric_limits<double>::infinity(), 300});
        HitCells cells;
        ASSERT_TRUE(cells.build(points, HIT_HALF_WIDTH, HIT_HALF_HEIGHT));
        std::set<std::uint32_t> used;
        for (int q = 0; q < 60; ++q) {
            const double x = crowdedSpot(draw, 1000, 900);
            const double y = crowdedSpot(draw, 300, 400);
            std::set<std::uint32_t> offered;
            std::vector<std::uint32_t> slots;
            cells.forEachNear(x, y, [&](std::uint32_t slot) {
                const Point& p = points[cells.indexAt(slot)];
                if (std::fabs(x - p.x) < HIT_HALF_WIDTH && std::fabs(y - p.y) < HIT_HALF_HEIGHT) {
                    offered.insert(cells.indexAt(slot));
                    slots.push_back(slot);
                }
            });
            std::set<std::uint32_t> expected;
            for (std::uint32_t i : inBox(points, x, y))
                if (!used.count(i)) expected.insert(i);
            ASSERT_EQ(offered, expected) << "round " << round << " query at " << x << ", " << y;
            if (q % 2 == 0)
                for (std::uint32_t slot : slots) {
                    cells.useUp(slot);
                    used.insert(cells.indexAt(slot));
                }
        }
    }
}

TEST(HitCells, RefusesPointsTooFarOutForItsNumbers) {
    HitCells cells;
    EXPECT_FALSE(cells.build(std::vector<Point>{{0, 0}, {HitCells::REACH, 0}}, HIT_HALF_WIDTH, HIT_HALF_HEIGHT));
    EXPECT_FALSE(cells.build(std::vector<Point>{{0, -HitCells::REACH}}, HIT_HALF_WIDTH, HIT_HALF_HEIGHT));
    EXPECT_TRUE(cells.build(std::vector<Point>{{0, -HitCells::REACH / 2}}, HIT_HALF_WIDTH, HIT_HALF_HEIGHT));
}

namespace {
class BattleHitCells : public BattleTest {};

// The hits by the rule itself: in unit order, each unit takes every bullet not
// yet taken whose point is in its box, in bullet order. Returns, per unit, the
// bullets it takes, and the powers of the bullets left.
std::pair<std::vector<std::vector<std::size_t>>, std::vector<double>> hitsByTheRule(
    const std::vector<Character>& units, const std::vector<Bullet>& bullets) {
    std::vector<std::vector<std::size_t>> taken(units.size());
    std::vector<bool> gone(bullets.size(), false);
    for (std::size_t u = 0; u < units.size(); ++u)
        for (std::size_t b = 0; b < bullets.size(); ++b)
            if (!gone[b] && inHitBox(units[u], bullets[b])) {
                taken[u].push_back(b);
                gone[b] = true;
            }
    std::vector<double> left;
    for (std::size_t b = 0; b < bullets.size(); ++b)
        if (!gone[b]) left.push_back(bullets[b].power);
    return {taken, left};
}
}  // namespace

// Enough pairs that the pass goes through the cells; each bullet's power is its
// own number, so where it went and in which order can be read back from the hit
// points and the effects.
TEST_F(BattleHitCells, CrowdedFieldsGetTheHitsTheRuleGives) {
    struct Case {
        const char* name;
        int units;
        int bullets;
        double unitSpread;
        double far;  // one unit placed this far out (0: none)
    };
    const Case cases[] = {
        {"scattered", 60, 300, 900, 0},
        {"one heap", 60, 200, 0, 0},
        {"on box edges", 80, 400, 100, 0},
        {"a unit pushed far off the field", 60, 200, 300, 3.0e7},
    };
    std::mt19937 draw(11);
    for (const Case& c : cases) {
        ASSERT_GT(static_cast<std::size_t>(c.units * c.bullets), HitCells::FEW_PAIRS) << c.name;
        Battle battle(savedSetup(1));
        battle.allies.clear();
        for (int i = 0; i < c.units; ++i) {
            const double x = c.unitSpread == 0 ? 700 : crowdedSpot(draw, 700, c.unitSpread);
            Character& u = addDummy(battle, x, crowdedSpot(draw, 300, c.unitSpread / 3), SIDE_ALLY);
            u.hp = u.maxHp = 1.0e9;
        }
        if (c.far != 0) addDummy(battle, c.far, 300, SIDE_ALLY).hp = 1.0e9;
        for (int i = 0; i < c.bullets; ++i) {
            const double x = c.unitSpread == 0 ? 700 + (i % 3) * HIT_HALF_WIDTH / 2
                                               : crowdedSpot(draw, 700, c.unitSpread + HIT_HALF_WIDTH);
            battle.spawnBullet(x, crowdedSpot(draw, 300, c.unitSpread / 3 + HIT_HALF_HEIGHT), 0, 1.0 + i, 38,
                               SIDE_ENEMY);
        }
        if (c.far != 0) battle.spawnBullet(c.far + 10, 300, 0, 0.5, 38, SIDE_ENEMY);
        const auto [taken, left] = hitsByTheRule(battle.allies, battle.enemyBullets);
        const std::vector<Bullet> fired = battle.enemyBullets;
        std::vector<double> hpBefore;
        for (const Character& u : battle.allies) hpBefore.push_back(u.hp);
        battle.effects.clear();

        battle.resolveHits();

        // Each hit leaves its spark where the bullet was, so the sparks spell the
        // order of the hits.
        std::vector<std::pair<double, double>> sparks;
        for (std::size_t u = 0; u < battle.allies.size(); ++u) {
            double sum = 0;
            for (std::size_t b : taken[u]) {
                sum += fired[b].power;
                sparks.emplace_back(fired[b].x, fired[b].y);
            }
            EXPECT_DOUBLE_EQ(hpBefore[u] - battle.allies[u].hp, sum) << c.name << ", unit " << u;
        }
        std::vector<std::pair<double, double>> sparksNow;
        for (const Effect& e : battle.effects) sparksNow.emplace_back(e.x, e.y);
        EXPECT_EQ(sparksNow, sparks) << c.name;
        std::vector<double> leftNow;
        for (const Bullet& b : battle.enemyBullets) leftNow.push_back(b.power);
        EXPECT_EQ(leftNow, left) << c.name;
    }
}
