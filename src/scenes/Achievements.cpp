/*
 * Decides which achievements hold over the progress and battle facts, enters new ones in a book
 * with their day, and turns that book into text and back. battleFacts condenses a battle's result,
 * achieved answers the progress kinds itself and passes the others to battleAchieved, and
 * foldAchievements runs achieved over the whole table. Dates are stored in one fixed form, while
 * formatWonDate writes them for the player in the language's order.
 */
#include "scenes/Achievements.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "assets/AllyTable.h"
#include "replay/PersonalRecords.h"
#include "replay/PlayerTextFile.h"
#include "text/Text.h"

namespace {
constexpr int LUNATIC = 3;
// A file of a later version may hold more ids than this one has rows, but never this many.
constexpr std::size_t MAX_IDS = 4096;
const char* const HEADER = "# Quenmire achievements: id and the day it was won (UTC, YYYY-MM-DD)\n";

bool holds(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// The kinds a battle wins, with what they ask of it.
bool battleAchieved(const Achievement& row, const BattleFacts& b) {
    switch (row.kind) {
    case AchieveKind::WIN:
        return b.won;
    case AchieveKind::WIN_AT_DIFFICULTY:
        // A win at a harder difficulty than the one asked for counts too.
        return b.won && b.difficulty >= row.amount;
    case AchieveKind::WIN_UNHURT:
        return b.won && b.hutUnhurt;
    case AchieveKind::WIN_HUT_BELOW:
        // amount is a percentage and the bound is strict: with amount 25, a hut at exactly a
        // quarter of its health does not qualify.
        return b.won && b.hutShare * 100 < row.amount;
    case AchieveKind::WIN_ONE_KIND:
        // A win without summoning any ally has 0 kinds and does not count.
        return b.won && b.allyKinds == 1;
    case AchieveKind::WIN_NO_SKILL:
        return b.won && b.skillsFired == 0;
    case AchieveKind::WIN_FEW_SUMMONS:
        return b.won && b.summons <= row.amount;
    case AchieveKind::WIN_WITHIN:
        // The limit is inclusive: an amount of 90 allows up to 5400 updates.
        return b.won && b.updates <= row.amount * 60;
    case AchieveKind::SKILL_HITS:
        // This count and the two after it ask for no win, so they can hold in the middle of a
        // battle or after a loss.
        return b.mostHitBySkill >= row.amount;
    case AchieveKind::ENEMIES_IN_BATTLE:
        return b.enemiesDefeated >= row.amount;
    case AchieveKind::SUMMONS_IN_BATTLE:
        return b.summons >= row.amount;
    case AchieveKind::LOSS:
        return b.lost;
    default:
        return false;
    }
}
}  // namespace

BattleFacts battleFacts(const BattleResult& result, double hutLowest, double hutAtStart) {
    BattleFacts facts;
    facts.won = result.won;
    facts.lost = !result.won;  // a fallen hut has left the field, and the result has no hut to read
    facts.difficulty = result.difficulty;
    facts.updates = result.updates;
    facts.summons = summonsOf(result);
    // Walks the ally table rather than the tally, so a spawned type without a row there is not
    // counted as a kind, nor is an entry whose count is 0.
    for (const Ally& ally : ALLIES)
        if (const auto found = result.tally.alliesSpawned.find(ally.type);
            found != result.tally.alliesSpawned.end() && found->second > 0)
            ++facts.allyKinds;
    facts.skillsFired = result.tally.skillsFired;
    facts.mostHitBySkill = result.tally.mostHitBySkill;
    facts.enemiesDefeated = result.tally.enemiesDefeated;
    facts.endlessWave = result.endlessWave;
    // Without a starting health there is nothing to compare, so the hut does not pass as unhurt.
    facts.hutUnhurt = hutAtStart > 0 && hutLowest >= hutAtStart;
    // Health below zero counts as an empty hut, and a full health of 0 gives a share of 0 instead
    // of a division by zero.
    facts.hutShare = result.hutMaxHp > 0 ? std::max(result.hutHp, 0.0) / result.hutMaxHp : 0.0;
    return facts;
}

bool achieved(const Achievement& row, const AchievementFacts& facts) {
    const ProgressFacts& p = facts.progress;
    switch (row.kind) {
    case AchieveKind::CHAPTER_WON:
        return holds(p.chaptersWon, row.amount);
    case AchieveKind::CHAPTER_WON_LUNATIC:
        return holds(p.chaptersLunatic, row.amount);
    case AchieveKind::CHAPTER_OPEN:
        return holds(p.chaptersOpen, row.amount);
    case AchieveKind::ALLIES_RECRUITED:
        // An amount of 0 stands for every ally in the table, so such a row follows ALLY_COUNT as
        // it changes.
        return p.alliesRecruited >= (row.amount > 0 ? row.amount : ALLY_COUNT);
    case AchieveKind::ALLY_LEVEL:
        return p.highestLevel >= row.amount;
    case AchieveKind::STAGE_ALL_STARS:
        return p.stageWithAllStars;
    case AchieveKind::STARS_HELD:
        return p.starsHeld >= row.amount;
    case AchieveKind::CANDY_HELD:
        return p.candy >= row.amount;
    case AchieveKind::ENDLESS_WAVE:  // the record, or the wave this battle has reached
        return p.endlessBestWave >= row.amount || (facts.battle && facts.battle->endlessWave >= row.amount);
    case AchieveKind::DAILY_STREAK:
        return p.dailyStreak >= row.amount;
    default:
        // Outside a battle the pointer is null and these kinds do not hold.
        return facts.battle && battleAchieved(row, *facts.battle);
    }
}

std::string formatWonDate(const DailyDate& date) {
    // TRANSLATORS: how a date is written: YYYY is the year, MM and DD the month and day
    // in two digits, M and D the same without a leading zero.
    const std::string pattern = tr("YYYY-MM-DD");
    // Longer marks must come before their short forms: with M tried first, MM would print the
    // month twice. For 7 March 2024, D.M.YYYY gives 7.3.2024.
    const struct {
        const char* mark;
        const char* format;
        int value;
    } parts[] = {{"YYYY", "%04d", date.year},
                 {"MM", "%02d", date.month},
                 {"DD", "%02d", date.day},
                 {"M", "%d", date.month},
                 {"D", "%d", date.day}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const auto& part : parts) {
            const std::string_view mark = part.mark;
            if (pattern.compare(i, mark.size(), mark) != 0) continue;
            char number[16];
            std::snprintf(number, sizeof number, part.format, part.value);
            out += number;
            i += mark.size();
            matched = true;
            break;
        }
        // Bytes that start no mark are copied one at a time, so separators and multi-byte letters
        // pass through unchanged.
        if (!matched) out += pattern[i++];
    }
    return out;
}

