#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FolderLock::~FolderLock() {
    if (fd >= 0) ::close(fd);
}

FolderLock::Outcome FolderLock::take(const std::string& folder) {
    const std::string path = folder + "/" + FILE_NAME;
    // Made if missing, never followed through a link nor blocked on a FIFO; an
    // existing lock file is opened as it is, so a second copy changes nothing.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        reason = "cannot open " + path + ": " + (errno == EINVAL ? "not a regular file" : std::strerror(errno));
        return Outcome::UNAVAILABLE;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool held = errno == EWOULDBLOCK;
        reason = held ? "" : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(fd);
        fd = -1;
        return held ? Outcome::HELD_ELSEWHERE : Outcome::UNAVAILABLE;
    }
    return Outcome::TAKEN;
}
