#pragma once
#include <iterator>
#include <vector>

#include "battle/Character.h"

// The hut shows how hurt it is: whole, then cracked, broken and crumbling as
// its health falls below each of these shares of its most.
inline constexpr double HUT_DAMAGE_SHARES[] = {0.75, 0.5, 0.25};
inline constexpr int HUT_LOOKS = 1 + static_cast<int>(std::size(HUT_DAMAGE_SHARES));

// 0 for a hut at or above the first share, up to HUT_LOOKS - 1.
int hutLook(double hp, int maxHp);

// The damage of each hut among the allies, laid over its sprite.
void drawHutDamage(const std::vector<Character>& allies, double cameraX);
