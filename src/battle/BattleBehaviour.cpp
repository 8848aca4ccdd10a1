#include "battle/Battle.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/Behaviours.h"
#include "battle/CharacterIds.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"

namespace {
constexpr double ENEMY_STOP_X = 300.0;  // enemies walk no further left
constexpr double BACK_AWAY_SLOWDOWN = 1.5;

bool flies(const Character& unit) { return unit.behaviour && unit.behaviour->flies; }

// The enemy on the ground nearest the left end (the first on a tie), or null:
// the line holds against it, a flyer passing over the line moves no one.
const Character* frontOnTheGround(const std::vector<Character>& enemies) {
    const Character* front = nullptr;
    for (const Character& enemy : enemies)
        if (!flies(enemy) && (!front || std::fabs(enemy.x) < std::fabs(front->x))) front = &enemy;
    return front;
}
}  // namespace

// Allies shoot at the left-most enemy; then enemies shoot at the ally nearest
// x = 1024 (a flyer at the hut). Nothing ticks unless both sides have units.
// Units are reached by their place, over those there when the pass began: a
// behaviour may call units onto the field, which moves its list, and they act
// from the next update.
void Battle::resolveBehaviour() {
    if (allies.empty() || enemies.empty()) return;
    const Character frontEnemy = nearestTo(0, SIDE_ENEMY);
    // An ally that cannot reach a flyer over the line keeps to the front on the ground.
    const Character* ground = flies(frontEnemy) ? frontOnTheGround(enemies) : nullptr;
    const std::optional<Character> groundFront = ground ? std::optional<Character>(*ground) : std::nullopt;
    for (std::size_t i = 0, n = allies.size(); i < n; ++i) {
        const bool reachesFront = allies[i].currentReach() >= std::fabs(frontEnemy.x - allies[i].x);
        actOnTarget(allies, i, groundFront && !reachesFront ? *groundFront : frontEnemy, SIDE_ALLY);
    }
    const Character enemyTarget = nearestTo(VIEW_WIDTH, SIDE_ALLY);
    const Character* hutNow = hut();
    const std::optional<Character> theHut = hutNow ? std::optional<Character>(*hutNow) : std::nullopt;
    for (std::size_t i = 0, n = enemies.size(); i < n; ++i)
        actOnTarget(enemies, i, flies(enemies[i]) && theHut ? *theHut : enemyTarget, SIDE_ENEMY);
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

// Allies advance until the front enemy on the ground is in reach and back away
// inside half their reach, but not behind the base; enemies walk on to the stop
// line whatever stands in front.
void Battle::moveCharacters() {
    const Character* front = frontOnTheGround(enemies);
    if (!front) {
        for (Character& ally : allies)
            if (!ally.isFrozen()) ally.move();
    } else {
        const double fx = front->x;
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
        const double stop = flies(enemy) ? FLYER_STOP_X : ENEMY_STOP_X;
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
