/*
 * Advances a unit's own state and applies damage, healing and factors to it. update() neither
 * walks nor attacks: move() and attackReady() are separate calls that do not check for freezing,
 * so that is left to the caller.
 */
#include "battle/Character.h"

#include <algorithm>
#include <cmath>

#include "battle/Chill.h"

namespace {
constexpr double FIELD_RIGHT_LIMIT = 2000.0;
constexpr double REGEN_PER_UPDATE = 2.0;

void countDown(int& frames) {
    if (frames > 0) --frames;
}
}  // namespace

void Character::update() {
    if (!isFrozen()) {
        ++frameTimer;
        if (frameTimer >= frameDelay) {
            frameTimer = 0;
            frameIndex = frameIndex + 1 >= frameCount ? 0 : frameIndex + 1;
        }
    }
    // A unit is pushed against its walking direction; the base never moves.
    if (speed != 0.0) {
        // With backLimit 90 and a push of 30, a unit at 100 stops at 90, while one already at 80
        // stays there.
        if (speed > 0.0)
            x = std::max(x - knockback, std::min(x, backLimit));
        else
            x += knockback;
        knockback /= 2;
        if (x > FIELD_RIGHT_LIMIT) x = FIELD_RIGHT_LIMIT;
    }
    // Heals before the countdown, so the last remaining frame still counts.
    if (regenFrames > 0) heal(REGEN_PER_UPDATE);
    countDown(invincibleFrames);
    countDown(freezeFrames);
    countDown(hasteFrames);
    countDown(regenFrames);
    countDown(chillFrames);
}

void Character::move() {
    const double pace = isChilled() ? speed * CHILLED_PACE : speed;
    x += std::cos(heading) * pace;
    y += std::sin(heading) * pace;
}

bool Character::tickHeldByChill() const { return chillFrames % CHILL_HELD_TICK == 1; }

bool Character::attackReady() {
    // With an interval of 2 the timer reads 0, 1, 2 and the third call fires; 0 fires on every
    // call.
    int t = attackTimer;
    attackTimer = t + 1;
    if (t != attackInterval) return false;
    attackTimer = 0;
    return true;
}

void Character::takeDamage(double amount) {
    if (invincibleFrames == 0) hp -= amount;
}

void Character::heal(double amount) {
    hp += amount;
    if (hp > maxHp) hp = maxHp;
}

void Character::multiplyPowerFactor(double k) {
    powerFactor *= k;
    if (powerFactor > 2.0) powerFactor = 2.0;
}

void Character::multiplyDamageTaken(double k) {
    damageTakenFactor *= k;
    if (damageTakenFactor < 0.1) damageTakenFactor = 0.1;
}
