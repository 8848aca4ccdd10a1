// The second chapter's kinds, each played from a small stage of its own (read by
// the game's stage reader, so the reader knows its name), and its bosses' phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Easing.h"
#include "battle/Behaviours.h"
#include "battle/BossPhases.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterTypes.h"
#include "battle/PlayerStage.h"
#include "PanelGreedyPlayer.h"
#include "ReplayRun.h"
#include "battle_fixture.h"
#include "replay/ReplayVerify.h"

namespace {
const CharacterType& row(int type) { return *findUnitType(type); }

int count(const BattleEvents& events, BattleEventKind kind) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [kind](const BattleEvent& e) { return e.kind == kind; }));
}

int enemiesOf(const Battle& battle, int type) {
    return static_cast<int>(std::count_if(battle.enemies.begin(), battle.enemies.end(),
                                          [type](const Character& c) { return c.type == type; }));
}

class BattleFoes : public BattleTest {
protected:
    // A battle of a stage whose first update sends `firstWave`; its boss comes
    // long after any test ends.
    Battle stageBattle(const std::string& firstWave) {
        const std::string text = "name \"Fixture\"\nbackground stage2\nmusic stage2\nboss-music stage2_boss\n" +
                                 (firstWave.empty() ? "" : "at 1\n" + firstWave) +
                                 "at 9000\n  spawn gorm 2048 400 boss\n";
        std::string error;
        BattleSetup setup = savedSetup(1);
        setup.playerStage = PlayerStage::read(text, "fixture.stage", error);
        EXPECT_TRUE(setup.playerStage) << error;
        Battle battle(setup);
        battle.frame({});  // the first update sends the wave
        return battle;
    }

    // Runs the attack pass until the unit at `at` among the enemies acts once more.
    static void untilItActs(Battle& battle, std::size_t at) {
        const int interval = battle.enemies[at].attackInterval;
        for (int i = 0; i <= interval; ++i) battle.resolveBehaviour();
    }
};
}  // namespace

// Every new kind is a name a stage file can use, and enters the field as its row says.
TEST_F(BattleFoes, StageFilesNameEveryNewKind) {
    for (const CharacterType& t : CHARACTER_TYPES) {
        if (t.chapter == 1 || t.kind != UnitKind::ENEMY) continue;
        SCOPED_TRACE(t.name);
        Battle battle = stageBattle(std::string("  spawn ") + t.name + " 1500 400\n");
        ASSERT_EQ(battle.enemies.size(), 1u);
        EXPECT_EQ(battle.enemies[0].type, t.id);
        EXPECT_EQ(battle.enemies[0].behaviour, behaviourNamed(t.behaviour));
    }
}

// A mender heals the others of its side in its reach, not itself and not those
// beyond, and only while an ally is in its reach.
TEST_F(BattleFoes, AMenderHealsTheOthersInItsReach) {
    const int reach = row(unit::MENDER).reach;
    Battle battle = stageBattle("  spawn mender 1400 400\n  spawn kedama_black 1450 400\n");
    Character& far = addEnemy(battle, 1400 + reach + 10, 400, unit::KEDAMA_BLACK);
    far.hp = 1;
    battle.enemies[0].hp = battle.enemies[1].hp = 1;

    untilItActs(battle, 0);
    EXPECT_EQ(battle.enemies[1].hp, 1) << "no ally in its reach: it keeps its pulse";

    addDummy(battle, 1400 - reach + 10, 400, SIDE_ALLY);
    battle.events.clear();
    untilItActs(battle, 0);
    EXPECT_DOUBLE_EQ(battle.enemies[1].hp, 1 + row(unit::MENDER).attack);
    EXPECT_EQ(battle.enemies[0].hp, 1) << "it mends the others, never itself";
    EXPECT_EQ(battle.enemies[2].hp, 1) << "beyond its reach";
    EXPECT_EQ(count(battle.events, BattleEventKind::FOE_ACTED), 1);
    EXPECT_TRUE(battle.enemyBullets.empty()) << "it fires nothing";
}

// A splitter falls into its halves, made by their own row; they fall for good.
TEST_F(BattleFoes, ASplitterSplitsAndItsHalvesDieForGood) {
    Battle battle = stageBattle("  spawn splitter 1500 400\n");
    const int halves = row(unit::SPLITTER).offspringCount;
    ASSERT_GE(halves, 2);
    battle.enemies[0].hp = 0;
    battle.removeDead();
    ASSERT_EQ(enemiesOf(battle, unit::SPLITLING), halves);
    ASSERT_EQ(battle.enemies.size(), static_cast<std::size_t>(halves));
    for (const Character& half : battle.enemies) {
        EXPECT_EQ(half.maxHp, row(unit::SPLITLING).hp);
        EXPECT_NEAR(half.x, 1500, 100);
    }
    EXPECT_LT(battle.enemies[0].x, battle.enemies[1].x) << "side by side, not on one spot";
    EXPECT_EQ(count(battle.events, BattleEventKind::FOE_ACTED), 1);

    for (Character& half : battle.enemies) half.hp = 0;
    battle.removeDead();
    EXPECT_TRUE(battle.enemies.empty());
    EXPECT_EQ(battle.tally.enemiesDefeated, 1 + halves);
}

