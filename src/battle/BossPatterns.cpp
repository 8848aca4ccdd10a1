#include <cmath>

#include "base/Easing.h"
#include "battle/Battle.h"
#include "battle/Behaviours.h"
#include "battle/BulletIds.h"
#include "battle/CharacterIds.h"

// The four bosses fire on every update their target is in reach (interval 0);
// what they fire is timed by the boss clock B = bossFrames.

namespace {
// A beam pointing left that fans out further as p grows.
double beamHeading(RandomGenerator& random, int p) {
    const int r = random.below(p);
    return GAME_PI + r / 300.0 - p / 300.0 - 0.07;
}

double power(const Character& boss) { return boss.attack * boss.attackFactor; }

// Hask's rings draw each bullet's kind from the run cyan to slowing blue.
constexpr int RANDOM_KINDS = 9;
static_assert(shot::BLUE_SLOWING == shot::CYAN + RANDOM_KINDS - 1);
}  // namespace

namespace hook {
// A fan every 30 updates, each 5 % stronger; below 120 hit points two turning
// shots every 10.
void gorm(Battle& battle, Character& boss, double angle, int) {
    const int b = battle.bossFrames;
    if (b % 30 == 0) {
        for (int i = 0; i < 7; ++i)
            battle.spawnBullet(boss.x, boss.y, angle + (i - 3) * 0.7, power(boss), shot::RED, SIDE_ENEMY);
        boss.multiplyAttackFactor(1.05);
    }
    if (boss.hp < 120 && b % 10 == 0) {
        battle.spawnBullet(boss.x, boss.y, angle + b / 10.0, power(boss), shot::RED, SIDE_ENEMY);
        battle.spawnBullet(boss.x, boss.y, -angle + b / 7.0, power(boss), shot::RED, SIDE_ENEMY);
    }
}

// A widening beam in every cycle of 300 updates.
void velk(Battle& battle, Character& boss, double, int) {
    const int p = battle.bossFrames % 300;
    int count = 0;
    if (p > 30 && p < 100) count = 5;
    if (p > 100 && p < 120) count = 25;
    for (int i = 0; i < count; ++i)
        battle.spawnBullet(boss.x, boss.y, beamHeading(battle.random, p), power(boss), shot::YELLOW_BEAM, SIDE_ENEMY);
}

// An opening beam once, then cycles of 200: a turning ring of five emitters,
// three rings of 60 random kinds, and 20 % more strength.
void hask(Battle& battle, Character& boss, double angle, int) {
    const int b = battle.bossFrames;
    if (b < 200) {
        int count = 0;
        double strength = 0.0;
        if (b > 30 && b < 100) {
            count = 10;
            strength = 1.5;
        }
        if (b > 100 && b < 120) {
            count = 45;
            strength = 1.0;
        }
        for (int i = 0; i < count; ++i)
            battle.spawnBullet(boss.x, boss.y, beamHeading(battle.random, b), boss.attackFactor * strength,
                               shot::PINK_BEAM, SIDE_ENEMY);
        return;
    }
    if (b == 200) return;
    const int q = b % 200;
    if (q % 9 == 0 && q < 100) {
        for (int j = 0; j < 5; ++j) {
            const double around = b / 100.0 + j * GAME_PI * 2 / 5;
            const double ex = boss.x + 170 * std::cos(around);
            const double ey = boss.y + 170 * std::sin(around);
            for (int k = 0; k < 5; ++k)
                battle.spawnBullet(ex, ey, 2 * k * GAME_PI / 5 + angle, power(boss), shot::CYAN, SIDE_ENEMY);
        }
    }
    if (q == 110 || q == 120 || q == 130) {
        for (int i = 0; i < 60; ++i) {
            const int kind = shot::CYAN + battle.random.below(RANDOM_KINDS);
            battle.spawnBullet(boss.x, boss.y, 2 * i * GAME_PI / 60, boss.attackFactor * 20, kind, SIDE_ENEMY);
        }
    }
    if (q == 180) boss.multiplyAttackFactor(1.2);
}

// Rain from the top edge every 21 updates, and three scattered rings per 200.
void trudi(Battle& battle, Character& boss, double angle, int) {
    const int b = battle.bossFrames;
    if (b % 21 == 0) {
        for (int i = 0; i < 30; ++i) {
            const double x = boss.x - 100 - battle.random.below(400);
            battle.spawnBullet(x, 0, GAME_PI / 2, boss.attack, shot::YELLOW_BEAM, SIDE_ENEMY);
        }
    }
    const int phase = b % 200;
    if (phase == 41 || phase == 50 || phase == 60) {
        for (int i = 0; i < 7; ++i) {
            const double heading = i * GAME_PI * 2 / 7 + angle + battle.random.below(1000) / 333.0;
            const double x = boss.x - 100 - battle.random.below(400);
            battle.spawnBullet(x, 0, heading, boss.attack, shot::ORANGE, SIDE_ENEMY);
        }
    }
}
}  // namespace hook
