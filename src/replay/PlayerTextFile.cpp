/*
 * Reads the player's small line-based files and decides what becomes of one that cannot be used. A
 * caller passes a parser, which is run on the file's text or, failing that, on empty text. The
 * result says whether the path may be written again, and callers are to heed that before they
 * save.
 */
#include "replay/PlayerTextFile.h"

#include <cstdio>

#include "platform/FileRead.h"
#include "platform/KeepAside.h"
#include "replay/AtomicFile.h"

bool forEachDataLine(const std::string& text, const char* what, std::string& error,
                     const std::function<bool(std::istringstream& words)>& line) {
    std::istringstream in(text);
    std::string got;
    int number = 0;
    while (std::getline(in, got)) {
        // Skipped lines count too, so the number in the error is the line's place in the file.
        ++number;
        if (got.empty() || got[0] == '#') continue;
        std::istringstream words(got);
        if (!line(words)) {
            error = "line " + std::to_string(number) + " is not " + what + ": '" + got.substr(0, 80) + "'";
            return false;
        }
    }
    return true;
}

PlayerTextFile loadPlayerTextFile(const std::string& path, std::size_t limit, const char* what,
                                  const std::function<bool(const std::string& text, std::string& error)>& parse) {
    PlayerTextFile file;
    const FileRead read = readPlayerFile(path, limit);
    std::string error = read.why;
    if (read.outcome == FileRead::Outcome::MISSING) {
        parse("", error);
        return file;
    }
    if (read.outcome == FileRead::Outcome::UNREADABLE) {
        file.writable = false;
    } else if (read.cut) {
        error = "larger than " + std::to_string(limit / 1024) + " KB";
    } else if (parse(read.bytes, error)) {
        return file;
    }
    // Sets the caller's value to empty. A parser built on forEachDataLine leaves error alone when
    // it succeeds, so the reason found above is still there for problem.
    parse("", error);
    file.problem = error;
    if (file.writable) {
        // Where keeping it aside fails, the path turns unwritable, so that a later save does not
        // replace the player's one copy.
        if (const std::string failed = keepAside(path, read.bytes, file.keptAs); !failed.empty()) {
            file.writable = false;
            file.problem += "; " + failed;
        }
    }
    std::fprintf(stderr, "quenmire: %s not read, starting without them: %s: %s; %s\n", what, path.c_str(),
                 file.problem.c_str(),
                 file.writable ? ("the file is kept as " + file.keptAs).c_str()
                               : "it is left as it is, and none are written this session");
    return file;
}

void startPlayerTextFileOver(const std::string& path, std::size_t limit, const PlayerTextFile& file,
                             const std::string& emptied) {
    if (!file.writable) return;
    std::string error;
    // The old bytes go to .bak before the path is replaced; with no file there, no .bak is
    // written.
    const FileRead old = readFileUpTo(path, limit);
    if (old.outcome == FileRead::Outcome::READ && !writeFileAtomically(path + ".bak", old.bytes, error))
        std::fprintf(stderr, "quenmire: %s\n", error.c_str());
    if (!writeFileAtomically(path, emptied, error)) std::fprintf(stderr, "quenmire: %s\n", error.c_str());
}
