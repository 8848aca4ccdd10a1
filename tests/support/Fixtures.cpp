/*
 * Gives tests their files: temporary folders that are deleted when the process exits, whole-file
 * reads and writes, and PNGs built byte by byte. Folder names collect in one static list whose
 * destructor does the deleting. The complete PNG is assembled in memory from chunks and then
 * written in one go.
 */
#include "support/Fixtures.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
struct TempDirs {
    std::vector<std::string> made;
    ~TempDirs() {
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of a destructor; the
        // other folders are still tried.
        for (const auto& d : made) std::filesystem::remove_all(d, ec);
    }
};
TempDirs& tempDirs() {
    static TempDirs dirs;
    return dirs;
}
}  // namespace

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenmire-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable copy that ends in NUL.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    std::string dir = ::mkdtemp(buf.data());
    tempDirs().made.push_back(dir);
    return dir;
}

void writePngHeader(const std::string& path, int width, int height) {
    // 33 bytes are the signature (8), chunk length (4), type (4), header data (13) and checksum
    // (4). The checksum stays zero.
    unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    auto put32 = [&](int at, unsigned v) {
        // PNG numbers are big-endian: a width of 800 (0x320) becomes 00 00 03 20.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    put32(16, static_cast<unsigned>(width));
    put32(20, static_cast<unsigned>(height));
    bytes[24] = 8;  // bit depth
    bytes[25] = 6;  // RGBA
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

namespace {
void putChunk(std::string& png, const char* type, const std::string& data) {
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png.push_back(static_cast<char>(v >> (24 - 8 * i)));
    };
    // The length counts the data alone, while the checksum below covers type and data together.
    put32(static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    put32(static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}
}  // namespace

void writeWholePng(const std::string& path, int width, int height) {
    std::string header(13, '\0');
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<char>(static_cast<unsigned>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<char>(static_cast<unsigned>(height) >> (24 - 8 * i));
    }
    header[8] = 1;  // one bit a pixel, grey
    // Each row: filter byte 0, then the row's bits, all black.
    const std::string rows(static_cast<std::size_t>(height) * (1 + (width + 7) / 8), '\0');
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    // Goes into compress as the room available and comes back as the bytes used, which the resize
    // then trims to.
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", "");
    writeFileBytes(path, png);
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
