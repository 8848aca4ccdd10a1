#include "battle/Battle.h"

#include <algorithm>
#include <cmath>

#include "battle/Behaviours.h"
#include "battle/CharacterIds.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"

namespace {
constexpr double ENEMY_STOP_X = 300.0;  // enemies walk no further left
constexpr double BACK_AWAY_SLOWDOWN = 1.5;
}  // namespace

// Allies shoot at the left-most enemy; then enemies shoot at the ally nearest
// x = 1024. Nothing ticks unless both sides have units. Units are reached by
// their place, over those there when the pass began: a behaviour may call units
// onto the field, which moves its list, and they act from the next update.
void Battle::resolveBehaviour() {
    if (allies.empty() || enemies.empty()) return;
    const Character frontEnemy = nearestTo(0, SIDE_ENEMY);
    for (std::size_t i = 0, n = allies.size(); i < n; ++i) actOnTarget(allies, i, frontEnemy, SIDE_ALLY);
    const Character enemyTarget = nearestTo(VIEW_WIDTH, SIDE_ALLY);
    const Character* theHut = hut();
    for (std::size_t i = 0, n = enemies.size(); i < n; ++i) {
        const bool flies = enemies[i].behaviour && enemies[i].behaviour->flies && theHut;
        actOnTarget(enemies, i, flies ? *theHut : enemyTarget, SIDE_ENEMY);
    }
}

// A frozen unit's tick does not advance, nor a chilled one's every other update;
// a tick spent out of reach fires nothing. A hasted unit gets a second tick.
void Battle::actOnTarget(std::vector<Character>& list, std::size_t at, const Character& target, int side) {
    auto unit = [&]() -> Character& { return list[at]; };
    if (unit().tickHeldByChill()) return;
    auto inReach = [&] { return unit().currentReach() >= std::fabs(target.x - unit().x); };
    auto aim = [&] { return std::atan2(target.y - unit().y, target.x - unit().x); };
    if (!unit().isFrozen() && unit().attackReady() && inReach()) fireVolley(unit(), aim(), side);
    if (unit().isHasted() && !unit().isFrozen() && unit().attackReady() && inReach()) fireVolley(unit(), aim(), side);
}

// Allies advance until the front enemy is in reach and back away inside half
// their reach, but not behind the base; enemies walk on to the stop line whatever stands in front.
void Battle::moveCharacters() {
    if (enemies.empty()) {
        for (Character& ally : allies)
            if (!ally.isFrozen()) ally.move();
    } else {
        const double fx = nearestTo(0, SIDE_ENEMY).x;
        for (Character& ally : allies) {
            if (ally.isFrozen()) continue;
            const double ax = ally.x;
            const int reach = ally.currentReach();
            if (fx > ax + reach)
                ally.move();
            else if (ax + reach / 2 > fx)  // never behind the base, where its shots would leave the field
                ally.x = std::max(ax - ally.speed / BACK_AWAY_SLOWDOWN, std::min(ax, ally.backLimit));
        }
    }
    for (Character& enemy : enemies) {
        if (enemy.isFrozen()) continue;
        enemy.move();
        const double stop = enemy.behaviour && enemy.behaviour->flies ? FLYER_STOP_X : ENEMY_STOP_X;
        if (enemy.x < stop) enemy.x = stop;
    }
}

void Battle::healAlliesInWindow(double x, double reach, double amount) {
    for (int i : collectInWindow(x, reach, SIDE_ALLY)) {
        Character& ally = allies[static_cast<std::size_t>(i)];
        ally.heal(amount);
        addEffect(effects, ally.x, ally.y, fx::HEAL);
    }
}

int Battle::healEnemiesInWindow(double x, double reach, double amount, const Character* self) {
    int healed = 0;
    for (int i : collectInWindow(x, reach, SIDE_ENEMY)) {
        Character& enemy = enemies[static_cast<std::size_t>(i)];
        if (&enemy == self) continue;
        enemy.heal(amount);
        addEffect(effects, enemy.x, enemy.y, fx::HEAL);
        ++healed;
    }
    return healed;
}

void Battle::boostAlliesInWindow(double x, double reach, double k) {
    for (int i : collectInWindow(x, reach, SIDE_ALLY)) {
        Character& ally = allies[static_cast<std::size_t>(i)];
        ally.multiplyPowerFactor(k);
        addEffect(effects, ally.x, ally.y, fx::STRENGTH);
    }
}
