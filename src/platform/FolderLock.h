#pragma once
#include <string>

// One copy of the game per save folder: an exclusive flock on the folder itself
// and on the lock file in it (which earlier versions lock), both held until the
// process ends. The system lets go of them however the process ends (a kill
// included), so a lock is never left behind; the folder's lock holds even when
// the lock file is deleted under a running game.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = "quenmire.lock";
    enum class Outcome {
        TAKEN,
        HELD_ELSEWHERE,  // another process holds it: another copy of the game runs
        UNAVAILABLE,     // the folder or its lock file cannot be locked (a link, FIFO or
                         // folder in the lock file's place, a read-only folder); why() says why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome take(const std::string& folder);
    const std::string& why() const { return reason; }

private:
    Outcome lock(int& fd, const std::string& path);

    int folderFd = -1;
    int fileFd = -1;
    std::string reason;
};
