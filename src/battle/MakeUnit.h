#pragma once
#include "battle/Character.h"
#include "battle/CharacterTypes.h"

inline constexpr int UNIT_TYPE_SLOTS = 160;                    // type ids run below this
inline constexpr unsigned MAX_UNIT_FRAMES = ALLY_SHEET_CELLS;  // the most cells a picture has

// A ready unit of a type at a point, not yet on any list: its frames' count and
// size, numbers from the type table, grown by the ally's level or scaled by the
// enemy's difficulty. An id outside the table gives a unit of one frame and no
// numbers, which draws nothing.
Character makeUnit(double x, double y, int type, int level, int difficulty);
