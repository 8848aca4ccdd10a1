#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "save/SaveLayout.h"

// The save file "savedata": the values of the record (SaveLayout.h), whatever a
// later version appended after them (kept as it was read), then a check of
// eight bytes: the CRC-32 of every byte before it and the mark "QMck". A file
// without the check (the plain 488-byte file of earlier versions) still reads.
namespace save_file {
inline constexpr char MARK[] = "QMck";
inline constexpr std::size_t MARK_BYTES = 4;
inline constexpr std::size_t CHECK_BYTES = 4 + MARK_BYTES;
// The shortest whole record: the five-stage game's values.
inline constexpr std::size_t FIRST_BYTES = 488;
// No save comes near this; a larger file is not one.
inline constexpr std::size_t MAX_BYTES = 64 * 1024;
}  // namespace save_file

using SaveValues = std::array<int, save_layout::SIZE>;

// The whole file for the values and the tail a later version left.
std::string saveFileBytes(const SaveValues& values, const std::string& tail);
// bytes with the check appended.
std::string withSaveCheck(std::string bytes);

// What a file holds. `values` has as many as the file held whole (up to the
// record's size); `faults` says, in words, what keeps it from reading whole.
struct SaveContents {
    std::vector<std::int32_t> values;
    std::string tail;
    std::vector<std::string> faults;
};
// `cut`: the file was longer than save_file::MAX_BYTES and bytes holds its start.
SaveContents readSaveBytes(const std::string& bytes, bool cut);

// Writes the bytes through the game's one writer (platform/AtomicFile.h): a
// reader sees the old file or the new one, never a torn one. Returns "" on
// success, else the reason ("cannot create savedata.tmp: No space left on device").
std::string writeSaveFile(const std::string& path, const std::string& bytes);
