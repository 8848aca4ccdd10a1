#pragma once
#include "BattleRun.h"
#include "replay/Replay.h"

// One battle run as runBattle runs it, recorded: the replay of exactly the
// frames played, with the player's commands as the battle took them.
struct RecordedBattle {
    BattleOutcome outcome;
    Replay replay;
};

RecordedBattle recordBattle(const BattleRunSetup& setup, BattlePlayer* player = nullptr,
                            const FrameObserver& observer = {});
