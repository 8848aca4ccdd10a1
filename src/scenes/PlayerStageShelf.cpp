/*
 * Turns the ".stage" files of one folder into loaded stages and a list of error lines. Names are
 * gathered first, then sorted, then checked and read one by one, so both lists follow the sorted
 * order. A file that fails adds an error and the loop goes on, while a missing folder gives an
 * empty shelf and no error.
 */
#include "scenes/PlayerStageShelf.h"

#include <algorithm>
#include <filesystem>

#include "stages/StageOrder.h"

namespace fs = std::filesystem;

namespace {
// Names a records line can hold: no spaces, nothing a shell or a path would read twice.
bool plainFileName(const std::string& name) {
    // front() needs a name that is not empty, which holds here because the caller passes names
    // that end in the extension ".stage".
    if (name.size() > 100 || name.front() == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.'))
            return false;
    return true;
}
}  // namespace

std::string playerStagesFolderBeside(const std::string& savePath) {
    return (fs::path(savePath).parent_path() / "stages").string();
}

PlayerStageShelf readPlayerStages(const std::string& folder) {
    PlayerStageShelf shelf;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return shelf;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->path().extension() == ".stage") names.push_back(name);
        if (names.size() > static_cast<std::size_t>(MAX_PLAYER_STAGES)) break;
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return stageFileBefore(a, b); });
    for (const std::string& name : names) {
        // The limit counts stages already loaded, not names, so a refused file takes no place.
        if (static_cast<int>(shelf.stages.size()) >= MAX_PLAYER_STAGES) {
            shelf.errors.push_back(name + ": more than " + std::to_string(MAX_PLAYER_STAGES) + " stages; left out");
            continue;
        }
        if (!plainFileName(name)) {
            shelf.errors.push_back(name + ": rename it with letters, digits, - and _ only");
            continue;
        }
        std::string error;
        const std::string path = (fs::path(folder) / name).string();
        // An error that begins with the full path has it cut down to the file's name:
        // "dir/a.stage:3: bad" becomes "a.stage:3: bad". Other errors are kept whole.
        if (auto stage = PlayerStage::readFile(path, error))
            shelf.stages.push_back(std::move(stage));
        else  // the page names the file alone
            shelf.errors.push_back(error.rfind(path, 0) == 0 ? name + error.substr(path.size()) : error);
    }
    return shelf;
}
