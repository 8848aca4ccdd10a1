/*
 * Works out which folder the game reads its data from and which one it saves to.
 * `dataFolderCandidates` builds an ordered list and `findDataFolder` takes the first that passes
 * `holdsGameData`. The save side is separate: `defaultSaveFolder` only composes a path from the
 * environment's values, and `makeFolder` creates it.
 */
#include "app/GamePaths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/FileRead.h"

namespace fs = std::filesystem;

#ifndef QUENMIRE_DATA_FROM_BINDIR
#define QUENMIRE_DATA_FROM_BINDIR "../share/quenmire"
#endif
#ifndef QUENMIRE_INSTALLED_DATA_DIR
#define QUENMIRE_INSTALLED_DATA_DIR "/usr/local/share/quenmire"
#endif

namespace {
constexpr std::size_t MARKER_LIMIT = 4096;  // one line naming a folder

// Two spellings of one folder (a symlink, "a/../b") count once.
fs::path sameFolderKey(const fs::path& dir) {
    std::error_code ec;
    // Unlike `canonical`, this also accepts a path whose last parts do not exist, so a candidate
    // that was never installed still gets a key.
    fs::path canonical = fs::weakly_canonical(dir, ec);
    return ec ? dir.lexically_normal() : canonical;
}

std::optional<fs::path> stagedDataFolder(const fs::path& exeDir) {
    const FileRead marker = readFileUpTo((exeDir / STAGE_MARKER).string(), MARKER_LIMIT);
    // Without a newline `find` gives npos, and the whole text is the line.
    const std::string line = marker.bytes.substr(0, marker.bytes.find('\n'));
    if (marker.outcome != FileRead::Outcome::READ || line.empty()) return std::nullopt;
    return exeDir / line;  // an absolute line replaces exeDir
}
}  // namespace

InstallLayout installLayout() { return {QUENMIRE_DATA_FROM_BINDIR, QUENMIRE_INSTALLED_DATA_DIR}; }

bool holdsGameData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / DATA_PROBE, ec);
}

std::vector<fs::path> dataFolderCandidates(const std::optional<fs::path>& chosen, const fs::path& exeDir,
                                           const InstallLayout& layout) {
    // A chosen folder is returned unchecked and alone: if it lacks the data the search finds
    // nothing, rather than quietly falling back to another folder.
    if (chosen) return {*chosen};
    std::vector<fs::path> found;
    if (auto staged = stagedDataFolder(exeDir)) found.push_back(*staged);
    // With the default layout and the executable in /usr/local/bin, this gives
    // /usr/local/share/quenmire, the same as the configured folder, which the loop below then
    // drops as a repeat.
    found.push_back((exeDir / layout.dataFromBinDir).lexically_normal());
    found.push_back(layout.configuredDataDir);

    std::vector<fs::path> unique;
    std::vector<fs::path> keys;
    for (const fs::path& dir : found) {
        fs::path key = sameFolderKey(dir);
        bool seen = false;
        for (const fs::path& k : keys) seen = seen || k == key;
        if (seen) continue;
        keys.push_back(key);
        unique.push_back(dir);
    }
    return unique;
}

std::optional<fs::path> findDataFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& dir : candidates)
        if (holdsGameData(dir)) return dir;
    return std::nullopt;
}

fs::path defaultSaveFolder(const char* xdgDataHome, const char* home) {
    // An unset, empty or relative value falls through to `home`.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "quenmire";
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / "quenmire";
    return {};
}

std::string makeFolder(const fs::path& dir) {
    if (dir.empty()) return "no folder given";
    fs::path sofar;
    // Normalising first keeps "a/x/../b" from creating x on the way: just a and a/b are made.
    for (const fs::path& part : dir.lexically_normal()) {
        sofar /= part;
        if (part.empty()) continue;                // the trailing "" of "a/b/"
        if (sofar == sofar.root_path()) continue;  // "/" is there (and some systems refuse to make it)
        // New folders are the player's alone: progress is nobody else's business.
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return sofar.string() + ": " + std::strerror(errno);
    }
    std::error_code ec;
    // EEXIST was accepted above for anything of that name, so a plain file in the folder's place
    // is caught here.
    if (!fs::is_directory(dir, ec)) return dir.string() + ": not a folder";
    return {};
}

fs::path executableFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self.parent_path();
    // A bare name was found through PATH and says nothing of its folder, hence the slash test. A
    // relative argv0 is resolved against the current folder, so this must run before the game
    // changes it.
    if (argv0 && std::strchr(argv0, '/')) return fs::absolute(argv0, ec).parent_path();
    return fs::current_path(ec);
}
