/*
 * Keeps the best result of each day in a map from day number to result, and turns that map to text
 * and back. A decided battle goes through dailyBestOf, which brings its figures within bounds,
 * then through foldDaily, which asks betterDaily whether it replaces the day's entry. The parser
 * holds to the same bounds, so figures clamped here read back.
 */
#include "scenes/DailyResults.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "replay/PlayerTextFile.h"
#include "scenes/DailyBattle.h"

namespace {
constexpr int MAX_UPDATES = 1 << 24;  // past any battle a replay can hold, at double speed
constexpr int MAX_WAVE = 1 << 20;
const char* const HEADER =
    "# Quenmire daily battles: date, won or lost, battle updates, the hut's health left in %, the wave reached\n";
}  // namespace

const DailyBest* DailyResults::on(long long day) const {
    const auto found = byDay.find(day);
    return found == byDay.end() ? nullptr : &found->second;
}

DailyBest dailyBestOf(const BattleResult& result) {
    DailyBest best;
    best.won = result.won;
    best.updates = std::clamp(result.updates, 0, MAX_UPDATES);
    const double share = result.hutMaxHp > 0 ? result.hutHp / result.hutMaxHp : 0.0;
    // The percentage is cut, not rounded: a share of 0.816 gives 81. A loss is stored as 0, and
    // the parser refuses a lost line with anything else.
    best.hutPercent = result.won ? std::clamp(static_cast<int>(share * 100), 0, 100) : 0;
    best.wave = std::clamp(result.endlessWave, 0, MAX_WAVE);
    return best;
}

// A strict order: of two equal results neither is better, so repeating the day's best does not
// count as a new best.
bool betterDaily(const DailyBest& a, const DailyBest& than) {
    if (a.won != than.won) return a.won;
    if (!a.won) return a.wave != than.wave ? a.wave > than.wave : a.updates > than.updates;
    if (a.updates != than.updates) return a.updates < than.updates;
    return a.hutPercent > than.hutPercent;
}

bool foldDaily(DailyResults& results, long long day, const DailyBest& best) {
    // try_emplace leaves an existing entry alone and points at it, so the old best is still there
    // to compare with.
    const auto [at, first] = results.byDay.try_emplace(day, best);
    if (first) return true;
    if (!betterDaily(best, at->second)) return false;
    at->second = best;
    return true;
}

int dailyStreak(const DailyResults& results, long long today) {
    // With days 10, 11 and 12 played, today 13 counts back from 12 and gives 3; today 14 starts at
    // 13, finds nothing and gives 0.
    long long day = results.on(today) ? today : today - 1;
    int days = 0;
    while (results.on(day)) {
        ++days;
        --day;
    }
    return days;
}

int longestDailyStreak(const DailyResults& results) {
    int longest = 0, run = 0;
    long long before = 0;
    for (const auto& [day, best] : results.byDay) {
        // This needs the map's rising day order: days 3, 4, 5 and 9 make runs of 1, 2, 3 and 1, so
        // the longest is 3.
        run = run > 0 && day == before + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
        before = day;
    }
    return longest;
}

std::string formatDailyResults(const DailyResults& results) {
    std::string out = HEADER;
    for (const auto& [day, best] : results.byDay)
        out += formatDailyDate(dailyDateAt(day * 86400)) + (best.won ? " won " : " lost ") +
               std::to_string(best.updates) + ' ' + std::to_string(best.hutPercent) + ' ' + std::to_string(best.wave) +
               '\n';
    return out;
}

bool parseDailyResults(const std::string& text, DailyResults& results, std::string& error) {
    DailyResults parsed;
    const bool whole = forEachDataLine(text, "a day's daily battle", error, [&](std::istringstream& fields) {
        std::string dateText, end, rest;
        long updates = -1, hut = -1, wave = -1;
        DailyDate date;
        const bool read = static_cast<bool>(fields >> dateText >> end >> updates >> hut >> wave) && !(fields >> rest);
        const bool sane = read && parseDailyDate(dateText, date) && (end == "won" || end == "lost") && updates >= 0 &&
                          updates <= MAX_UPDATES && hut >= 0 && hut <= 100 && (end == "won" || hut == 0) && wave >= 0 &&
                          wave <= MAX_WAVE;
        if (!sane) return false;
        const DailyBest best{end == "won", static_cast<int>(updates), static_cast<int>(hut), static_cast<int>(wave)};
        // A date met a second time is not inserted, which fails the parse at that line.
        return parsed.byDay.try_emplace(dayNumber(date), best).second;
    });
    if (!whole) return false;
    // Reached once the whole text has been read, so a failure leaves the caller's results as they
    // were.
    results = std::move(parsed);
    return true;
}

// A save path without a folder has an empty parent, which gives plain daily.txt in the working
// directory.
std::string dailyResultsPathBeside(const std::string& savePath) {
    return (std::filesystem::path(savePath).parent_path() / "daily.txt").string();
}
