/*
 * Builds up a replay while a battle is played. The constructor stores what the battle started from
 * and the hashes of its rules and script, afterFrame adds commands and state digests frame by
 * frame, and finish closes a copy with the result.
 */
#include "replay/ReplayRecorder.h"

#include "replay/GameVersion.h"
#include "replay/RulesHash.h"
#include "replay/StateDigest.h"

BattleCommands normalCommands(BattleCommands commands) {
    if (!commands.pressed) commands.pressX = commands.pressY = 0;
    return commands;
}

ReplayRecorder::ReplayRecorder(const BattleSetup& setup) {
    replay.gameVersion = gameVersion();
    replay.rulesHash = rulesHashFor(setup);
    replay.setup = setup;
    replay.stageFile = setup.playerStage ? setup.playerStage->fileName() : setup.stageInfo().file;
    replay.stageHash = scriptHash(setup.script());
}

void ReplayRecorder::afterFrame(int frame, const BattleCommands& commands, const Battle& battle) {
    lastFrame = frame;
    if (commands.any()) replay.commands.push_back({frame, normalCommands(commands)});
    const int update = battle.state.frameCount;
    // One frame may carry the update count past the mark, so the digest is stored under the count
    // reached and the mark then moves beyond it.
    if (update < nextCheckpoint) return;
    replay.checkpoints.push_back({update, battleDigest(battle)});
    while (nextCheckpoint <= update) nextCheckpoint += REPLAY_CHECKPOINT_UPDATES;
}

Replay ReplayRecorder::finish(const Battle& battle) const {
    // Working on a copy leaves the recording open, so afterFrame may still follow.
    Replay out = replay;
    ReplayResult& r = out.result;
    if (battle.isOver()) r.end = battle.result().won ? ReplayEnd::WON : ReplayEnd::LOST;
    r.frames = lastFrame;
    r.updates = battle.state.frameCount;
    r.speed = battle.speedMode;
    r.finalDigest = battleDigest(battle);
    return out;
}
