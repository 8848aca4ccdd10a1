/*
 * Keeps the player's stars in memory and in a text file beside the save. The constructor loads the
 * file, fold adds a battle's new stars and rewrites it whole, and failures gather in one notice
 * until takeNotice hands it over.
 */
#include "app/GameStars.h"

#include <cstdio>
#include <utility>

#include "assets/StageTable.h"
#include "replay/AtomicFile.h"
#include "app/DamagedFileNotice.h"
#include "text/Text.h"

namespace {
constexpr std::size_t MAX_STARS_BYTES = 64 * 1024;
}  // namespace

StageGoal stageGoal(int stage) { return isStageNumber(stage) ? stageRow(stage).goal : StageGoal{}; }

GameStars::GameStars(const std::string& savePath) : path(starsPathBeside(savePath)) {
    file = loadPlayerTextFile(path, MAX_STARS_BYTES, "stars", [this](const std::string& text, std::string& error) {
        return parseStars(text, held, error);
    });
    if (file.problem.empty()) return;
    notice = damagedFileNotice(file, path,
                               tr("Your stars in %s could not be read (%s). The file is kept as %s, and new "
                                  "stars start afresh."),
                               tr("Your stars in %s could not be read (%s). The file is left as it is, and no "
                                  "stars are written this session."));
}

unsigned GameStars::fold(const BattleResult& result, const StageGoal& goal) {
    const unsigned fresh = foldStars(held, result, goal);
    // The new stars are in held by now, so they count for this session even when the file can't be
    // written.
    if (fresh == 0 || !file.writable) return fresh;
    std::string error;
    if (!writeFileAtomically(path, formatStars(held), error)) {
        std::fprintf(stderr, "quenmire: %s\n", error.c_str());
        // Appended, so an unread notice from loading stays, parted from this one by a blank line.
        notice +=
            (notice.empty() ? "" : "\n\n") + sentence(tr("Quenmire could not keep your stars: %s"), error.c_str());
    }
    return fresh;
}

void GameStars::startOver() {
    held = {};
    // held is emptied first because its text is passed on here.
    startPlayerTextFileOver(path, MAX_STARS_BYTES, file, formatStars(held));
}

std::string GameStars::takeNotice() { return std::exchange(notice, {}); }
