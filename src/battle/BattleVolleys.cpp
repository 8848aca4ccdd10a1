/*
 * Turns a unit's attack into bullets, a heal or a boost. Battle::fireVolley picks the hook from
 * the unit's behaviour, or the plain aimed shot when it has none, and the hook calls back into the
 * battle with a position, a heading or reach, and a strength. The hooks here keep no state, so a
 * volley follows from the unit's fields at that moment.
 */
#include "battle/Battle.h"

#include <cmath>

#include "base/Easing.h"
#include "battle/Behaviours.h"
#include "battle/BulletIds.h"

// What the unit's kind fires, through the hook its type row names.
void Battle::fireVolley(Character& unit, double angle, int side) {
    // Read before the hook runs: a hook that calls units onto this side can move the list, so
    // `unit` must not be touched after the call.
    firingType = unit.type;
    (unit.behaviour ? unit.behaviour : PLAIN_BEHAVIOUR)->fire(*this, unit, angle, side);
    firingType = -1;
}

namespace {
double powerP(const Character& u) { return u.attack * u.attackFactor * u.powerFactor; }
double powerE(const Character& u) { return u.attack * u.attackFactor; }
}  // namespace

namespace hook {
void aimedBoosted(Battle& battle, Character& u, double angle, int side) {
    battle.spawnBullet(u.x, u.y, angle, powerP(u), u.bulletType, side);
}

// The whole ring, whatever the aim.
void ringOf32(Battle& battle, Character& u, double, int side) {
    for (int i = 0; i < 32; ++i) battle.spawnBullet(u.x, u.y, i * GAME_PI / 16, powerP(u), u.bulletType, side);
}

void healInReach(Battle& battle, Character& u, double, int) {
    battle.healAlliesInWindow(u.x, u.currentReach(), powerP(u));
}

// Passes the bare attack, so a booster's own factors do not scale the boost it gives.
void boostInReach(Battle& battle, Character& u, double, int) {
    battle.boostAlliesInWindow(u.x, u.currentReach(), u.attack);
}

void threeRows(Battle& battle, Character& u, double angle, int side) {
    const double f = u.attackFactor;
    for (int i = 0; i < 3; ++i) battle.spawnBullet(u.x, u.y, angle + (i - 1) * 0.3, f * 5, u.bulletType, side);
    // The rows behind start back along the aim: at angle 0 and x = 500 they leave from 460 and
    // 440.
    const double x40 = u.x - 40 * std::cos(angle), y40 = u.y - 40 * std::sin(angle);
    for (int i = 0; i < 5; ++i) battle.spawnBullet(x40, y40, angle + (i - 2) * 0.2, f * 3, u.bulletType, side);
    const double x60 = u.x - 60 * std::cos(angle), y60 = u.y - 60 * std::sin(angle);
    for (int i = 0; i < 7; ++i) battle.spawnBullet(x60, y60, angle + (i - 3) * 0.1, f * 3, u.bulletType, side);
}

void fanDownward(Battle& battle, Character& u, double angle, int side) {
    const double x60 = u.x - 60 * std::cos(angle), y60 = u.y - 60 * std::sin(angle);
    // y grows downward, so GAME_PI / 2 is straight down; the aim only shifts the starting point.
    for (int i = 0; i < 7; ++i) battle.spawnBullet(x60, y60, GAME_PI / 2 + (i - 3) * 0.2, u.attack, u.bulletType, side);
}

void fairyRing(Battle& battle, Character& u, double, int side) {
    for (int i = 0; i < 20; ++i) battle.spawnBullet(u.x, u.y, 2 * i * GAME_PI / 20, u.attack, shot::PURPLE, side);
}

void aimed(Battle& battle, Character& u, double angle, int side) {
    battle.spawnBullet(u.x, u.y, angle, powerE(u), u.bulletType, side);
}
}  // namespace hook
