#pragma once
#include <cstdint>

// What an endless battle is, as a player (or the daily battle) picks it: the
// waves come from the seed alone, on the battlefield of one of the game's
// stages, at a difficulty. The same choice gives the same waves everywhere.
struct EndlessSetup {
    std::uint32_t seed = 1;
    int field = 1;       // the game's stage whose battlefield and music it borrows, 1 to STAGE_COUNT
    int difficulty = 0;  // 0 EASY to 3 LUNATIC
    bool operator==(const EndlessSetup&) const = default;
};
