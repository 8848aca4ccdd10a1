// The battle's statistics, gathered from outside after every frame.
#include <gtest/gtest.h>

#include <numeric>

#include "PanelGreedyPlayer.h"
#include "battlescreen/StageScene.h"
#include "battle_fixture.h"
#include "replay/BattleStats.h"

namespace {
// Plays a stage with the greedy player (or none) until it is over or at most
// maxUpdates, watching it.
struct Watched {
    explicit Watched(int stage, bool greedy, int maxUpdates = 20000) : scene(savedSetup(stage)), stats(scene.battle) {
        PanelGreedyPlayer player;
        while (!scene.battle.isOver() && scene.battle.state.frameCount < maxUpdates) {
            scene.play(greedy ? player.commands(scene) : BattleCommands{});
            stats.afterFrame(scene.battle);
        }
    }
    StageScene scene;
    BattleStats stats;
};
}  // namespace

using BattleStatsTest = BattleTest;

TEST_F(BattleStatsTest, AGreedyBattleAddsUp) {
    Watched w(1, true, 900);
    const Battle& battle = w.scene.battle;
    const BattleStats& s = w.stats;
    EXPECT_EQ(s.updates, battle.state.frameCount);
    // Magic: one tenth per update; what was spent went on summons.
    EXPECT_EQ(s.magicEarned, s.updates);
    EXPECT_EQ(s.magicEarned - s.magicSpent, battle.state.magic - 100);
    int summons = 0;
    for (const AllyStats& ally : s.allies) summons += ally.summons;
    EXPECT_GT(summons, 3);
    EXPECT_GT(s.magicSpent, 0);
    // The greedy player starts with tavi, whose shots hit.
    EXPECT_GT(s.allies[0].summons, 0);
    EXPECT_GT(s.allies[0].damage, 0.0);
    int spawned = 0;
    for (const auto& [type, count] : battle.tally.enemiesSpawned) spawned += count;
    EXPECT_EQ(s.enemiesDefeated, spawned - static_cast<int>(battle.enemies.size()));
    EXPECT_GT(s.enemiesDefeated, 0);
    // A point at the start, then one per STATS_SAMPLE_UPDATES.
    ASSERT_EQ(s.samples.size(), static_cast<std::size_t>(1 + s.updates / STATS_SAMPLE_UPDATES));
    EXPECT_EQ(s.samples[0].update, 0);
    EXPECT_EQ(s.samples[0].magic, 100);
    for (std::size_t i = 1; i < s.samples.size(); ++i)
        EXPECT_EQ(s.samples[i].update, static_cast<int>(i) * STATS_SAMPLE_UPDATES) << i;
}

TEST_F(BattleStatsTest, AFallenHutIsAtZero) {
    Watched w(1, false);
    ASSERT_TRUE(w.scene.battle.isOver());
    ASSERT_FALSE(w.scene.battle.result().won);
    EXPECT_EQ(w.stats.hutLowest, 0.0);
    EXPECT_EQ(w.stats.samples.back().hutHp, 0.0);
    EXPECT_GT(w.stats.samples.front().hutHp, 0.0);
}

// Each hit is credited to the unit type that fired it, down to the hit
// points the target had; a skill's damage to its ally.
TEST_F(BattleStatsTest, DamageGoesToWhoDealtIt) {
    Battle s(savedSetup(1));
    BattleStats stats(s);
    addAlly(s, 200, 300, unit::TAVI);
    Character& target = addDummy(s, 300, 300, SIDE_ENEMY);
    target.hp = 50;
    for (int i = 0; i < 5000 && !s.enemies.empty(); ++i) {
        s.runUpdate();
        stats.afterFrame(s);
    }
    ASSERT_TRUE(s.enemies.empty()) << "the target stands";
    EXPECT_DOUBLE_EQ(stats.allies[0].damage, 50.0);
    for (int i = 1; i < ALLY_COUNT; ++i) EXPECT_EQ(stats.allies[i].damage, 0.0) << i;

    // Tavi's skill hits each enemy; only what an enemy had left counts.
    Battle t(savedSetup(1));
    addDummy(t, 900, 300, SIDE_ENEMY).hp = 1;
    addDummy(t, 950, 300, SIDE_ENEMY).hp = 1000;
    t.activateSkill(unit::TAVI);
    BattleStats skill(t);
    EXPECT_DOUBLE_EQ(skill.allies[0].damage, 1.0 + 3.0);
}
