#include "battle/Battle.h"
#include "battle/GuardCover.h"

// Only the allies have guards; with none on the field every hit is its unit's own.
void Battle::findGuards(const std::vector<Character>& units) {
    guards.clear();
    if (&units != &allies) return;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (isGuard(units[i])) guards.push_back(i);
}

Character& Battle::takerOfHit(std::vector<Character>& units, Character& unit) {
    if (guards.empty() || isGuard(unit)) return unit;
    for (std::size_t g : guards) {
        Character& guard = units[g];
        if (!guard.isDead() && guard.x > unit.x && guard.x - unit.x <= GUARD_COVER) return guard;
    }
    return unit;
}
