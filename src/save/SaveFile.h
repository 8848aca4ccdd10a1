#pragma once
#include <array>
#include <string>

#include "save/SaveLayout.h"

// The bytes of the save file (SaveLayout.h).
using SaveBytes = std::array<unsigned char, save_layout::FILE_BYTES>;

// Writes the bytes through the game's one writer (platform/AtomicFile.h): a
// reader sees the old file or the new one, never a torn one. Returns "" on
// success, else the reason ("cannot create savedata.tmp: No space left on device").
std::string writeSaveFile(const std::string& path, const SaveBytes& bytes);
