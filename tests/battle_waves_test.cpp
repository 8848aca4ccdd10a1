/*
 * Feeds clock values straight to a battle's wave script, with no other battle update between them,
 * and checks the units it adds to the enemies list. The tests build battles from saved setups,
 * then compare counts, types, positions and order. Units stay in the list from one clock value to
 * the next, so a test that wants one wave alone clears the list first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <iterator>
#include <utility>
#include <vector>

#include "assets/StageTable.h"
#include "battle_fixture.h"

namespace {
class BattleWaves : public BattleTest {
protected:
    // Runs a stage's script alone for clock values 1 to last.
    static void runScript(Battle& s, int last) {
        // Starts at 1 on each call, so a second call on the same battle feeds the early values
        // again and would double whatever they spawn.
        for (int t = 1; t <= last; ++t) s.runWaveScript(t);
    }
};
}  // namespace

// The first chapter's stages send what they always sent, by their files' names;
// every stage, a later one too, marks exactly one boss by its boss's clock.
TEST_F(BattleWaves, EveryStageSpawnsItsWholeScriptAndOneEssentialBoss) {
    struct Case {
        const char* file;
        std::size_t total;
        int boss;
    };
    const Case cases[] = {{"stage1", 20, unit::KEDAMA_BIG},
                          {"stage2", 31, unit::GORM},
                          {"stage3", 29, unit::VELK},
                          {"stage4", 168, unit::TRUDI},
                          {"stage5", 42, unit::HASK}};
    // Counts the rows that found their stage; a renamed stage file would otherwise skip its case
    // without failing.
    int known = 0;
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        const Stage& row = stageRow(stage);
        Battle s(savedSetup(stage));
        // A boss set later than 3000 still has its clock value run.
        runScript(s, std::max(3000, row.script.boss));
        std::vector<int> essential;
        for (const Character& e : s.enemies)
            if (e.essential) essential.push_back(e.type);
        // Stops the test on a wrong count, since essential[0] is read below.
        ASSERT_EQ(essential.size(), 1u) << row.file;
        EXPECT_TRUE(s.bossPresent) << row.file;
        for (const Case& c : cases) {
            if (std::string_view(c.file) != row.file) continue;
            ++known;
            EXPECT_EQ(s.enemies.size(), c.total) << row.file;
            EXPECT_EQ(essential[0], c.boss) << row.file;
        }
    }
    EXPECT_EQ(known, static_cast<int>(std::size(cases))) << "every first-chapter stage is in the table";
}

TEST_F(BattleWaves, StageOneStartsAt70AndItsBossIsNotTheLastUnit) {
    Battle s(savedSetup(1));
    runScript(s, 69);
    EXPECT_TRUE(s.enemies.empty());
    // Feeds 1 to 69 again; they added nothing the first time, so the one unit expected belongs to
    // 70.
    runScript(s, 70);
    ASSERT_EQ(s.enemies.size(), 1u);
    EXPECT_EQ(s.enemies[0].x, 1124);
    Battle full(savedSetup(1));
    runScript(full, 1200);
    EXPECT_EQ(full.enemies.size(), 20u);
    // The boss is the 18th of 20, so two units follow it.
    EXPECT_TRUE(full.enemies[17].essential);
    EXPECT_EQ(full.enemies.back().type, unit::KEDAMA1);
}

TEST_F(BattleWaves, RingAndCheckerboardPlaceTheirUnitsInOrder) {
    Battle s(savedSetup(5));
    s.runWaveScript(600);
    ASSERT_EQ(s.enemies.size(), 6u);
    EXPECT_EQ(s.enemies[0].x, 1124);
    EXPECT_EQ(s.enemies[0].y, 300);
    // The first five stand 72 degrees apart on a circle of radius 100 about (1024, 300): the
    // second is at 1024 + 30.9 and 300 + 95.1.
    EXPECT_NEAR(s.enemies[1].x, 1054.9, 0.05);
    EXPECT_NEAR(s.enemies[1].y, 395.1, 0.05);
    EXPECT_NEAR(s.enemies[3].x, 943.1, 0.05);
    EXPECT_NEAR(s.enemies[3].y, 241.2, 0.05);
    EXPECT_EQ(s.enemies[5].type, unit::MOB_FAIRY_3);
    s.enemies.clear();
    s.runWaveScript(1000);
    std::vector<std::pair<double, double>> placed;
    for (const Character& e : s.enemies) placed.emplace_back(e.x, e.y);
    // Columns 100 apart, the middle one shifted down by 100, then one unit apart from the pattern.
    // The order must match too.
    const std::vector<std::pair<double, double>> expected = {{1624, 200}, {1624, 400}, {1624, 600},
                                                             {1724, 300}, {1724, 500}, {1824, 200},
                                                             {1824, 400}, {1824, 600}, {1500, 100}};
    EXPECT_EQ(placed, expected);
}

TEST_F(BattleWaves, RandomHeightsStayInTheirRanges) {
    struct Case {
        int stage;
        int last;
        double low, high;
    };
    for (const Case& c : {Case{4, 499, 0, 549}, Case{2, 499, 200, 499}, Case{1, 499, 0, 499}}) {
        Battle s(savedSetup(c.stage));
        runScript(s, c.last);
        // With no units the loop below would pass without checking a height.
        ASSERT_FALSE(s.enemies.empty());
        for (const Character& e : s.enemies) {
            EXPECT_GE(e.y, c.low);
            EXPECT_LE(e.y, c.high);
            EXPECT_EQ(e.y, std::floor(e.y));
        }
    }
}

TEST_F(BattleWaves, OneSeedGivesOneBattle) {
    auto heights = [](unsigned seed) {
        Battle s(savedSetup(4, seed));
        for (int t = 1; t <= 1000; ++t) s.runWaveScript(t);
        std::vector<std::pair<int, double>> units;
        for (const Character& e : s.enemies) units.emplace_back(e.type, e.y);
        return units;
    };
    EXPECT_EQ(heights(7), heights(7));
    EXPECT_NE(heights(7), heights(8));
}
