#include "battle/Battle.h"

#include <algorithm>
#include <cmath>

#include "battle/BulletKinds.h"
#include "battle/CharacterIds.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"
#include "battle/HitBox.h"
#include "battle/Shield.h"

namespace {
// The cells hold whole numbers only so far out; a unit past that (pushed off
// the field without end) sends the pass back to testing every pair. A unit
// that is not finite anywhere can be hit by nothing.
bool unitsFitCells(const std::vector<Character>& units) {
    constexpr double inside = HitCells::REACH - 2 * HIT_HALF_HEIGHT;
    for (const Character& u : units)
        if (std::isfinite(u.x) && std::isfinite(u.y) && (std::fabs(u.x) >= inside || std::fabs(u.y) >= inside))
            return false;
    return true;
}
}  // namespace

void Battle::spawnBullet(double x, double y, double heading, double power, int bulletType, int side) {
    if (side != SIDE_ALLY && side != SIDE_ENEMY) return;
    Bullet bullet(x, y, heading, bulletType);
    const BulletKind* kind = giveBulletKind(bullet, bulletType);
    bullet.power = power;
    bullet.shooter = firingType;
    (side == SIDE_ALLY ? allyBullets : enemyBullets).push_back(std::move(bullet));
    ++tally.bulletsFired;
    if (kind) tell(BattleEventKind::SHOT, bulletType);
}

void Battle::updateBullets(std::vector<Bullet>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].advance();
}

// Enemy bullets against allies (the base included, alive or not), then ally
// bullets against enemies.
void Battle::resolveHits() {
    hitUnits(allies, enemyBullets);
    hitUnits(enemies, allyBullets);
}

// A bullet is used up by the first unit, in list order, whose box holds it
// (the hit itself may land on a guard that covers that unit).
// Marking used bullets and closing the list up once afterwards leaves the same
// bullets in the same order as erasing each at once, without moving the tail of
// a long list for every hit.
void Battle::hitUnits(std::vector<Character>& units, std::vector<Bullet>& bullets) {
    bulletUsed.assign(bullets.size(), 0);
    findGuards(units);
    const bool anyHit = units.size() * bullets.size() > HitCells::FEW_PAIRS && unitsFitCells(units) &&
                                hitCells.build(bullets, HIT_HALF_WIDTH, HIT_HALF_HEIGHT)
                            ? hitThroughCells(units, bullets)
                            : hitEveryPair(units, bullets);
    if (!anyHit) return;
    std::size_t kept = 0;
    for (std::size_t j = 0; j < bullets.size(); ++j)
        if (!bulletUsed[j]) {
            if (kept != j) bullets[kept] = std::move(bullets[j]);
            ++kept;
        }
    bullets.resize(kept);
}

bool Battle::hitEveryPair(std::vector<Character>& units, const std::vector<Bullet>& bullets) {
    bool anyHit = false;
    for (Character& unit : units) {
        for (std::size_t j = 0; j < bullets.size(); ++j) {
            if (bulletUsed[j] || !inHitBox(unit, bullets[j])) continue;
            applyHit(takerOfHit(units, unit), bullets[j]);
            bulletUsed[j] = 1;
            anyHit = true;
        }
    }
    return anyHit;
}

// The same hits as hitEveryPair: a hit moves neither the unit nor a bullet, so
// a unit's hits are the bullets still unused in its box, taken in bullet order.
bool Battle::hitThroughCells(std::vector<Character>& units, const std::vector<Bullet>& bullets) {
    bool anyHit = false;
    for (Character& unit : units) {
        hitSlots.clear();
        hitCells.forEachNear(unit.x, unit.y, [&](std::uint32_t slot) {
            if (inHitBox(unit, bullets[hitCells.indexAt(slot)])) hitSlots.push_back(slot);
        });
        if (hitSlots.empty()) continue;
        std::sort(hitSlots.begin(), hitSlots.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return hitCells.indexAt(a) < hitCells.indexAt(b); });
        for (std::uint32_t slot : hitSlots) {
            const std::uint32_t j = hitCells.indexAt(slot);
            applyHit(takerOfHit(units, unit), bullets[j]);
            bulletUsed[j] = 1;
            hitCells.useUp(slot);
        }
        anyHit = true;
    }
    return anyHit;
}

void Battle::applyHit(Character& unit, const Bullet& bullet) {
    addEffect(effects, bullet.x, bullet.y, fx::HIT);
    double damage = bullet.power * unit.damageTakenFactor * (unit.freezeFrames > 0 ? 2 : 1);
    if (shieldStops(unit, bullet)) {
        // The shield takes the blow whole and braces: no push.
        unit.shield -= damage;
        tell(unit.shield > 0 ? BattleEventKind::SHIELD_BLOCKED : BattleEventKind::SHIELD_BROKEN, unit.type);
        return;
    }
    const double hpBefore = unit.hp;
    unit.takeDamage(damage);
    tally.addDamage(bullet.shooter, hpBefore, unit.hp);
    // Pushed even when invincible.
    unit.addKnockback(bullet.push);
    tell(BattleEventKind::HIT, unit.type);
}

void Battle::removeSpentBullets() {
    std::erase_if(allyBullets, [](const Bullet& b) { return b.isSpent(); });
    std::erase_if(enemyBullets, [](const Bullet& b) { return b.isSpent(); });
}
