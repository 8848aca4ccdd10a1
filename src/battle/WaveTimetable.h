#pragma once
#include <span>

#include "stages/StageScript.h"

// The moments of a stage's enemy script that a player is warned of: where its
// big waves start and where its boss walks in, on the battle clock. They are
// the script's own marks (its rules' "big" and its boss step), so the warning
// and the progress line cannot drift from what the script sends.
struct WaveTimetable {
    std::span<const int> bigWaves;  // clock values, rising
    int boss;                       // the clock value the boss is marked at
};

constexpr WaveTimetable waveTimetable(const stage_script::Script& script) { return {script.bigWaves, script.boss}; }
