#pragma once
#include <vector>

#include "battle/Character.h"

// The allies' hit-point gauges: only over allies that have lost health, and
// each lifted clear of the gauges already placed, so a crowd shows one gauge
// per hurt ally instead of a stack of lines.
// Each follows its ally's sprite, drawn `nudges` pixels aside (AllySpread.h).
void drawAllyGauges(const std::vector<Character>& allies, double cameraX, const std::vector<int>& nudges);

// A gauge lifted this far per step, at most this many steps.
inline constexpr int GAUGE_LIFT = 12, GAUGE_MAX_LIFTS = 6;
