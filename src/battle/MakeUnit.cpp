#include "battle/MakeUnit.h"

#include <algorithm>

#include "base/FindRow.h"
#include "base/SafeMath.h"
#include "battle/Behaviours.h"
#include "battle/BulletKinds.h"
#include "battle/DifficultyScaling.h"

namespace {
// Every type id has a slot in the lookup, a picture of at least one frame and a
// behaviour of that name, and every kind a type fires has a row.
constexpr bool everyTypeFitsItsTables() {
    for (const CharacterType& row : CHARACTER_TYPES) {
        if (row.id < 0 || row.id >= UNIT_TYPE_SLOTS) return false;
        if (row.frameCount() < 1 || row.frameCount() > MAX_UNIT_FRAMES) return false;
        if (behaviourIndex(row.behaviour) < 0) return false;
        if (!hasRow(BULLET_KINDS, &BulletKind::kind, row.bulletType)) return false;
        // hasRow, as the sanitizers build needs (base/FindRow.h).
        if (row.offspring >= 0 && !hasRow(CHARACTER_TYPES, &CharacterType::id, row.offspring)) return false;
    }
    return true;
}
static_assert(everyTypeFitsItsTables());

constexpr unsigned FRAME_DELAY = 6;

// The picture's frames and size as the table gives them; the screen draws them.
void setPicture(Character& c, const CharacterType& row) {
    c.frameCount = row.frameCount();
    c.width = row.frameWidth;
    c.height = row.frameHeight;
}

// Levels have no cap, so the integer columns stop at the int limits instead of
// wrapping; every level a game reaches gives the plain formula.
void setNumbers(Character& c, const CharacterType& row, int level) {
    c.maxHp = grownByLevel(row.hp, row.hpPerLevel, level);
    c.hp = c.maxHp;
    c.attack = (row.attack + row.attackPerLevel * level) / row.attackDivisor;
    c.speed = row.speed;
    c.frameDelay = FRAME_DELAY;
    // Intervals shrink with some allies' levels; at 0 the unit attacks on every tick.
    c.attackInterval = std::max(0, grownByLevel(row.interval, row.intervalPerLevel, level));
    c.bulletType = row.bulletType;
    c.reach = grownByLevel(row.reach, row.reachPerLevel, level);
    c.cost = row.cost;
    c.behaviour = behaviourNamed(row.behaviour);
    c.shield = row.shield;
    c.callsLeft = row.offspringCount;
}

void scaleByDifficulty(Character& c, int difficulty) {
    const DifficultyScale& scale = DIFFICULTY_SCALES[difficulty];
    c.speed *= scale.speed;
    c.maxHp = static_cast<int>(c.hp * scale.hp);
    c.hp = c.maxHp;
    c.shield = static_cast<int>(c.shield * scale.hp);  // as tough as the bearer
    c.attackFactor *= scale.attackFactor;
}
}  // namespace

Character makeUnit(double x, double y, int type, int level, int difficulty) {
    Character c(x, y, type);
    const CharacterType* row = findUnitType(type);
    if (!row) return c;
    setPicture(c, *row);
    setNumbers(c, *row, row->kind == UnitKind::ALLY ? level : 0);
    if (row->kind == UnitKind::ENEMY) scaleByDifficulty(c, difficulty);
    return c;
}
