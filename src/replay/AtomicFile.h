#pragma once
#include <cstddef>
#include <string>

// Replaces the file at path with bytes in one step: a temporary file beside
// it, written, flushed to the disk, then renamed over it. A crash leaves the
// old file or the new one, never half of one. Returns false with a line in
// error when it fails; the old file is then untouched.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// The whole file when it holds at most maxBytes; false with a line in error
// otherwise (missing, unreadable or too large).
bool readFileAtMost(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);
