#include "battle/Battle.h"

#include <cmath>

#include "base/SoundPlayer.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterIds.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"

namespace {
constexpr double HIT_HALF_WIDTH = 50.0;  // the hit box is the same for every unit and kind
constexpr double HIT_HALF_HEIGHT = 80.0;

bool inHitBox(const Character& unit, const Bullet& bullet) {
    return std::fabs(unit.x - bullet.x) < HIT_HALF_WIDTH && std::fabs(unit.y - bullet.y) < HIT_HALF_HEIGHT;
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
    if (kind) SoundPlayer::getInstance().play(kind->shot);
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

// A bullet is used up by the first unit, in list order, whose box holds it.
// Marking used bullets and closing the list up once afterwards leaves the same
// bullets in the same order as erasing each at once, without moving the tail of
// a long list for every hit.
void Battle::hitUnits(std::vector<Character>& units, std::vector<Bullet>& bullets) {
    bulletUsed.assign(bullets.size(), 0);
    bool anyHit = false;
    for (Character& unit : units) {
        for (std::size_t j = 0; j < bullets.size(); ++j) {
            if (bulletUsed[j] || !inHitBox(unit, bullets[j])) continue;
            applyHit(unit, bullets[j]);
            bulletUsed[j] = 1;
            anyHit = true;
        }
    }
    if (!anyHit) return;
    std::size_t kept = 0;
    for (std::size_t j = 0; j < bullets.size(); ++j)
        if (!bulletUsed[j]) {
            if (kept != j) bullets[kept] = std::move(bullets[j]);
            ++kept;
        }
    bullets.resize(kept);
}

void Battle::applyHit(Character& unit, const Bullet& bullet) {
    addEffect(effects, bullet.x, bullet.y, fx::HIT);
    double damage = bullet.power * unit.damageTakenFactor * (unit.freezeFrames > 0 ? 2 : 1);
    const double hpBefore = unit.hp;
    unit.takeDamage(damage);
    tally.addDamage(bullet.shooter, hpBefore, unit.hp);
    // Pushed even when invincible.
    unit.addKnockback(bullet.push);
    SoundPlayer::getInstance().play(unit.type == unit::BASE ? SoundId::BaseHit : SoundId::Hit);
}

void Battle::removeSpentBullets() {
    std::erase_if(allyBullets, [](const Bullet& b) { return b.isSpent(); });
    std::erase_if(enemyBullets, [](const Bullet& b) { return b.isSpent(); });
}
