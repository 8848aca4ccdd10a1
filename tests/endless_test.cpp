// The endless battle: its waves come from the seed alone, grow, and bring a
// boss every tenth wave; the battle goes on past a boss and ends with the hut;
// its replay names the setup and verifies like a stage's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "PanelGreedyPlayer.h"
#include "ReplayRun.h"
#include "battle/CharacterTypes.h"
#include "battle/WaveScripts.h"
#include "battle_fixture.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayVerify.h"
#include "replay/RulesHash.h"

namespace {
// Each wave's script by its hash, waves 1 to n.
std::vector<std::uint64_t> waveHashes(std::uint32_t seed, int n) {
    std::vector<std::uint64_t> out;
    for (int w = 1; w <= n; ++w) out.push_back(scriptHash(endless::makeWave(seed, w).script()));
    return out;
}

int unitsSent(const endless::Wave& wave) {
    Battle battle(BattleSetup{});
    battle.enemies.clear();
    for (int t = 0; t <= wave.lastGroupAt; ++t) runStageScript(battle, wave.script(), t);
    return static_cast<int>(battle.enemies.size());
}

bool contains(std::span<const int> list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

TEST(EndlessWaves, TheSameSeedGivesTheSameWavesAndAnotherSeedOthers) {
    EXPECT_EQ(waveHashes(7, 30), waveHashes(7, 30));
    const std::vector<std::uint64_t> a = waveHashes(7, 30), b = waveHashes(8, 30);
    int alike = 0;
    for (std::size_t i = 0; i < a.size(); ++i) alike += a[i] == b[i];
    EXPECT_LE(alike, 2) << "two seeds should give two different runs of waves";
    // A wave is made from the seed and its number alone, not from the waves before it.
    EXPECT_EQ(scriptHash(endless::makeWave(7, 25).script()), a[24]);
}

TEST(EndlessWaves, EveryTenthWaveBringsABossAndOnlyThose) {
    ASSERT_FALSE(endless::bossKinds().empty());
    for (int w = 1; w <= 4 * endless::BOSS_EVERY; ++w) {
        const endless::Wave wave = endless::makeWave(3, w);
        const bool bossWave = w % endless::BOSS_EVERY == 0;
        EXPECT_EQ(wave.boss >= 0, bossWave) << "wave " << w;
        int marked = 0;
        for (const stage_script::Step& step : wave.steps) marked += step.boss;
        EXPECT_EQ(marked, bossWave ? 1 : 0) << "wave " << w;
        if (bossWave) {
            EXPECT_TRUE(contains(endless::bossKinds(), wave.boss)) << "wave " << w;
        }
        // Every other kind is an enemy row no stage ends with.
        for (int kind : wave.kindsSent()) {
            ASSERT_NE(findUnitType(kind), nullptr);
            EXPECT_EQ(findUnitType(kind)->kind, UnitKind::ENEMY);
            if (kind != wave.boss) {
                EXPECT_TRUE(contains(endless::footKinds(), kind)) << "wave " << w;
            }
        }
    }
}

TEST(EndlessWaves, LaterWavesSendMoreAndStrongerKinds) {
    EXPECT_GT(unitsSent(endless::makeWave(5, 20)), 2 * unitsSent(endless::makeWave(5, 1)));
    EXPECT_LT(endless::kindsOpenAt(1), endless::kindsOpenAt(20));
    EXPECT_EQ(endless::kindsOpenAt(1000), static_cast<int>(endless::footKinds().size()));
    // The first wave draws only from the weakest kinds open to it.
    const auto open = endless::footKinds().first(endless::kindsOpenAt(1));
    for (int kind : endless::makeWave(5, 1).kindsSent()) EXPECT_TRUE(contains(open, kind));
}

class EndlessBattleTest : public BattleTest {
protected:
    static BattleSetup endlessSetup(std::uint32_t seed) {
        BattleSetup setup;
        setup.playEndless({seed, 2, 0});
        return setup;
    }
};

TEST_F(EndlessBattleTest, ABossThatFallsWinsNothingAndTheBattleGoesOn) {
    auto battle = std::make_unique<Battle>(endlessSetup(1));
    Character& boss = addEnemy(*battle, 1500, 400, endless::bossKinds()[0]);
    battle->markLastAsEssential(SIDE_ENEMY);
    boss.hp = 0;
    battle->frame({});
    EXPECT_FALSE(battle->state.won);
    EXPECT_FALSE(battle->bossPresent);
    EXPECT_FALSE(battle->isOver());

    // The same boss on a stage wins it.
    auto stage = std::make_unique<Battle>(BattleSetup{});
    addEnemy(*stage, 1500, 400, endless::bossKinds()[0]).hp = 0;
    stage->markLastAsEssential(SIDE_ENEMY);
    stage->frame({});
    EXPECT_TRUE(stage->state.won);
}

TEST_F(EndlessBattleTest, EnemiesOfALaterWaveAreStronger) {
    auto battle = std::make_unique<Battle>(endlessSetup(1));
    const double first = addEnemy(*battle, 1500, 300, endless::footKinds().back()).maxHp;
    // Nothing on the field past its last group: the next wave comes after the break.
    battle->enemies.clear();
    while (battle->endless.waveNumber() == 1) {
        battle->enemies.clear();
        battle->frame({});
    }
    EXPECT_GT(addEnemy(*battle, 1500, 300, endless::footKinds().back()).maxHp, first);
}

// A strong team on the greedy player's clicks holds to wave 20 and past; the
// replay of the whole battle names its seed and field and verifies.
TEST_F(EndlessBattleTest, AReplayToWaveTwentyVerifies) {
    BattleRunSetup setup;
    setup.stage = 3;
    setup.endlessSeed = 11;
    setup.levels.fill(20);
    setup.maxUpdates = 200000;
    PanelGreedyPlayer player(true);
    const RecordedBattle recorded = recordBattle(setup, &player);
    EXPECT_GE(recorded.outcome.wave, 20);
    EXPECT_EQ(recorded.outcome.result, "lost");

    Replay read;
    std::string error;
    ASSERT_TRUE(decodeReplay(encodeReplay(recorded.replay), read, error)) << error;
    ASSERT_TRUE(read.setup.endless());
    EXPECT_EQ(read.setup.endlessChoice(), (EndlessSetup{11, 3, 0}));
    EXPECT_EQ(read.stageFile, stageRow(3).file);
    const ReplayCheck check = verifyReplay(read);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;

    // Another seed's waves are another battle: the playback parts from the record.
    read.setup.endlessSeed = 12;
    read.rulesHash = rulesHashFor(read.setup);
    EXPECT_EQ(verifyReplay(read).status, ReplayCheck::DESYNC);
}
