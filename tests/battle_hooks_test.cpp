// Behaviours that need code are hooks a type row names (battle/Behaviours.h).
// These two are the tests' own, written where a new one goes, and shipped in no
// stage: a fuzzball that splits in two as it falls, and one that calls another
// onto the field instead of shooting.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Behaviours.h"
#include "battle/CharacterTypes.h"
#include "battle_fixture.h"

namespace {
constexpr double HALF_APART = 30.0;

// Two of its kind where it fell, each with half its hit points; made by their
// own row, they do not split again.
void splitInTwo(Battle& battle, const Character& fallen, int side) {
    for (double dx : {-HALF_APART, HALF_APART}) {
        battle.spawn(fallen.x + dx, fallen.y, fallen.type, side);
        Character& half = (side == SIDE_ALLY ? battle.allies : battle.enemies).back();
        half.maxHp = std::max(1, fallen.maxHp / 2);
        half.hp = half.maxHp;
    }
}

void summonBeside(Battle& battle, Character& unit, double, int side) {
    battle.spawn(unit.x + 60, unit.y, unit::KEDAMA1, side);
}

const Behaviour SPLITS_IN_TWO{"splits_in_two", PLAIN_BEHAVIOUR->fire, splitInTwo};
const Behaviour SUMMONS{"summons", summonBeside};

class BattleHooks : public BattleTest {
protected:
    Battle stage{savedSetup(1)};
};
}  // namespace

TEST_F(BattleHooks, AFallHookActsOnceTheDeadAreSweptAndItsHalvesStayWhole) {
    Character& splitter = addEnemy(stage, 1200, 450, unit::KEDAMA_BLACK);
    splitter.behaviour = &SPLITS_IN_TWO;
    const int maxHp = splitter.maxHp;
    addDummy(stage, 1500, 450, SIDE_ENEMY);
    stage.spawnBullet(1200, 450, 0, maxHp * 10.0, shot::ICE, SIDE_ALLY);
    stage.events.clear();

    stage.resolveHits();
    stage.removeDead();
    ASSERT_EQ(stage.enemies.size(), 3u);  // the dummy, then the halves in the order made
    for (std::size_t i : {1u, 2u}) {
        const Character& half = stage.enemies[i];
        EXPECT_EQ(half.type, unit::KEDAMA_BLACK);
        EXPECT_DOUBLE_EQ(half.x, 1200 + (i == 1 ? -HALF_APART : HALF_APART));
        EXPECT_EQ(half.maxHp, maxHp / 2);
        EXPECT_EQ(half.hp, maxHp / 2);
        EXPECT_EQ(half.behaviour, behaviourNamed(findUnitType(unit::KEDAMA_BLACK)->behaviour));
    }
    EXPECT_EQ(stage.tally.enemiesDefeated, 1);
    EXPECT_EQ(stage.tally.enemiesSpawned[unit::KEDAMA_BLACK], 3);
    EXPECT_EQ(std::count(stage.events.begin(), stage.events.end(), BattleEvent{BattleEventKind::ENEMY_DEFEATED}), 1);

    stage.enemies[1].hp = stage.enemies[2].hp = 0;
    stage.removeDead();
    EXPECT_EQ(stage.enemies.size(), 1u) << "the halves do not split again";
}

// In a whole frame the rules' own sweep calls the hook: the halves stand on
// the field when the frame ends.
TEST_F(BattleHooks, ASplitterKilledInAFrameLeavesItsHalvesThatFrame) {
    Character& splitter = addEnemy(stage, 1200, 450, unit::KEDAMA1);
    splitter.behaviour = &SPLITS_IN_TWO;
    splitter.hp = 0;
    stage.frame({});
    ASSERT_EQ(stage.enemies.size(), 2u);
    for (const Character& half : stage.enemies) EXPECT_EQ(half.maxHp, findUnitType(unit::KEDAMA1)->hp / 2);
}

// The caller's list grows while the pass goes over it (under the sanitizers a
// unit held across the call would be read after its list moved).
TEST_F(BattleHooks, AFireHookRunsOnTheTickInReachInsteadOfAShot) {
    Character& caller = addEnemy(stage, 700, 500, unit::KEDAMA1);
    caller.behaviour = &SUMMONS;
    caller.attackInterval = 0;
    caller.hasteFrames = 1;  // a second tick, after the list has moved
    stage.resolveBehaviour();
    ASSERT_EQ(stage.enemies.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(stage.enemies[i].type, unit::KEDAMA1);
        EXPECT_DOUBLE_EQ(stage.enemies[i].x, 760);
        EXPECT_EQ(stage.enemies[i].attackTimer, 0) << "a unit called onto the field acts from the next update";
    }
    EXPECT_TRUE(stage.enemyBullets.empty());
    EXPECT_EQ(stage.tally.bulletsFired, 0);
}
