#include "app/DownloadFolder.h"

#include <sstream>
#include <system_error>
#include <vector>

#include "app/GamePaths.h"
#include "platform/FileRead.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t USER_DIRS_LIMIT = 64 * 1024;

// The folders looked for, in order: each by its variable, then by its usual name in the home folder.
struct Folder {
    const char* variable;
    const char* usual;
};
constexpr Folder FOLDERS[] = {{"XDG_DOWNLOAD_DIR", "Downloads"}, {"XDG_PICTURES_DIR", "Pictures"}};

// "a/b/", "a/b" and "a/./b" alike.
fs::path folderKey(const std::string& folder) {
    const fs::path normal = fs::path(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

std::string variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}
}  // namespace

// xdg-user-dir's reading: the last line for the name wins, and only "$HOME/..."
// or an absolute path in double quotes is a folder.
std::string userDirsEntry(const std::string& text, const std::string& name, const std::string& home) {
    std::istringstream in(text);
    std::string line, found;
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, name.size() + 2, name + "=\"") != 0) continue;
        const std::size_t open = start + name.size() + 2, close = line.rfind('"');
        if (close == std::string::npos || close < open) continue;
        const std::string value = line.substr(open, close - open);
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
            found = home + value.substr(5);
        else if (!value.empty() && value[0] == '/')
            found = value;
    }
    return found;
}

fs::path downloadFolder(const Environment& environment, std::string& error) {
    const std::string home = variable(environment, "HOME");
    if (home.empty() || home[0] != '/') {
        error = "no home folder ($HOME) to put it in";
        return {};
    }
    std::string config = variable(environment, "XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') config = home + "/.config";
    const FileRead dirs = readFileUpTo(config + "/user-dirs.dirs", USER_DIRS_LIMIT);
    const std::string text = dirs.outcome == FileRead::Outcome::READ ? dirs.bytes : "";

    std::vector<std::string> candidates;
    for (const Folder& folder : FOLDERS) {
        const std::string set = variable(environment, folder.variable);
        if (!set.empty() && set[0] == '/') candidates.push_back(set);
        if (std::string listed = userDirsEntry(text, folder.variable, home); !listed.empty())
            candidates.push_back(listed);
        candidates.push_back(home + "/" + folder.usual);
    }
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        // The home folder itself is what user-dirs.dirs says for a folder the player turned off.
        if (folderKey(candidate) == folderKey(home)) continue;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    const fs::path made = fs::path(home) / FOLDERS[0].usual;
    error = makeFolder(made);
    return error.empty() ? made : fs::path();
}
