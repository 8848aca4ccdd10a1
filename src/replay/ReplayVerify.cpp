/*
 * Decides whether a replay still holds under this game's rules by playing it again. verifyReplay
 * compares the hashes first and plays only when they match, since a battle under other rules would
 * differ for no useful reason; verifyReplayFile puts reading the file in front of that.
 */
#include "replay/ReplayVerify.h"

#include <memory>

#include "battle/Battle.h"
#include "replay/CheckpointWatch.h"
#include "replay/GameVersion.h"
#include "replay/ReplayFile.h"
#include "replay/RulesHash.h"

namespace {
// Feeds each frame its recorded commands, then lets the watch compare; the first difference ends
// the run. With no frames recorded only the end is compared.
ReplayCheck play(const Replay& replay) {
    // A battle is large: it lives on the heap.
    auto battle = std::make_unique<Battle>(replay.setup);
    ReplayCommandFeed feed(replay);
    CheckpointWatch watch(replay);
    for (int frame = 1; frame <= replay.result.frames; ++frame) {
        battle->frame(feed.at(frame));
        if (auto differs = watch.afterFrame(frame, *battle)) return *differs;
    }
    return watch.atEnd(*battle);
}
}  // namespace

std::uint64_t expectedRulesHash(const Replay& replay) {
    return replay.formatVersion <= LAST_NUMBERED_STAGE_FORMAT ? numberedStageRulesHash() : rulesHashFor(replay.setup);
}

ReplayCheck verifyReplay(const Replay& replay) {
    ReplayCheck refused;
    refused.status = ReplayCheck::REFUSED;
    // The script's hash is also part of rulesHashFor, so this test comes first to name the changed
    // stage rather than the rules in general.
    if (replay.formatVersion > LAST_NUMBERED_STAGE_FORMAT && replay.stageHash != scriptHash(replay.setup.script())) {
        refused.reason = "the stage " + replay.stageFile + " has changed since it was recorded: record it again";
        return refused;
    }
    if (replay.rulesHash != expectedRulesHash(replay)) {
        refused.reason = "recorded under other rules (tables hash " + hexDigest(replay.rulesHash) + ", this game " +
                         hexDigest(expectedRulesHash(replay)) + "): record it again";
        return refused;
    }
    ReplayCheck check = play(replay);
    if (replay.gameVersion != gameVersion())
        check.note = "recorded by game version " + replay.gameVersion + ", this is " + gameVersion();
    return check;
}

ReplayCheck verifyReplayFile(const std::string& path) {
    Replay replay;
    std::string error;
    if (!readReplayFile(path, replay, error)) {
        ReplayCheck refused;
        refused.status = ReplayCheck::REFUSED;
        refused.reason = error;
        return refused;
    }
    return verifyReplay(replay);
}
