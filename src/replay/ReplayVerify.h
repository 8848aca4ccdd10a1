#pragma once
#include <string>

#include "replay/Replay.h"

// A replay played back headless through the same Battle, checkpoint by
// checkpoint. The shared images should be loaded as for any battle (the
// rules do not read them).
struct ReplayCheck {
    enum Status {
        OK,       // every checkpoint and the end match
        DESYNC,   // the battle went another way: update is the first checkpoint (or the end) that differs
        REFUSED,  // not played: a damaged file, or made under other rules
    };
    Status status = OK;
    int update = 0;
    std::string reason;  // what differs or why it was refused
    std::string note;    // made by another game version: said, but not a failure by itself
};

ReplayCheck verifyReplay(const Replay& replay);
// The same for a file; a file that cannot be read is REFUSED with the reader's reason.
ReplayCheck verifyReplayFile(const std::string& path);

// The rules hash this game gives the replay's battle: what its own rules hash must be.
std::uint64_t expectedRulesHash(const Replay& replay);
