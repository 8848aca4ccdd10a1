#pragma once
#include "battle/Battle.h"
#include "replay/Replay.h"

// Fed after every drawn frame of a battle, it keeps what a replay needs: the
// frame's commands when there were any, and at every checkpoint a digest of
// the state. Recording costs a comparison per frame and a digest per
// checkpoint; the battle is only read.
class ReplayRecorder {
public:
    explicit ReplayRecorder(const BattleSetup& setup);

    // After frame `frame` (from 1, rising) was played with `commands`.
    void afterFrame(int frame, const BattleCommands& commands, const Battle& battle);
    // The replay so far; unfinished unless the battle is over.
    Replay finish(const Battle& battle) const;

private:
    Replay replay;
    int lastFrame = 0;
    int nextCheckpoint = REPLAY_CHECKPOINT_UPDATES;
};

// The commands as a replay keeps them: a press's place only when pressed.
BattleCommands normalCommands(BattleCommands commands);
