#include "replay/ReplayVerify.h"

#include <cstdio>
#include <memory>

#include "battle/Battle.h"
#include "replay/GameVersion.h"
#include "replay/ReplayFile.h"
#include "replay/RulesHash.h"
#include "replay/StateDigest.h"

namespace {
std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

ReplayCheck desync(int update, const std::string& reason) {
    ReplayCheck check;
    check.status = ReplayCheck::DESYNC;
    check.update = update;
    check.reason = reason;
    return check;
}

ReplayEnd endOf(const Battle& battle) {
    if (!battle.isOver()) return ReplayEnd::UNFINISHED;
    return battle.result().won ? ReplayEnd::WON : ReplayEnd::LOST;
}

ReplayCheck play(const Replay& replay) {
    // A battle is large: it lives on the heap.
    auto battle = std::make_unique<Battle>(replay.setup);
    ReplayCommandFeed feed(replay);
    std::size_t nextCheckpoint = 0;
    for (int frame = 1; frame <= replay.result.frames; ++frame) {
        battle->frame(feed.at(frame));
        if (nextCheckpoint == replay.checkpoints.size()) continue;
        const ReplayCheckpoint& point = replay.checkpoints[nextCheckpoint];
        const int update = battle->state.frameCount;
        if (update < point.update) continue;
        if (update != point.update)
            return desync(point.update, "no frame ends at update " + std::to_string(point.update) +
                                            " (frame " + std::to_string(frame) + " ends at " +
                                            std::to_string(update) + ")");
        const std::uint64_t digest = battleDigest(*battle);
        if (digest != point.digest)
            return desync(point.update, "the state at update " + std::to_string(point.update) + " is " + hex(digest) +
                                            ", recorded " + hex(point.digest));
        ++nextCheckpoint;
    }
    const int updates = battle->state.frameCount;
    if (nextCheckpoint < replay.checkpoints.size())
        return desync(replay.checkpoints[nextCheckpoint].update,
                      "the playback ends at update " + std::to_string(updates) + " before the checkpoint at update " +
                          std::to_string(replay.checkpoints[nextCheckpoint].update));
    const ReplayResult& r = replay.result;
    if (updates != r.updates || endOf(*battle) != r.end || battleDigest(*battle) != r.finalDigest)
        return desync(updates, std::string("the end differs: ") + replayEndName(endOf(*battle)) + " at update " +
                                   std::to_string(updates) + ", recorded " + replayEndName(r.end) + " at update " +
                                   std::to_string(r.updates));
    return {};
}
}  // namespace

ReplayCheck verifyReplay(const Replay& replay) {
    if (replay.rulesHash != rulesHash()) {
        ReplayCheck refused;
        refused.status = ReplayCheck::REFUSED;
        refused.reason = "recorded under other rules (tables hash " + hex(replay.rulesHash) + ", this game " +
                         hex(rulesHash()) + "): record it again";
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
