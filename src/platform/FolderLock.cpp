/*
 * Takes two exclusive locks without waiting, first on the folder and then on a file in it, and
 * holds them through two open descriptors. A step that fails closes what was opened before it, so
 * take ends with both locks or neither. The destructor closes the descriptors, which drops the
 * locks.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
void release(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}
}  // namespace

FolderLock::~FolderLock() {
    // The reverse of the order in take, so that whoever gets the folder's lock next finds the
    // file's already free.
    release(fileFd);
    release(folderFd);
}

FolderLock::Outcome FolderLock::lock(int& fd, const std::string& path) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool held = errno == EWOULDBLOCK;
        reason = held ? "" : "cannot lock " + path + ": " + std::strerror(errno);
        // On failure fd is closed here and becomes -1, so take has only the other descriptor to
        // let go.
        release(fd);
        return held ? Outcome::HELD_ELSEWHERE : Outcome::UNAVAILABLE;
    }
    return Outcome::TAKEN;
}

FolderLock::Outcome FolderLock::take(const std::string& folder) {
    folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        reason = "cannot open " + folder + ": " + std::strerror(errno);
        return Outcome::UNAVAILABLE;
    }
    if (const Outcome held = lock(folderFd, folder); held != Outcome::TAKEN) return held;

    const std::string path = folder + "/" + FILE_NAME;
    // Made if missing, never followed through a link nor blocked on a FIFO; an
    // existing lock file is opened as it is, so a second copy changes nothing.
    fileFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st;
    if (fileFd >= 0 && (::fstat(fileFd, &st) != 0 || !S_ISREG(st.st_mode))) {
        release(fileFd);
        // Set after the close, which may change errno; the message below turns it into "not a
        // regular file".
        errno = EINVAL;
    }
    if (fileFd < 0) {
        const int error = errno;
        reason = "cannot open " + path + ": " +
                 (error == EINVAL  ? "not a regular file"
                  : error == ELOOP ? "a link"
                                   : std::strerror(error));
        release(folderFd);
        return Outcome::UNAVAILABLE;
    }
    const Outcome held = lock(fileFd, path);
    if (held != Outcome::TAKEN) release(folderFd);
    return held;
}
