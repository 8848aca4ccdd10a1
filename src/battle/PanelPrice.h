#pragma once
#include "battle/CharacterTypes.h"

// What summoning costs and when a skill may fire. Magic and prices are tenths
// of the shown value.
inline constexpr int PRICE_STEP = 90;           // each living ally of the type adds this
inline constexpr int SKILL_MAGIC_NEEDED = 100;  // a skill needs strictly more, and spends none
inline constexpr int SKILL_COOLDOWN = 720;      // updates

// The one price rule: the type's cost plus the step for every ally of that
// type on the field (the panel, its badge and label, players and benchmarks read it).
constexpr int summonPrice(int type, int living) {
    const CharacterType* row = findUnitType(type);
    return (row ? row->cost : 0) + PRICE_STEP * living;
}

// Equal magic is not enough.
constexpr bool canPay(int magic, int price) { return magic > price; }

// A skill fires only with its cooldown run out and more magic than it needs.
constexpr bool skillReady(int cooldown, int magic) { return cooldown == 0 && magic > SKILL_MAGIC_NEEDED; }

// A price as the panel shows it, in whole magic.
constexpr int shownMagic(int tenths) { return tenths / 10; }
