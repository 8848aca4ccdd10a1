/*
 * Gets a picture's size from its first 24 bytes alone. readPngSize fetches them and
 * pngSizeFromHeader checks and decodes them; width and height are written only on success.
 */
#include "platform/PngHeader.h"

#include <unistd.h>

#include <cstring>

#include "platform/FileRead.h"

bool pngSizeFromHeader(const unsigned char* head, int& width, int& height) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](int at) {
        return static_cast<long>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so width starts at 16 and
    // height at 20.
    const long w = be32(16), h = be32(20);
    if (w <= 0 || h <= 0 || w > PNG_LARGEST_SIDE || h > PNG_LARGEST_SIDE) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool readPngSize(const std::string& path, int& width, int& height) {
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    unsigned char head[PNG_HEADER_BYTES];
    const bool read = ::read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head);
    ::close(fd);
    return read && pngSizeFromHeader(head, width, height);
}
