/*
 * Feeds a battle's state into a running hash, value by value, so two battles can be compared by
 * one number. Each byte is mixed into the result of those before it, so the order of the adds is
 * part of the digest: moving, adding or dropping one changes it for the same battle.
 */
#include "replay/StateDigest.h"

#include "battle/Battle.h"

namespace {
void addUnit(Fnv1a& d, const Character& c) {
    for (double v :
         {c.x, c.y, c.hp, c.speed, c.heading, c.knockback, c.attackFactor, c.damageTakenFactor, c.powerFactor})
        d.add(v);
    for (long v : {c.type, c.maxHp, c.reach, c.attackTimer, c.freezeFrames, c.regenFrames, c.hasteFrames,
                   c.invincibleFrames, static_cast<int>(c.essential)})
        d.add(v);
    // What only the later chapters' kinds carry counts where a unit has any, so a
    // battle without them digests as it always did.
    if (c.shield != 0.0 || c.callsLeft != 0 || c.phase != 0 || c.spent) {
        d.add(c.shield);
        for (long v : {c.callsLeft, c.phase, static_cast<int>(c.spent)}) d.add(v);
    }
    // Added only when nonzero, so a unit without chill contributes no bytes for it.
    if (c.chillFrames != 0) d.add(static_cast<long>(c.chillFrames));
}
}  // namespace

void addBattleState(Fnv1a& d, const Battle& s) {
    const BattleState& b = s.state;
    for (long v : {b.frameCount, b.magic, static_cast<int>(b.won), static_cast<int>(b.lost), b.endFrames, s.bossFrames,
                   static_cast<int>(s.bossPresent)})
        d.add(v);
    // The cast picks an overload: a plain int converts equally well to double and long, and the
    // call would be ambiguous.
    for (int cooldown : b.skillCooldown) d.add(static_cast<long>(cooldown));
    d.add(s.cameraX);
    // An endless battle's place in its waves; a stage's battle has none.
    if (s.setup.endless())
        for (long v : {s.endless.waveNumber(), s.endless.startedAt()}) d.add(v);
    for (const auto* list : {&s.allies, &s.enemies}) {
        // The length goes in first, marking where one list ends and the next begins.
        d.add(static_cast<long>(list->size()));
        for (const Character& c : *list) addUnit(d, c);
    }
    for (const auto* list : {&s.allyBullets, &s.enemyBullets}) {
        d.add(static_cast<long>(list->size()));
        for (const Bullet& bullet : *list) {
            addUnit(d, bullet);
            d.add(bullet.power);
        }
    }
    d.add(static_cast<long>(s.effects.size()));
    for (const Effect& e : s.effects) {
        d.add(e.x);
        d.add(e.y);
        d.add(static_cast<long>(e.id));
        d.add(static_cast<long>(e.life));
    }
}

std::uint64_t battleDigest(const Battle& battle) {
    Fnv1a d;
    addBattleState(d, battle);
    return d.value;
}
