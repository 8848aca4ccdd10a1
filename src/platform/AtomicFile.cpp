#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/FileChanges.h"

namespace {
std::string folderOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash + 1);
}

std::string reason(const std::string& what, const std::string& file, int error) {
    return what + " " + file + ": " + std::strerror(error);
}

// Removes what is left of an earlier write. A folder or anything else unlink
// refuses stays, and the exclusive create below then fails with a reason.
void removeStale(const std::string& temp) {
    struct stat st;
    if (::lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(temp.c_str());
}

// Exclusive and without following links: only a new regular file of ours is
// written. Non-blocking, so even a FIFO slipped in between cannot hold us.
int openTemp(const std::string& temp) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A FIFO, device, folder or link where the file goes is the player's, not ours
// to replace (a link replaced by a plain file would part the player's copy from it).
const char* notReplaceable(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return nullptr;
    return S_ISLNK(st.st_mode) ? "a link" : "not a regular file";
}
}  // namespace

std::string writeFileAtomically(const std::string& path, const void* bytes, std::size_t size) {
    if (const char* what = notReplaceable(path)) return "will not replace " + path + ": " + what;
    const std::string temp = path + ".tmp";
    removeStale(temp);
    int fd = openTemp(temp);
    if (fd < 0) return reason("cannot create", temp, errno);
    if (!writeAll(fd, static_cast<const unsigned char*>(bytes), size)) {
        std::string why = reason("cannot write", temp, errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return why;
    }
    int flushError = ::fsync(fd) == 0 ? 0 : errno;
    int closeError = ::close(fd) == 0 ? 0 : errno;
    if (flushError || closeError) {
        ::unlink(temp.c_str());
        return reason("cannot flush", temp, flushError ? flushError : closeError);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = reason("cannot replace", path, errno);
        ::unlink(temp.c_str());
        return why;
    }
    // Make the rename itself durable.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    noteFileChange();
    return "";
}
