/*
 * Gives the stage reader its three name lookups, for enemies, backgrounds and music, each answered
 * from the game's own data.
 */
#include "battle/StageWords.h"

#include <string>

#include "assets/StageTable.h"
#include "battle/EnemyNames.h"

StageWords gameStageWords() {
    return {
        [](std::string_view name) { return enemyTypeNamed(name); },
        [](std::string_view name) {
            // The table stores full paths, so a name x is compared as r/x.png.
            const std::string path = "r/" + std::string(name) + ".png";
            for (const Stage& stage : STAGES)
                if (path == stage.background) return true;
            return false;
        },
        [](std::string_view name) { return musicNamed(name) != MusicId::Count; },
    };
}
