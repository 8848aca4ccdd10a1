#pragma once
#include "assets/StageTable.h"

// Where each value sits in the save file "savedata": signed 32-bit
// little-endian ints, no header (the check after them: SaveFile.h).
//   0..99    level of the character type with that id (0 = not recruited)
//   100..119 cleared marks of stages 1 to 5: 100 + difficulty * 5 + stage index (0..4)
//   120      candy held
//   121      chosen difficulty, 0 EASY .. 3 LUNATIC
//   122..    cleared marks of every stage after the fifth, four to a stage in
//            difficulty order: 122 + (stage index - 5) * 4 + difficulty
// The first 122 values are the 488-byte file of the five-stage game and never
// move. A further stage appends its four marks at the end, so an older file is
// a short file: it loads whole, the new stage's marks not yet earned.
namespace save_layout {
inline constexpr int LEVELS = 100;
inline constexpr int DIFFICULTIES = 4;
inline constexpr int CLEARED = LEVELS;
// The stages whose marks sit in the block before the candy: a fact of the
// file, not of the stage table.
inline constexpr int BLOCK_STAGES = 5;
inline constexpr int CANDY = CLEARED + DIFFICULTIES * BLOCK_STAGES;
inline constexpr int DIFFICULTY = CANDY + 1;
inline constexpr int LATER_CLEARED = DIFFICULTY + 1;
inline constexpr int LATER_STAGES = STAGE_COUNT > BLOCK_STAGES ? STAGE_COUNT - BLOCK_STAGES : 0;
inline constexpr int SIZE = LATER_CLEARED + DIFFICULTIES * LATER_STAGES;
inline constexpr int FILE_BYTES = SIZE * 4;

// The index of the cleared mark of a stage (its index, 0 for stage 1) at a difficulty.
constexpr int clearedIndex(int stage, int difficulty) {
    if (stage < BLOCK_STAGES) return CLEARED + difficulty * BLOCK_STAGES + stage;
    return LATER_CLEARED + (stage - BLOCK_STAGES) * DIFFICULTIES + difficulty;
}
// Whether the value at index i is a cleared mark.
constexpr bool isClearedMark(int i) { return (i >= CLEARED && i < CANDY) || (i >= LATER_CLEARED && i < SIZE); }
}  // namespace save_layout

static_assert(save_layout::FILE_BYTES >= 488, "the five-stage file keeps its place at the front");
