/*
 * Adapts the platform's file calls to a bool result with the reason in a separate string.
 */
#include "replay/AtomicFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

// Replays and records go through the game's one writer and reader (src/platform).
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    // This overload returns the failure text, so an empty string means success and also clears any
    // older error.
    error = writeFileAtomically(path, bytes.data(), bytes.size());
    return error.empty();
}

bool readFileAtMost(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error) {
    FileRead read = readFileUpTo(path, maxBytes);
    if (read.outcome == FileRead::Outcome::MISSING) {
        error = "cannot open " + path;
        return false;
    }
    if (read.outcome == FileRead::Outcome::UNREADABLE) {
        error = read.why.empty() ? "cannot read " + path : read.why;
        return false;
    }
    // A file over the limit is refused whole, and on every failure the caller's bytes stay as they
    // were.
    if (read.cut) {
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes = std::move(read.bytes);
    return true;
}
