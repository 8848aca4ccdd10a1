#include "platform/Platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/FileRead.h"

namespace {
Platform* current = nullptr;

// Open files by handle; handle 0 means failure, so numbering starts at 1.
std::map<int, std::FILE*>& openFiles() {
    static std::map<int, std::FILE*> files;
    return files;
}
int nextFileHandle = 1;
}  // namespace

Platform& platform() { return *current; }
void setPlatform(Platform* backend) { current = backend; }

void Platform::drawText(int x, int y, unsigned colour, int font, const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<std::size_t>(n) < sizeof small) {
        va_end(copy);
        drawString(x, y, colour, font, small);
        return;
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    drawString(x, y, colour, font, big.data());
}

std::vector<Key> Platform::takeKeys() {
    std::vector<Key> taken;
    taken.swap(keys);
    return taken;
}

bool Platform::takeFocusLost() {
    const bool lost = focusLost;
    focusLost = false;
    return lost;
}

// Only regular files: a FIFO or device at a path the game reads would block it.
long Platform::fileSize(const std::string& path) {
    const int fd = openRegularFile(path);
    if (fd < 0) return -1;
    struct stat st;
    const long size = ::fstat(fd, &st) == 0 ? static_cast<long>(st.st_size) : -1;
    ::close(fd);
    return size;
}

int Platform::openFile(const std::string& path) {
    const int fd = openRegularFile(path);
    if (fd < 0) return 0;
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return 0;
    }
    int handle = nextFileHandle++;
    openFiles()[handle] = f;
    return handle;
}

std::size_t Platform::readFile(void* buffer, std::size_t bytes, int handle) {
    auto it = openFiles().find(handle);
    if (it == openFiles().end()) return 0;
    return std::fread(buffer, 1, bytes, it->second);
}

void Platform::closeFile(int handle) {
    auto it = openFiles().find(handle);
    if (it == openFiles().end()) return;
    std::fclose(it->second);
    openFiles().erase(it);
}
