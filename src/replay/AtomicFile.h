#pragma once
#include <cstddef>
#include <string>

// The game's one writer (platform/AtomicFile.h) for replays and records: a crash
// leaves the old file or the new one, never half of one. Returns false with a
// line in error when it fails; the old file is then untouched.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// The whole file when it is a regular file of at most maxBytes, read through the
// game's one reader; false with a line in error otherwise (missing, unreadable,
// not a regular file, or too large).
bool readFileAtMost(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
