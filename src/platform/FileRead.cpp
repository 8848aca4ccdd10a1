#include "platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

int openRegularFile(const std::string& path, Links links) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int noFollow = links == Links::REFUSE ? O_NOFOLLOW : 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
    if (fd < 0) return -1;
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        const int error = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    // A regular file never blocks; clearing the flag keeps later readers (stdio) plain.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

namespace {
std::string reasonOf(int error) {
    if (error == ELOOP) return "a link; the game does not read its player's files through links";
    return error == EINVAL ? "not a regular file" : std::strerror(error);
}
}  // namespace

FileRead readFileUpTo(const std::string& path, std::size_t limit, Links links) {
    FileRead result;
    const int fd = openRegularFile(path, links);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.outcome = FileRead::Outcome::UNREADABLE;
        result.why = reasonOf(errno);
        return result;
    }
    // One byte past the limit tells a file that is longer apart from one that fits;
    // the buffer starts at the file's size and grows only if the file does.
    const std::size_t want = limit + 1;
    struct stat st;
    const std::size_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    result.bytes.resize(std::min(want, size + 1));
    std::size_t got = 0;
    while (got < want) {
        if (got == result.bytes.size()) result.bytes.resize(std::min(want, 2 * got + 4096));
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.outcome = FileRead::Outcome::UNREADABLE;
            result.why = reasonOf(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.cut = got > limit;
    result.bytes.resize(result.cut ? limit : got);
    result.outcome = FileRead::Outcome::READ;
    return result;
}
