#include "save/SaveFile.h"

#include <zlib.h>

#include <algorithm>

#include "platform/AtomicFile.h"

namespace {
using save_file::CHECK_BYTES;
using save_file::FIRST_BYTES;
using save_file::MARK;
using save_file::MARK_BYTES;

std::uint32_t crcOf(const char* bytes, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    return static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
}

void putInt(std::string& out, std::uint32_t v) {
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>(v >> (8 * b)));
}

std::uint32_t intAt(const std::string& bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The last value of an unchecked record is a difficulty or a cleared mark, never
// the mark's bytes, so the mark alone tells a checked file.
bool endsWithMark(const std::string& bytes) {
    return bytes.size() >= CHECK_BYTES && bytes.compare(bytes.size() - MARK_BYTES, MARK_BYTES, MARK) == 0;
}
}  // namespace

std::string withSaveCheck(std::string bytes) {
    putInt(bytes, crcOf(bytes.data(), bytes.size()));
    bytes.append(MARK, MARK_BYTES);
    return bytes;
}

std::string saveFileBytes(const SaveValues& values, const std::string& tail) {
    std::string bytes;
    bytes.reserve(values.size() * 4 + tail.size() + CHECK_BYTES);
    for (int v : values) putInt(bytes, static_cast<std::uint32_t>(v));
    return withSaveCheck(bytes + tail);
}

SaveContents readSaveBytes(const std::string& bytes, bool cut) {
    SaveContents read;
    std::size_t end = bytes.size();
    if (cut) {
        read.faults.push_back("larger than any save (over " + std::to_string(save_file::MAX_BYTES / 1024) + " KB)");
    } else if (endsWithMark(bytes)) {
        end -= CHECK_BYTES;
        if (intAt(bytes, end) != crcOf(bytes.data(), end))
            read.faults.push_back("its check does not match: a part of it has changed");
    }
    if (end < FIRST_BYTES)
        read.faults.push_back("cut short: " + std::to_string(end) + " of " + std::to_string(FIRST_BYTES) + " bytes");
    else if (end % 4 != 0)
        read.faults.push_back("not a whole number of values (" + std::to_string(end) + " bytes)");
    const std::size_t known = static_cast<std::size_t>(save_layout::FILE_BYTES);
    const std::size_t whole = std::min(end, known) / 4;
    for (std::size_t i = 0; i < whole; ++i) read.values.push_back(static_cast<std::int32_t>(intAt(bytes, 4 * i)));
    // What a later version keeps after the values this one knows goes back as it
    // came; a damaged file's stays only in the copy kept aside.
    if (end > known && read.faults.empty()) read.tail = bytes.substr(known, end - known);
    return read;
}

std::string writeSaveFile(const std::string& path, const std::string& bytes) {
    return writeFileAtomically(path, bytes.data(), bytes.size());
}
