#include "save/SaveData.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/Platform.h"
#include "assets/AllyTable.h"

namespace {
static_assert(alliesFitTypeTable(SaveData::CLEARED), "an ally's level sits below the cleared marks");

void reportFailure(const std::string& what, const std::string& file) {
    std::fprintf(stderr, "quenmire: could not save progress: %s %s: %s\n", what.c_str(), file.c_str(),
                 std::strerror(errno));
}

std::string folderOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash + 1);
}
}  // namespace

SaveData::SaveData() { setDefaults(); }

void SaveData::setDefaults() {
    data.fill(0);
    for (const Ally& ally : ALLIES)
        if (ally.recruited) data[ally.type] = 1;
    data[CANDY] = 10;
    data[DIFFICULTY] = 0;
}

void SaveData::load() {
    Platform& p = platform();
    int handle = p.openFile(path);
    if (handle == 0) {
        setDefaults();
        return;
    }
    unsigned char bytes[FILE_BYTES];
    std::size_t got = p.readFile(bytes, sizeof bytes, handle);
    p.closeFile(handle);
    // A short file replaces only the values it holds whole; the rest keep their defaults.
    for (std::size_t i = 0; i < got / 4; ++i) {
        std::uint32_t v = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                          std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
        data[i] = static_cast<std::int32_t>(v);
    }
    // The difficulty indexes tables and the cleared marks: a damaged value must
    // not send later writes outside the record.
    if (data[DIFFICULTY] < 0 || data[DIFFICULTY] > 3) data[DIFFICULTY] = 0;
}

bool SaveData::save() const {
    unsigned char bytes[FILE_BYTES];
    for (int i = 0; i < SIZE; ++i) {
        auto v = static_cast<std::uint32_t>(data[i]);
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reportFailure("cannot create", temp);
        return false;
    }
    std::size_t done = 0;
    while (done < sizeof bytes) {
        ssize_t n = ::write(fd, bytes + done, sizeof bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reportFailure("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool flushed = ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!flushed || !closed) {
        reportFailure("cannot flush", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        reportFailure("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
