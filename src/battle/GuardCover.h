#pragma once
#include "battle/Behaviours.h"
#include "battle/Character.h"

// The guard's cover: an enemy bullet that strikes an ally standing at most this
// far behind a guard strikes the guard instead (its damage and its push). A
// guard takes its own hits; the first guard in list order that covers an ally
// takes them for it, while it stands (BattleCover.cpp).
inline constexpr double GUARD_COVER = 250.0;

inline bool isGuard(const Character& unit) { return unit.behaviour == GUARD_BEHAVIOUR; }
