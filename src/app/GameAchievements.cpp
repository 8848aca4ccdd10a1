/*
 * Keeps the achievements won in memory and mirrors them to a text file beside the save. The
 * constructor fills the book from that file, and each check folds the current facts into it,
 * writing only when something new was won. Load and write troubles gather in one notice that waits
 * until the caller takes it.
 */
#include "app/GameAchievements.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "assets/AllyTable.h"
#include "assets/StageTable.h"
#include "replay/AtomicFile.h"
#include "save/ChapterGate.h"
#include "app/DamagedFileNotice.h"
#include "text/Text.h"

namespace {
constexpr std::size_t MAX_ACHIEVEMENTS_BYTES = 64 * 1024;
constexpr int LUNATIC = 3;

// A chapter counts once each of its stages is cleared on some difficulty, or on difficulty 3 alone
// when lunaticOnly is set. A chapter number with no stages gives false, not an empty success.
bool chapterWon(const SaveData& save, int chapter, bool lunaticOnly) {
    bool any = false;
    for (int i = 0; i < STAGE_COUNT; ++i) {
        if (STAGES[i].chapter != chapter) continue;
        any = true;
        bool won = save.isCleared(i, LUNATIC);
        for (int d = 0; d < LUNATIC && !lunaticOnly; ++d) won = won || save.isCleared(i, d);
        if (!won) return false;
    }
    return any;
}
}  // namespace

GameAchievements::GameAchievements(const std::string& savePath, std::function<long long()> clock)
    : path(achievementsPathBeside(savePath)), clock(std::move(clock)) {
    file = loadPlayerTextFile(
        path, MAX_ACHIEVEMENTS_BYTES, "achievements",
        [this](const std::string& text, std::string& error) { return parseAchievements(text, held, error); });
    if (file.problem.empty()) return;
    notice = damagedFileNotice(file, path,
                               tr("Your achievements in %s could not be read (%s). The file is kept as %s, "
                                  "and achievements are won afresh."),
                               tr("Your achievements in %s could not be read (%s). The file is left as it "
                                  "is, and no achievements are written this session."));
}

// Recounts everything from the save and stars on each call. Ally levels 0, 2 and 5 give two
// recruited and a highest level of 5.
ProgressFacts GameAchievements::progressOf(const SaveData& save, const StageStars& stars) {
    ProgressFacts p;
    for (const Ally& ally : ALLIES) {
        const int level = save.get(ally.type);
        p.alliesRecruited += level > 0 ? 1 : 0;
        p.highestLevel = std::max(p.highestLevel, level);
    }
    p.candy = save.getCandy();
    for (const auto& [key, held] : stars.byStage) {
        p.starsHeld += starCount(held);
        p.stageWithAllStars = p.stageWithAllStars || starCount(held) == STARS_PER_STAGE;
    }
    for (int chapter = 1; chapter <= chapterCount(); ++chapter) {
        if (chapterWon(save, chapter, false)) p.chaptersWon.push_back(chapter);
        if (chapterWon(save, chapter, true)) p.chaptersLunatic.push_back(chapter);
        if (chapterOpen(save, chapter)) p.chaptersOpen.push_back(chapter);
    }
    return p;
}

void GameAchievements::check(const AchievementFacts& facts) {
    const std::vector<const Achievement*> fresh = foldAchievements(held, facts, dailyDateAt(clock()));
    if (fresh.empty()) return;
    for (const Achievement* row : fresh) toast.announce(*row);
    // The win is already in the book and announced, so with an unwritable file it still counts for
    // this session.
    if (!file.writable) return;
    std::string error;
    // The whole book is written each time, so a later successful write also carries wins an
    // earlier failed one missed.
    if (!writeFileAtomically(path, formatAchievements(held), error)) {
        std::fprintf(stderr, "quenmire: %s\n", error.c_str());
        notice += (notice.empty() ? "" : "\n\n") +
                  sentence(tr("Quenmire could not keep your achievements: %s"), error.c_str());
    }
}

void GameAchievements::startOver() {
    // Emptied first, because the replacement file's text is formatted from it.
    held = {};
    startPlayerTextFileOver(path, MAX_ACHIEVEMENTS_BYTES, file, formatAchievements(held));
}

std::string GameAchievements::takeNotice() { return std::exchange(notice, {}); }