// The shield takes the bullets that fly at its face until its own hit points
// are spent, unpushed; bullets from above or behind pass it by.
TEST_F(BattleFoes, AShieldStopsFrontBulletsUntilSpentAndNoOthers) {
    struct Case {
        const char* from;
        double heading;
        bool stopped;
    };
    const Case cases[] = {
        {"the front", 0.0, true},
        {"the front, aimed upward", -0.6, true},
        {"above", GAME_PI / 2, false},
        {"behind", GAME_PI, false},
    };
    const double shield = row(unit::SHIELD_BEARER).shield;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Battle battle = stageBattle("  spawn shield_bearer 1500 400\n");
        Character& bearer = battle.enemies[0];
        const double hp = bearer.hp;
        battle.spawnBullet(1500, 400, c.heading, 1.0, shot::ICE, SIDE_ALLY);
        battle.resolveHits();
        EXPECT_DOUBLE_EQ(bearer.hp, c.stopped ? hp : hp - 1);
        EXPECT_DOUBLE_EQ(bearer.shield, c.stopped ? shield - 1 : shield);
        EXPECT_EQ(bearer.knockback, c.stopped ? 0.0 : bulletKind(shot::ICE)->push);
        EXPECT_TRUE(battle.allyBullets.empty()) << "used up either way";
    }

    Battle battle = stageBattle("  spawn shield_bearer 1500 400\n");
    Character& bearer = battle.enemies[0];
    const double hp = bearer.hp;
    battle.events.clear();
    battle.spawnBullet(1500, 400, 0.0, shield, shot::ICE, SIDE_ALLY);  // the shield's last
    battle.spawnBullet(1500, 400, 0.0, 1.0, shot::ICE, SIDE_ALLY);     // through, once broken
    battle.resolveHits();
    EXPECT_DOUBLE_EQ(bearer.hp, hp - 1);
    EXPECT_EQ(count(battle.events, BattleEventKind::SHIELD_BROKEN), 1);
    EXPECT_EQ(count(battle.events, BattleEventKind::SHIELD_BLOCKED), 0);
}

// A flyer passes over the enemies' stop line, ignores the allies in the field
// and strikes the hut.
TEST_F(BattleFoes, AFlyerIgnoresTheLineAndHitsTheHut) {
    Battle battle = stageBattle("  spawn flyer 900 200\n");
    Character& guard = addDummy(battle, 700, 450, SIDE_ALLY);
    guard.attackInterval = -1;
    const double guardHp = guard.hp;
    const double hutHp = battle.hut()->hp;
    for (int i = 0; i < 1200 && battle.hut()->hp == hutHp; ++i) battle.frame({});
    ASSERT_EQ(enemiesOf(battle, unit::FLYER), 1);
    EXPECT_LT(battle.hut()->hp, hutHp);
    EXPECT_EQ(battle.allies[1].hp, guardHp) << "it aims at the hut alone";
    EXPECT_LT(battle.enemies[0].x, 300) << "past the line where the others stop";
    EXPECT_GE(battle.enemies[0].x, Battle::FLYER_STOP_X);
}

// The line holds under a flyer: an ally neither backs away from it nor falls
// silent when it cannot reach it (it keeps to the front on the ground), and an
// ally that reaches it shoots it.
TEST_F(BattleFoes, TheLineHoldsUnderAFlyerAndWhoReachesItShootsIt) {
    Battle battle = stageBattle("  spawn kedama_black 1100 450\n");
    addEnemy(battle, 150, 200, unit::FLYER);
    const int tavi = ALLIES[0].type;
    Character& forward = addAlly(battle, 900, 450, tavi);
    ASSERT_LE(battle.enemies[0].x - 900, forward.currentReach()) << "the ground front in its reach";
    ASSERT_GT(900 + forward.currentReach() / 2, 150.0) << "a flyer it would back away from";
    addAlly(battle, 300, 450, tavi);  // reaches the flyer
    battle.moveCharacters();
    EXPECT_DOUBLE_EQ(battle.allies[1].x, 900);

    for (int i = 0; i <= findUnitType(tavi)->interval; ++i) battle.resolveBehaviour();
    ASSERT_EQ(battle.allyBullets.size(), 2u);
    for (const Bullet& b : battle.allyBullets) {
        SCOPED_TRACE(b.x);
        EXPECT_EQ(std::cos(b.heading) > 0, b.x == 900) << "the forward one at the ground, the other back at the flyer";
    }
}

// A caller calls one little one on each tick in reach, and no more than its row allows.
TEST_F(BattleFoes, ACallersSummonsAreBounded) {
    const CharacterType& caller = row(unit::CALLER);
    Battle battle = stageBattle("  spawn caller 1200 400\n");
    addDummy(battle, 1200 - caller.reach + 10, 400, SIDE_ALLY);
    untilItActs(battle, 0);
    EXPECT_EQ(enemiesOf(battle, caller.offspring), 1);
    for (int i = 0; i < caller.offspringCount + 3; ++i) untilItActs(battle, 0);
    EXPECT_EQ(enemiesOf(battle, caller.offspring), caller.offspringCount);
    EXPECT_EQ(battle.enemies[0].callsLeft, 0);
    EXPECT_EQ(battle.tally.enemiesSpawned[caller.offspring], caller.offspringCount);
}

