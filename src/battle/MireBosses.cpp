#include <cmath>

#include "base/Easing.h"
#include "battle/Battle.h"
#include "battle/Behaviours.h"
#include "battle/BossPhases.h"
#include "battle/BulletIds.h"
#include "battle/CharacterTypes.h"

// The second chapter's bosses. Like the first's they fire on every update their
// target is in reach (interval 0), timed by the boss clock B = bossFrames; what
// they fire changes with their phase (BossPhases.h), each phase keeping what the
// one before fired and adding to it.

int phaseOfHealth(const Character& boss) {
    int phase = 0;
    for (int p = 1; p < BOSS_PHASES; ++p)
        if (boss.hp * BOSS_PHASES < static_cast<double>(boss.maxHp) * (BOSS_PHASES - p)) phase = p;
    return phase;
}

int enterPhase(Battle& battle, Character& boss) {
    const int reached = phaseOfHealth(boss);
    if (reached > boss.phase) {
        boss.phase = reached;
        battle.tell(BattleEventKind::BOSS_PHASE, boss.type, reached);
    }
    return boss.phase;
}

namespace {
double power(const Character& boss) { return boss.attack * boss.attackFactor; }

// n bullets spread evenly `apart` radians about the heading.
void fan(Battle& battle, const Character& boss, double heading, int n, double apart, double power, int kind) {
    for (int i = 0; i < n; ++i)
        battle.spawnBullet(boss.x, boss.y, heading + (i - (n - 1) / 2.0) * apart, power, kind, SIDE_ENEMY);
}

// n bullets all round, the first at `turn`.
void ring(Battle& battle, const Character& boss, double turn, int n, double power, int kind) {
    for (int i = 0; i < n; ++i) battle.spawnBullet(boss.x, boss.y, turn + 2 * GAME_PI * i / n, power, kind, SIDE_ENEMY);
}
}  // namespace

namespace hook {
// An icy maw: aimed fans over a drizzle of sleet, then a turning spiral of three
// arms, then rings and wider fans.
void sleetmaw(Battle& battle, Character& boss, double angle, int) {
    const int phase = enterPhase(battle, boss);
    const int b = battle.bossFrames;
    if (b % 30 == 0) fan(battle, boss, angle, phase == 2 ? 11 : 7, 0.13, power(boss), shot::CYAN);
    if (b % 4 == 0) {
        const double spray = battle.random.below(100) / 100.0 - 0.5;
        battle.spawnBullet(boss.x, boss.y, angle + spray, power(boss) * 0.5, shot::BLUE, SIDE_ENEMY);
    }
    if (phase >= 1 && b % 6 == 0)
        for (int k = 0; k < 3; ++k)
            battle.spawnBullet(boss.x, boss.y, b * 0.05 + k * 2 * GAME_PI / 3, power(boss) * 0.6, shot::BLUE,
                               SIDE_ENEMY);
    if (phase == 2 && b % 60 == 0) ring(battle, boss, b * 0.01, 24, power(boss), shot::GREEN);
}

// A thorny old root: walls of thorns along the ground, then heavy aimed thorns,
// then a rain of them from the sky and the walls come faster.
void bramble(Battle& battle, Character& boss, double angle, int) {
    constexpr int WALL = 9;
    constexpr double WALL_TOP = 160.0, WALL_STEP = 50.0;
    const int phase = enterPhase(battle, boss);
    const int b = battle.bossFrames;
    if (b % (phase == 2 ? 28 : 40) == 0)
        for (int i = 0; i < WALL; ++i)
            battle.spawnBullet(boss.x, WALL_TOP + i * WALL_STEP, GAME_PI, power(boss), shot::ORANGE_STEADY, SIDE_ENEMY);
    if (phase >= 1 && b % 20 == 10) fan(battle, boss, angle, 5, 0.1, power(boss) * 1.5, shot::RED_ACCELERATING);
    if (phase == 2 && b % 16 == 0)
        for (int i = 0; i < 12; ++i) {
            const double x = boss.x - 100 - battle.random.below(700);
            battle.spawnBullet(x, 0, GAME_PI / 2, power(boss) * 0.5, shot::YELLOW_BEAM, SIDE_ENEMY);
        }
}

// A marsh lantern: turning rings and a flicker of aimed sparks, then three
// spiral arms, then it calls its flyers over the line, a few at most, and its
// rings come fuller and faster.
void gloamwick(Battle& battle, Character& boss, double angle, int) {
    constexpr double CALLED_HIGH = 120.0;
    const int phase = enterPhase(battle, boss);
    const int b = battle.bossFrames;
    if (b % 20 == 5) fan(battle, boss, angle, 3, 0.08, power(boss), shot::PURPLE);
    if (b % (phase == 2 ? 30 : 45) == 0) ring(battle, boss, b / 60.0, phase == 2 ? 24 : 16, power(boss), shot::PURPLE);
    if (phase >= 1 && b % 4 == 0)
        for (int arm = 0; arm < 3; ++arm)
            battle.spawnBullet(boss.x, boss.y, b * 0.07 + arm * 2 * GAME_PI / 3, power(boss) * 0.5, shot::CYAN,
                               SIDE_ENEMY);
    const CharacterType* row = findUnitType(boss.type);
    if (phase == 2 && b % 240 == 0 && row && row->offspring >= 0 && boss.callsLeft > 0) {
        --boss.callsLeft;
        const double x = boss.x;  // before the call moves the list that holds the boss
        battle.spawn(x, CALLED_HIGH, row->offspring, SIDE_ENEMY);
        battle.tell(BattleEventKind::FOE_ACTED, unit::GLOAMWICK);
    }
}
}  // namespace hook
