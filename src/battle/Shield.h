#pragma once
#include <cmath>

#include "battle/Bullet.h"
#include "battle/Character.h"

// A shield-bearer's shield faces the allies' side: it stops the bullets that fly
// at its face (rightwards, within about 75 degrees of head-on), while it holds;
// a bullet that comes down from above or from behind it passes by the shield.
inline constexpr double SHIELD_FACE_COS = 0.25;

inline bool shieldStops(const Character& unit, const Bullet& bullet) {
    return unit.shield > 0 && std::cos(bullet.heading) > SHIELD_FACE_COS;
}
