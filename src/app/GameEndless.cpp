/*
 * Keeps the endless records in memory and writes them to their file whenever a result improves
 * them. Loading fills `held` through the parser, and saving goes through `write`, which does
 * nothing when the loaded file may not be written over. Trouble with loading or saving is added to
 * `notice`, which `takeNotice` hands over and empties.
 */
#include "app/GameEndless.h"

#include <cstdio>
#include <utility>

#include "platform/FileRead.h"
#include "replay/AtomicFile.h"
#include "app/DamagedFileNotice.h"
#include "text/Text.h"

namespace {
constexpr std::size_t MAX_ENDLESS_BYTES = 4 * 1024;
}  // namespace

GameEndless::GameEndless(const std::string& savePath) : path(endlessPathBeside(savePath)) {
    file = loadPlayerTextFile(
        path, MAX_ENDLESS_BYTES, "endless records",
        [this](const std::string& text, std::string& error) { return parseEndless(text, held, error); });
    if (file.problem.empty()) return;
    notice = damagedFileNotice(file, path,
                               tr("Your endless records in %s could not be read (%s). The file is kept as %s, "
                                  "and new records start afresh."),
                               tr("Your endless records in %s could not be read (%s). The file is left as it "
                                  "is, and no records are written this session."));
}

bool GameEndless::fold(const BattleResult& result) {
    // True means the records in memory improved, even in a session where `write` leaves the file
    // alone.
    if (!foldEndless(held, result)) return false;
    write();
    return true;
}

void GameEndless::write() {
    if (!file.writable) return;
    std::string error;
    if (writeFileAtomically(path, formatEndless(held), error)) return;
    std::fprintf(stderr, "quenmire: %s\n", error.c_str());
    notice += (notice.empty() ? "" : "\n\n") +
              sentence(tr("Quenmire could not keep your endless records: %s"), error.c_str());
}

void GameEndless::startOver() {
    held = {};
    if (!file.writable) return;
    std::string error;
    // The old bytes are read before `write` replaces them with the empty records; a file that
    // cannot be read gets no .bak.
    const FileRead old = readFileUpTo(path, MAX_ENDLESS_BYTES);
    if (old.outcome == FileRead::Outcome::READ && !writeFileAtomically(path + ".bak", old.bytes, error))
        std::fprintf(stderr, "quenmire: %s\n", error.c_str());
    write();
}

std::string GameEndless::takeNotice() { return std::exchange(notice, {}); }
