/*
 * Checks at start-up that the images named in the game's tables can be used, and decides whether
 * the game can run without the ones that cannot. `checkGameData` walks the list from `gameImages`
 * and records faults through `addUnusable`, which later failures can use on the same check.
 * `playable` then judges the collected result, and `incompleteDataMessage` words it accordingly.
 */
#include "app/GameData.h"

#include <set>

#include "assets/AchievementTable.h"
#include "assets/ButtonTable.h"
#include "assets/PageImages.h"
#include "assets/StageTable.h"
#include "assets/TextureTable.h"
#include "battle/CharacterTypes.h"
#include "text/Text.h"
#include "platform/PngCheck.h"
#include "scenes/ClearColumns.h"

std::vector<std::string> gameImages() {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    auto add = [&](const char* path) {
        // Table rows may leave an image null or empty, and several may share one. The set drops
        // repeats while the vector keeps the order of first appearance, which becomes the order of
        // the faults reported.
        if (path && *path && seen.insert(path).second) paths.push_back(path);
    };
    for (const char* page : PAGE_IMAGES) add(page);
    for (const TextureEntry& texture : TEXTURE_TABLE) add(texture.path);
    for (const Stage& stage : STAGES) add(stage.background);
    for (const ButtonEntry& button : BUTTON_TABLE) {
        add(button.normal);
        add(button.pressed);
        add(button.hover);
    }
    for (const CharacterType& type : CHARACTER_TYPES)
        for (const char* image : type.images) add(image);
    for (const ClearColumn& column : CLEAR_COLUMNS) add(column.portrait);
    for (const Achievement& row : ACHIEVEMENTS) {
        add(row.badge);
        add(row.badgeLocked);
    }
    return paths;
}

GameDataCheck checkGameData() {
    GameDataCheck check;
    for (const std::string& path : gameImages()) {
        const std::string fault = pngFileFault(path);
        if (!fault.empty()) addUnusable(check, path, fault);
    }
    return check;
}

void addUnusable(GameDataCheck& check, const std::string& path, const std::string& fault) {
    // Both lists grow together, so that index i in `faults` explains index i in `missing`.
    check.missing.push_back(path);
    check.faults.push_back(fault);
    if (path == TITLE_IMAGE) check.titleMissing = true;
}

bool playable(const GameDataCheck& check) {
    // Three missing images still pass and four do not; the title image fails the check even when
    // it is the only one missing.
    return !check.titleMissing && check.missing.size() <= PLAYABLE_MISSING_LIMIT;
}

std::string incompleteDataMessage(const GameDataCheck& check, const std::string& folder) {
    // The count is used twice: `trn` picks the singular or plural wording by it, and `sentence`
    // fills it in for %ld, which needs a long.
    const long count = static_cast<long>(check.missing.size());
    if (playable(check))
        return sentence(trn("The game's data is incomplete: %ld image is missing or unreadable in %s.",
                            "The game's data is incomplete: %ld images are missing or unreadable in %s.", count),
                        count, folder.c_str());
    return sentence(trn("The game's data is incomplete: %ld image is missing or unreadable in %s. The game cannot "
                        "start without it.",
                        "The game's data is incomplete: %ld images are missing or unreadable in %s. The game cannot "
                        "start without them.",
                        count),
                    count, folder.c_str());
}
