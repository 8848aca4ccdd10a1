/*
 * Puts one input through the daily results reader, starting from results that hold one day.
 * Accepted results are written and read again, and their runs of days are held against limits that
 * follow from the number of days.
 */
#include "fuzz/FuzzDaily.h"

#include "scenes/DailyResults.h"

std::string runDailyFuzz(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    DailyResults results;
    results.byDay[1] = {};  // a refused file leaves what was there
    std::string error;
    if (!parseDailyResults(text, results, error)) {
        if (error.rfind("line ", 0) != 0) return "an error that names no line: " + error;
        return results.byDay.size() == 1 ? "" : "a refused file changed the results";
    }
    DailyResults back;
    if (!parseDailyResults(formatDailyResults(results), back, error)) return "its own file refused: " + error;
    if (back.byDay != results.byDay) return "written and read back, the results differ";
    const int days = static_cast<int>(results.byDay.size());
    const int longest = longestDailyStreak(results);
    // No days must give 0; three days must give 1 to 3.
    if (longest < (days > 0 ? 1 : 0) || longest > days) return "the longest run is past the days held";
    for (const auto& [day, best] : results.byDay) {
        // A run must still count on the day after its last. Two days on, 0 is allowed but not
        // required, since later days may be held too.
        for (long long today : {day, day + 1, day + 2}) {
            const int streak = dailyStreak(results, today);
            if (streak < (today == day + 2 ? 0 : 1) || streak > longest) return "the days in a row are past the runs";
        }
    }
    return "";
}
