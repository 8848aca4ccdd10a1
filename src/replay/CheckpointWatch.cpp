/*
 * Holds a playback up against what was recorded, one checkpoint at a time, in the order the replay
 * lists them. afterFrame moves `next` forward only when both the update count and the digest
 * agree, so it must be called after each frame and the caller should stop at the first desync.
 * atEnd then uses the same `next` to see whether checkpoints are left over, and compares the final
 * state with the recorded result. The replay is held by reference and must outlive the watch.
 */
#include "replay/CheckpointWatch.h"

#include <cstdio>
#include <string>

#include "replay/StateDigest.h"

std::string hexDigest(std::uint64_t v) {
    // Sixteen digits and the closing null; 255 prints as 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

namespace {

ReplayCheck desync(int update, const std::string& reason) {
    ReplayCheck check;
    check.status = ReplayCheck::DESYNC;
    check.update = update;
    check.reason = reason;
    return check;
}

ReplayEnd endOf(const Battle& battle) {
    // The result is asked for only once the battle is over.
    if (!battle.isOver()) return ReplayEnd::UNFINISHED;
    return battle.result().won ? ReplayEnd::WON : ReplayEnd::LOST;
}
}  // namespace

std::optional<ReplayCheck> CheckpointWatch::afterFrame(int frame, const Battle& battle) {
    if (next == replay.checkpoints.size()) return std::nullopt;
    const ReplayCheckpoint& point = replay.checkpoints[next];
    const int update = battle.state.frameCount;
    if (update < point.update) return std::nullopt;
    // Update counts can pass the checkpoint without landing on it: with one at 300, a frame ending
    // at 299 waits, while one ending at 301 is already a desync.
    if (update != point.update)
        return desync(point.update, "no frame ends at update " + std::to_string(point.update) + " (frame " +
                                        std::to_string(frame) + " ends at " + std::to_string(update) + ")");
    const std::uint64_t digest = battleDigest(battle);
    if (digest != point.digest)
        return desync(point.update, "the state at update " + std::to_string(point.update) + " is " + hexDigest(digest) +
                                        ", recorded " + hexDigest(point.digest));
    ++next;
    return std::nullopt;
}

ReplayCheck CheckpointWatch::atEnd(const Battle& battle) const {
    const int updates = battle.state.frameCount;
    if (next < replay.checkpoints.size())
        return desync(replay.checkpoints[next].update, "the playback ends at update " + std::to_string(updates) +
                                                           " before the checkpoint at update " +
                                                           std::to_string(replay.checkpoints[next].update));
    const ReplayResult& r = replay.result;
    // The digest comes last, so it is computed only when the update count and the end already
    // agree.
    if (updates != r.updates || endOf(battle) != r.end || battleDigest(battle) != r.finalDigest)
        return desync(updates, std::string("the end differs: ") + replayEndName(endOf(battle)) + " at update " +
                                   std::to_string(updates) + ", recorded " + replayEndName(r.end) + " at update " +
                                   std::to_string(r.updates));
    return {};
}
