#pragma once
// Drum patterns by meter and level, a char per sixteenth of a bar ('x' hits).
// An accent row plays the song's own light percussion (sleigh bells, triangle...).
#include "Voices.h"

namespace soundgen {

struct GrooveRow {
    bool accent;  // true: the song's accent drum instead of `drum`
    Drum drum;
    const char* pattern;
    float gain, pan, reverb;
};

struct Groove {
    int beatsPerBar;
    int level;
    GrooveRow rows[5];
    int rowCount;
};

// clang-format off
inline constexpr Groove GROOVES[] = {
    // 4/4                                         pattern              gain   pan   reverb
    {4, 1, {{true,  Drum::SleighBells, "....x.......x...", 0.20f, 0.35f, 0.25f},
            {false, Drum::Shaker,      "..x...x...x...x.", 0.12f, -0.35f, 0.05f}}, 2},
    {4, 2, {{false, Drum::Kick,        "x.......x.......", 0.50f, 0.0f, 0.03f},
            {false, Drum::Clap,        "....x.......x...", 0.22f, 0.1f, 0.15f},
            {false, Drum::Hat,         "..x...x...x...x.", 0.12f, 0.3f, 0.05f},
            {true,  Drum::SleighBells, "....x.......x...", 0.18f, -0.35f, 0.25f}}, 4},
    {4, 3, {{false, Drum::Kick,        "x...x...x...x...", 0.55f, 0.0f, 0.03f},
            {false, Drum::Clap,        "....x.......x...", 0.28f, 0.1f, 0.15f},
            {false, Drum::Hat,         "x.x.x.x.x.x.x.x.", 0.10f, 0.3f, 0.05f},
            {false, Drum::OpenHat,     "..x...x...x...x.", 0.06f, -0.3f, 0.05f},
            {true,  Drum::SleighBells, "x.......x.......", 0.20f, -0.35f, 0.25f}}, 5},
    // 3/4
    {3, 1, {{true,  Drum::SleighBells, "....x...x...", 0.20f, 0.35f, 0.25f},
            {false, Drum::Shaker,      "..x...x...x.", 0.12f, -0.35f, 0.05f}}, 2},
    {3, 2, {{false, Drum::Kick,        "x...........", 0.50f, 0.0f, 0.03f},
            {false, Drum::Hat,         "....x...x...", 0.12f, 0.3f, 0.05f},
            {false, Drum::Shaker,      "..x...x...x.", 0.10f, -0.2f, 0.05f},
            {true,  Drum::SleighBells, "....x...x...", 0.18f, -0.35f, 0.25f}}, 4},
    {3, 3, {{false, Drum::Kick,        "x.....x.....", 0.55f, 0.0f, 0.03f},
            {false, Drum::Clap,        "....x...x...", 0.25f, 0.1f, 0.15f},
            {false, Drum::Hat,         "x.x.x.x.x.x.", 0.10f, 0.3f, 0.05f},
            {true,  Drum::SleighBells, "x...........", 0.20f, -0.35f, 0.25f}}, 4},
};
// clang-format on

}  // namespace soundgen
