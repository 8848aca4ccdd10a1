#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <optional>

#include "battle/Battle.h"
#include "replay/Replay.h"
#include "replay/ReplayVerify.h"

// Follows a playback frame by frame against the replay's checkpoints: the
// verifier and the game's playback scene both ask it after every frame.
class CheckpointWatch {
public:
    explicit CheckpointWatch(const Replay& replay) : replay(replay) {}
    // After frame `frame` was played: a DESYNC at the first checkpoint that
    // does not match, otherwise nothing.
    std::optional<ReplayCheck> afterFrame(int frame, const Battle& battle);
    // After the last frame: every checkpoint reached and the end as recorded.
    ReplayCheck atEnd(const Battle& battle) const;

private:
    const Replay& replay;
    std::size_t next = 0;
};

// A digest as the messages print it: sixteen hex digits.
std::string hexDigest(std::uint64_t digest);
