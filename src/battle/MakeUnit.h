#pragma once
#include "battle/Character.h"
#include "battle/CharacterTypes.h"

inline constexpr int MAX_SHEET_CELLS = 32;   // an ally sheet is cut into at most this many frames
inline constexpr int UNIT_TYPE_SLOTS = 160;  // type ids run below this

// A ready unit of a type at a point, not yet on any list: frames, numbers from
// the type table, grown by the ally's level or scaled by the enemy's difficulty.
// An id outside the table gives a unit with one empty frame and no numbers.
Character makeUnit(double x, double y, int type, int level, int difficulty);
