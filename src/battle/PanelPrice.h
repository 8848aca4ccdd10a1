#pragma once
#include "battle/PanelSlots.h"

// What summoning costs and when a skill may fire. Magic and prices are tenths
// of the shown value.
inline constexpr int PRICE_STEP = 90;            // each living ally of the type adds this
inline constexpr int SKILL_MAGIC_NEEDED = 100;   // a skill needs strictly more, and spends none
inline constexpr int SKILL_COOLDOWN = 720;       // updates

// Base cost of the type plus the step for every ally of that type on the field.
inline int summonPrice(int baseCost, int living) { return baseCost + PRICE_STEP * living; }

// Equal magic is not enough.
inline bool canPay(int magic, int price) { return magic > price; }

// A skill fires only with its cooldown run out and more magic than it needs.
inline bool skillReady(int cooldown, int magic) { return cooldown == 0 && magic > SKILL_MAGIC_NEEDED; }

// The next price as the panel shows it, in whole magic.
inline int costLabel(const PanelSlot& slot, int living) { return slot.labelBase + PRICE_STEP / 10 * living; }
