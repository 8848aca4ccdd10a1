#pragma once
#include <array>
#include <string>

// The bytes of the save file: 122 signed 32-bit little-endian ints, no header.
using SaveBytes = std::array<unsigned char, 488>;

// Writes the bytes through the game's one writer (platform/AtomicFile.h): a
// reader sees the old file or the new one, never a torn one. Returns "" on
// success, else the reason ("cannot create savedata.tmp: No space left on device").
std::string writeSaveFile(const std::string& path, const SaveBytes& bytes);
