/*
 * Puts one input through the achievements reader and follows whichever way it goes. A refusal is
 * compared with a copy of the book taken before the call. An accepted book is written out, read
 * again, and then folded with facts set very high, to see that what it held stays as it was.
 */
#include "fuzz/FuzzAchievements.h"

#include "scenes/Achievements.h"

std::string runAchievementsFuzz(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    AchievementBook book;
    // One entry is held before the read, so a refusal that cleared the book would show against the
    // copy.
    book.won["held_before"] = {2027, 1, 1};
    const AchievementBook before = book;
    std::string error;
    if (!parseAchievements(text, book, error)) {
        if (error.rfind("line ", 0) != 0) return "a refusal that names no line: " + error;
        if (book.won != before.won) return "a refused file changed the book";
        return "";
    }
    for (const auto& [id, date] : book.won)
        if (!achievement_table::idWord(id)) return "an id that is no word: " + id;
    AchievementBook again;
    if (!parseAchievements(formatAchievements(book), again, error)) return "its own file refused: " + error;
    if (again.won != book.won) return "the file written back reads otherwise";
    // Everything won at once: what the file held is not won again, and keeps its day.
    AchievementFacts all;
    all.progress.alliesRecruited = all.progress.highestLevel = all.progress.candy = all.progress.starsHeld = 1 << 20;
    all.progress.endlessBestWave = all.progress.dailyStreak = 1 << 20;
    all.progress.stageWithAllStars = true;
    all.progress.chaptersWon = all.progress.chaptersLunatic = all.progress.chaptersOpen = {1, 2};
    BattleFacts battle;
    battle.won = battle.hutUnhurt = true;
    battle.difficulty = 3;
    battle.allyKinds = 1;
    battle.mostHitBySkill = battle.enemiesDefeated = 1 << 20;
    all.battle = &battle;
    // The fold works on the book itself; this copy keeps it as read.
    const AchievementBook read = book;
    for (const Achievement* row : foldAchievements(book, all, {2099, 12, 31}))
        if (read.dateOf(*row)) return std::string("won again: ") + row->id;
    // Walks the book as read, so ids the fold has added are not compared.
    for (const auto& [id, date] : read.won)
        if (book.won.at(id) != date) return "a day changed: " + id;
    return "";
}
