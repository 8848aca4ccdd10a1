#pragma once
#include <string>

// One copy of the game per save folder: an exclusive flock on a lock file in the
// folder, held until the process ends. The system lets go of it however the
// process ends (a kill included), so a lock is never left behind.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = "quenmire.lock";
    enum class Outcome {
        TAKEN,
        HELD_ELSEWHERE,  // another process holds it: another copy of the game runs
        UNAVAILABLE,     // no lock file could be made (a read-only folder); why() says why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome take(const std::string& folder);
    const std::string& why() const { return reason; }

private:
    int fd = -1;
    std::string reason;
};
