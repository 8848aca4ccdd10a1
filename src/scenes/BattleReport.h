#pragma once
#include "replay/BattleStats.h"
#include "replay/PersonalRecords.h"

// What the result pages show of the battle just played beside its rewards:
// its statistics and the personal records it beat.
struct BattleReport {
    explicit BattleReport(const BattleStats& stats) : stats(stats) {}
    BattleStats stats;
    RecordsBeaten beaten;
    bool hasReplay = false;  // "watch the replay" is offered
};