// A rusher strikes once, with the bullet of its row, and is used up by it:
// gone from the field, not counted as defeated.
TEST_F(BattleFoes, ARusherIsSpentOnItsHit) {
    Battle battle = stageBattle("  spawn rusher 1000 450\n");
    Character& target = addDummy(battle, 1000 - row(unit::RUSHER).reach + 5, 450, SIDE_ALLY);
    const double hp = target.hp;
    battle.resolveBehaviour();
    ASSERT_EQ(battle.enemyBullets.size(), 1u);
    EXPECT_EQ(battle.enemyBullets[0].type, row(unit::RUSHER).bulletType);
    EXPECT_TRUE(battle.enemies[0].spent);
    battle.resolveBehaviour();
    EXPECT_EQ(battle.enemyBullets.size(), 1u) << "one blow only";
    for (int i = 0; i < 30 && battle.allies[1].hp == hp; ++i) battle.frame({});
    EXPECT_LT(battle.allies[1].hp, hp);
    EXPECT_EQ(enemiesOf(battle, unit::RUSHER), 0);
    EXPECT_EQ(battle.tally.enemiesDefeated, 0);
}

// Each boss is named as it walks in, enters a phase at each third of its
// health (told once, kept when mended) and fires more in each phase.
TEST_F(BattleFoes, EachBossChangesPhaseAtItsThresholdsOnce) {
    for (int type : {unit::SLEETMAW, unit::BRAMBLE, unit::GLOAMWICK}) {
        SCOPED_TRACE(row(type).name);
        Battle battle = stageBattle("");
        battle.spawn(1500, 400, type, SIDE_ENEMY);
        battle.events.clear();
        battle.markLastAsEssential(SIDE_ENEMY);
        EXPECT_EQ(battle.events.front(), (BattleEvent{BattleEventKind::BOSS_ARRIVED, type}));
        addDummy(battle, 1000, 450, SIDE_ALLY);
        const std::size_t at = battle.enemies.size() - 1;  // a called flyer comes after it
        const double full = battle.enemies[at].maxHp;

        struct Step {
            double share;  // of its health
            int phase, told;
        };
        const Step steps[] = {{1.0, 0, 0},  {0.67, 0, 0}, {0.66, 1, 1}, {0.5, 1, 0},
                              {0.34, 1, 0}, {0.33, 2, 1}, {1.0, 2, 0}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.share);
            battle.enemies[at].hp = full * s.share;
            battle.events.clear();
            battle.resolveBehaviour();
            EXPECT_EQ(battle.enemies[at].phase, s.phase);
            EXPECT_EQ(count(battle.events, BattleEventKind::BOSS_PHASE), s.told);
        }
    }
}

TEST_F(BattleFoes, EachBossFiresMoreInEachPhase) {
    constexpr int CYCLE = 720;  // a whole round of every pattern's clock
    for (int type : {unit::SLEETMAW, unit::BRAMBLE, unit::GLOAMWICK}) {
        SCOPED_TRACE(row(type).name);
        long fired[BOSS_PHASES]{};
        for (int phase = 0; phase < BOSS_PHASES; ++phase) {
            Battle battle = stageBattle("");
            Character& boss = addEnemy(battle, 1500, 400, type);
            boss.phase = phase;
            boss.hp = boss.maxHp * (BOSS_PHASES - phase - 0.5) / BOSS_PHASES;
            for (battle.bossFrames = 0; battle.bossFrames < CYCLE; ++battle.bossFrames)
                battle.fireVolley(battle.enemies[0], GAME_PI, SIDE_ENEMY);
            fired[phase] = battle.tally.bulletsFired;
        }
        EXPECT_GT(fired[0], 0);
        EXPECT_GT(fired[1], fired[0]);
        EXPECT_GT(fired[2], fired[1]);
    }
}

// A battle of every new kind and boss plays again the same from its replay,
// the kinds they call onto the field included.
TEST_F(BattleFoes, ABattleOfTheNewKindsVerifiesFromItsReplay) {
    const std::string text =
        "name \"Mire\"\nbackground stage2\nmusic stage2\nboss-music stage2_boss\n"
        "every 90 before 900\n  spawn mender|splitter|shield_bearer|flyer|caller|rusher 1300 150..500\n"
        "at 300\n  spawn sleetmaw 1500 300\n  spawn bramble 1600 450\n"
        "at 600\n  spawn gloamwick 2048 400 boss\n";
    std::string error;
    BattleRunSetup setup;
    setup.stage = 0;
    setup.difficulty = 1;
    setup.maxUpdates = 3000;
    setup.playerStage = PlayerStage::read(text, "mire.stage", error);
    ASSERT_TRUE(setup.playerStage) << error;
    PanelGreedyPlayer player;
    const Replay recorded = recordBattle(setup, &player).replay;
    const ReplayCheck check = verifyReplay(recorded);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;
}
