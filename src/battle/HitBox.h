#pragma once
#include <cmath>

#include "battle/Character.h"

// The box around a unit's centre inside which a bullet hits it, the same for
// every unit and every bullet kind. Its edges are outside.
inline constexpr double HIT_HALF_WIDTH = 50.0;
inline constexpr double HIT_HALF_HEIGHT = 80.0;

inline bool inHitBox(const Character& unit, const Character& bullet) {
    return std::fabs(unit.x - bullet.x) < HIT_HALF_WIDTH && std::fabs(unit.y - bullet.y) < HIT_HALF_HEIGHT;
}
