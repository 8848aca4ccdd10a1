/*
 * Judges a PNG by walking its chunks and checking each CRC, without inflating the pixels.
 * pngFileFault reads the file up to a size limit and hands the bytes to pngFault, which has
 * pngSizeFromHeader vet the signature and size before it steps from chunk to chunk. The first
 * fault met ends the walk; reaching IEND after pixel data gives the empty string.
 */
#include "platform/PngCheck.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "platform/FileRead.h"
#include "platform/PngHeader.h"

namespace {
constexpr std::size_t SIGNATURE = 8;
constexpr std::size_t CHUNK_FRAME = 12;  // length, type and CRC around the data
constexpr std::size_t IHDR_LENGTH = 13;
constexpr int INDEXED = 3;  // colour type that needs a palette

std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
}  // namespace

std::string pngFault(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    int width = 0, height = 0;
    if (size < PNG_HEADER_BYTES || !pngSizeFromHeader(data, width, height))
        return "not a PNG of a size the game uses (at most " + std::to_string(PNG_LARGEST_SIDE) + " pixels a side)";
    bool palette = false, pixels = false;
    int colourType = -1;
    for (std::size_t at = SIGNATURE; at + CHUNK_FRAME <= size;) {
        const std::uint32_t length = be32(data + at);
        // The loop condition keeps this subtraction from wrapping below zero. Past this check the
        // data and the stored CRC both lie inside the buffer.
        if (length > size - at - CHUNK_FRAME) return "cut short";
        const unsigned char* type = data + at + 4;
        const std::uint32_t stored = be32(type + 4 + length);
        // A PNG chunk's CRC covers its type and data but not its length, hence 4 + length bytes.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(4 + length));
        if (crc != stored) return "damaged (a chunk's CRC does not match)";
        if (at == SIGNATURE) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != IHDR_LENGTH) return "no image header";
            // The colour type follows width (4 bytes), height (4) and bit depth (1) in the data.
            colourType = type[4 + 9];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (colourType == INDEXED && !palette) return "no palette before the pixels";
            pixels = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return pixels ? "" : "no pixels";
        }
        at += CHUNK_FRAME + length;
    }
    return "cut short";
}

std::string pngFileFault(const std::string& path) {
    const FileRead file = readFileUpTo(path, PNG_LARGEST_FILE);
    if (file.outcome == FileRead::Outcome::MISSING) return "missing";
    if (file.outcome == FileRead::Outcome::UNREADABLE) return file.why;
    if (file.cut) return "larger than " + std::to_string(PNG_LARGEST_FILE >> 20) + " MB";
    return pngFault(file.bytes);
}
