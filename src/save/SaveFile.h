#pragma once
#include <array>
#include <string>

#include "save/SaveLayout.h"

// The bytes of the save file (SaveLayout.h).
using SaveBytes = std::array<unsigned char, save_layout::FILE_BYTES>;

// Writes the bytes to a temporary file beside `path`, flushes it and renames it
// over `path`, so a reader sees the old file or the new one, never a torn one.
// Returns "" on success, else the reason ("cannot create savedata.tmp: No space
// left on device"). A stale temporary file is removed first, and a special file
// there (a FIFO, a device, a link) is refused instead of opened, so nothing can
// block the write.
std::string writeSaveFile(const std::string& path, const SaveBytes& bytes);
