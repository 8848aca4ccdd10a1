/*
 * Passes the fixed-size record to the atomic file writer and returns its reason.
 */
#include "save/SaveFile.h"

#include "platform/AtomicFile.h"

std::string writeSaveFile(const std::string& path, const SaveBytes& bytes) {
    return writeFileAtomically(path, bytes.data(), bytes.size());
}
