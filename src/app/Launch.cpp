/*
 * Takes the program from its arguments to the point where the game can open its files. The order
 * matters: relative folders are made absolute and the save folder is created before chdir()
 * changes what a relative path means. Help and version end with status 0, a bad option with 2, and
 * a folder problem with 1.
 */
#include "app/Launch.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GamePaths.h"

#ifndef QUENMIRE_VERSION
#define QUENMIRE_VERSION "unknown"
#endif

namespace fs = std::filesystem;

namespace {
// Folders named on the command line are taken from where the player stood, before
// the game enters its data folder.
fs::path absoluteFolder(const std::string& dir) {
    std::error_code ec;
    fs::path path = fs::absolute(dir, ec);
    return ec ? fs::path(dir) : path.lexically_normal();
}

const char* homeFolder() {
    // An empty HOME counts as unset, and the user's password entry is asked instead. Either way
    // the string belongs to the C library and must not be freed.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? entry->pw_dir : nullptr;
}

std::string listOfFolders(const std::vector<fs::path>& dirs) {
    std::string text;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        // Three folders read "a, b or c", two read "a or b", and one stands alone.
        if (i > 0) text += i + 1 == dirs.size() ? " or " : ", ";
        text += dirs[i].string();
    }
    return text;
}

// Ends the launch with one line on stderr.
int fail(int status, const std::string& line) {
    std::fprintf(stderr, "quenmire: %s\n", line.c_str());
    return status;
}
}  // namespace

std::optional<int> prepareLaunch(int argc, char** argv, CommandLine& options, std::string& savePath) {
    // With an argc of 0 there is no program name to skip, and the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string program = argc > 0 && argv[0][0] ? fs::path(argv[0]).filename().string() : "quenmire";
    options = parseCommandLine(args);
    switch (options.action) {
    case CommandLine::Action::HELP:
        std::fputs(usageText(program).c_str(), stdout);
        return 0;
    case CommandLine::Action::VERSION:
        std::printf("quenmire %s\n", QUENMIRE_VERSION);
        return 0;
    case CommandLine::Action::BAD_USAGE:
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), options.error.c_str(), usageText(program).c_str());
        return 2;
    case CommandLine::Action::RUN:
        break;
    }

    std::optional<fs::path> chosen;
    if (options.dataDir) chosen = absoluteFolder(*options.dataDir);
    // The running program's own folder anchors the search, so it does not depend on where the
    // player stood, except when that folder can't be determined.
    const auto candidates =
        dataFolderCandidates(chosen, executableFolder(argc > 0 ? argv[0] : nullptr), installLayout());
    const auto data = findDataFolder(candidates);
    if (!data)
        return fail(1, std::string("the game's data (") + DATA_PROBE + ") is not in " + listOfFolders(candidates));

    fs::path saveFolder = options.saveDir ? absoluteFolder(*options.saveDir)
                                          : defaultSaveFolder(std::getenv("XDG_DATA_HOME"), homeFolder());
    // The default is empty when neither XDG_DATA_HOME nor the home folder is an absolute path.
    if (saveFolder.empty()) return fail(1, "no folder for your progress: set HOME or use --save-dir");
    if (std::string why = makeFolder(saveFolder); !why.empty())
        return fail(1, "cannot create the folder for your progress: " + why);

    // The last step that can fail, so savePath is filled only once the data and the save folder
    // are both ready.
    if (::chdir(data->c_str()) != 0)
        return fail(1, "cannot enter the game's data folder " + data->string() + ": " + std::strerror(errno));
    savePath = (saveFolder / "savedata").string();
    return std::nullopt;
}
