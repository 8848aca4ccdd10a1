#pragma once
#include <array>
#include <iterator>

#include "assets/StageTable.h"

// The moments of each stage's enemy script that a player is warned of: where
// its big waves start and where its boss walks in, on the battle clock. The
// scripts run on these very numbers, so the warning and the progress line
// cannot drift from what the script sends.
struct WaveTimetable {
    std::array<int, 3> bigWaves;  // clock values, rising; 0 past the last one
    int boss;                     // the clock value the boss is marked at
};

inline constexpr WaveTimetable WAVE_TIMETABLES[] = {
    {{800, 0, 0}, 1200},     // the wall of ten
    {{800, 0, 0}, 2000},     // the fairy ring
    {{600, 0, 0}, 2000},     // the strong ring at the far right
    {{500, 0, 0}, 2000},     // the flood of fuzzballs, thickest after 500
    {{1, 600, 1000}, 2700},  // the scouts' opening, the strong ring, the black checkerboard
};

static_assert(std::size(WAVE_TIMETABLES) == STAGE_COUNT, "one timetable per row of the stage table");

// The timetable of stage 1 to STAGE_COUNT.
constexpr const WaveTimetable& waveTimetable(int stage) { return WAVE_TIMETABLES[stage - 1]; }