const DailyDate* AchievementBook::dateOf(const Achievement& row) const {
    // The pointer leads into the map: adding other ids leaves it valid, but replacing the book, as
    // parseAchievements does, ends it.
    const auto found = won.find(row.id);
    return found == won.end() ? nullptr : &found->second;
}

std::vector<const Achievement*> foldAchievements(AchievementBook& book, const AchievementFacts& facts,
                                                 const DailyDate& today) {
    std::vector<const Achievement*> fresh;
    for (const Achievement& row : ACHIEVEMENTS) {
        // A row already in the book is skipped, which keeps its first day and stops it from being
        // announced again.
        if (book.dateOf(row) || !achieved(row, facts)) continue;
        book.won[row.id] = today;
        fresh.push_back(&row);
    }
    return fresh;
}

std::string formatAchievements(const AchievementBook& book) {
    std::string out = HEADER;
    // The map iterates in id order, so the lines are sorted by id, not by day.
    for (const auto& [id, date] : book.won) out += id + ' ' + formatDailyDate(date) + '\n';
    return out;
}

bool parseAchievements(const std::string& text, AchievementBook& book, std::string& error) {
    // Filled apart from the caller's book, so a bad line halfway through leaves that book as it
    // was.
    AchievementBook parsed;
    const bool whole = forEachDataLine(text, "an achievement and its day", error, [&](std::istringstream& words) {
        std::string id, day, rest;
        DailyDate date;
        // A third word on the line makes the last read succeed, and the line is refused.
        const bool read = static_cast<bool>(words >> id >> day) && !(words >> rest);
        if (!read || !achievement_table::idWord(id) || !parseDailyDate(day, date)) return false;
        if (parsed.won.count(id) || parsed.won.size() >= MAX_IDS) return false;
        parsed.won[id] = date;
        return true;
    });
    if (!whole) return false;
    book = std::move(parsed);
    return true;
}

std::string achievementsPathBeside(const std::string& savePath) {
    // A save path with no folder part gives plain achievements.txt, relative to the working
    // directory.
    return (std::filesystem::path(savePath).parent_path() / "achievements.txt").string();
}
