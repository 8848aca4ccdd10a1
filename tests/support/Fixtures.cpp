#include "support/Fixtures.h"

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
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    std::string dir = ::mkdtemp(buf.data());
    tempDirs().made.push_back(dir);
    return dir;
}

void writePngHeader(const std::string& path, int width, int height) {
    unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    auto put32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    };
    put32(16, static_cast<unsigned>(width));
    put32(20, static_cast<unsigned>(height));
    bytes[24] = 8;  // bit depth
    bytes[25] = 6;  // RGBA
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
