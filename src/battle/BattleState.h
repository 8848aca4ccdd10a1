#pragma once
#include <array>

#include "assets/AllyTable.h"

// The per-battle record of a stage: clock, magic pool, end flags, skill cooldowns.
struct BattleState {
    int frameCount = 0;                    // battle updates since the start; drives the wave scripts
    int magic = 100;                       // tenths of the displayed value, no upper bound
    bool won = false;                      // an essential enemy died
    bool lost = false;                     // the base died
    int endFrames = 0;                     // updates counted once won or lost is set
    bool over = false;                     // decided and the end delay run out: the result is ready
    std::array<int, 100> skillCooldown{};  // by ally type id

    void reset() { *this = BattleState{}; }
    // Closes one battle update.
    void tick();

    static_assert(alliesFitTypeTable(std::tuple_size_v<decltype(skillCooldown)>));
};
