#pragma once
#include <vector>

#include "battle/Character.h"

// Allies that stand on one spot are drawn a little apart, so that two read as
// two: each ally close to ones before it in the list is drawn a step to the
// side, alternately right and left. Drawing only; where a unit is stays its own.
// For each ally in list order, how many pixels right of its place it is drawn.
std::vector<int> spreadOnSpots(const std::vector<Character>& allies);

// Allies closer than this on both axes share a spot; each is drawn this far
// from the next on it.
inline constexpr int SPOT_NEAR = 16, SPREAD_STEP = 20;
