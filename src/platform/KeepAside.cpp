/*
 * Gives the file a second name with a hard link, or writes the given bytes to a new file where
 * linking fails. Both ways refuse a name that is taken, and the loop then tries the next serial.
 * After a link the two names are one file, so the caller must put a new file at path, not write
 * into the old one.
 */
#include "platform/KeepAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {
constexpr int MOST_SERIALS = 100;

std::string dateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A new file of ours, written whole and flushed; false with errno set otherwise.
bool writeNewFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool whole = done == bytes.size() && ::fsync(fd) == 0;
    // Saved before close and unlink, which may change errno.
    const int error = errno;
    ::close(fd);
    if (!whole) {
        ::unlink(path.c_str());
        // A write that returns 0 need not set errno, hence EIO as a fallback.
        errno = error ? error : EIO;
    }
    return whole;
}
}  // namespace

std::string keepAside(const std::string& path, const std::string& bytes, std::string& keptAs, const char* label) {
    const std::string stem = path + "." + label + "-" + dateNow();
    int error = 0;
    for (int serial = 1; serial <= MOST_SERIALS; ++serial) {
        // The names run stem, stem-2, stem-3, up to stem-100.
        const std::string name = serial == 1 ? stem : stem + "-" + std::to_string(serial);
        if (::link(path.c_str(), name.c_str()) == 0 || (errno != EEXIST && writeNewFile(name, bytes))) {
            keptAs = name;
            return "";
        }
        error = errno;
        // Only a taken name is worth another serial; other errors end the search.
        if (error != EEXIST) break;
    }
    return "cannot keep it as " + stem + ": " + std::strerror(error);
}
