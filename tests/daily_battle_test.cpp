// The daily battle is the date's alone: the same on every run and machine for a
// date, another for another date, and never the player's own levels; and the
// player's results of it: the best of each day and the days played in a row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "scenes/DailyBattle.h"
#include "scenes/DailyResults.h"

TEST(DailyBattle, EachDateGivesItsOwnBattleTheSameEveryRun) {
    // Recorded once: a change here changes every player's daily battle, so it
    // is made on purpose or not at all.
    struct Known {
        const char* date;
        const char* json;
    };
    // The levels are left out of the comparison: an ally the table gains adds one.
    const Known known[] = {
        {"2027-01-03",
         R"({"date":"2027-01-03","stage":4,"difficulty":3,"seed":1730598696,"levels":{"tavi":5,"brisa":9,"oriel":16,"pimma":14,"dessa":6,"kova":8},"endless":null})"},
        {"2027-01-06",
         R"({"date":"2027-01-06","stage":4,"difficulty":2,"seed":428411422,"levels":{"tavi":19,"brisa":7,"oriel":17,"pimma":13,"dessa":10,"kova":9},"endless":540841622})"},
        {"2028-02-29",
         R"({"date":"2028-02-29","stage":2,"difficulty":0,"seed":236683576,"levels":{"tavi":9,"brisa":16,"oriel":25,"pimma":25,"dessa":23,"kova":15},"endless":null})"},
    };
    // Cuts from the levels key up to the endless key and joins the two ends, so the first date
    // compares as date, stage, difficulty, seed and endless. It relies on levels standing before
    // endless; without an endless key the second substr would throw.
    const auto withoutLevels = [](const std::string& json) {
        const std::size_t from = json.find("\"levels\""), to = json.find("\"endless\"");
        return json.substr(0, from) + json.substr(to);
    };
    for (const Known& k : known) {
        DailyDate date;
        ASSERT_TRUE(parseDailyDate(k.date, date)) << k.date;
        const std::string first = dailyJson(date);
        EXPECT_EQ(withoutLevels(first), withoutLevels(k.json)) << k.date;
        // A second call must give the same text, so nothing may carry over from one call to the
        // next.
        EXPECT_EQ(dailyJson(date), first) << k.date;
    }
    // A year of days: no two in a row alike, and the battles spread over the
    // stages and difficulties, about one in DAILY_ENDLESS_ONE_IN endless.
    std::set<std::tuple<int, int>> kinds;
    int endlessDays = 0;
    // Only a starting value: day 1 is compared with the battle of 1970-01-01, and each later day
    // with the day before it.
    BattleSetup before = dailyBattle(dailyDateAt(0));
    for (long long day = 1; day < 366; ++day) {
        // The offset falls on 2027-01-15 at 08:00 UTC, so day 1 is 2027-01-16, and each step of
        // 86400 seconds lands on the next date.
        const BattleSetup setup = dailyBattle(dailyDateAt(day * 86400 + 1800000000LL));
        // Fails only when the seed and the levels both repeat; two neighbouring days may share a
        // stage and difficulty.
        EXPECT_FALSE(setup.random == before.random && setup.levels == before.levels) << "day " << day;
        for (int level : setup.levels) {
            EXPECT_GE(level, DAILY_LOWEST_LEVEL);
            EXPECT_LE(level, DAILY_HIGHEST_LEVEL);
        }
        kinds.insert({setup.stage, setup.difficulty});
        endlessDays += setup.endless() ? 1 : 0;
        before = setup;
    }
    // Every pairing of stage and difficulty has to turn up at least once in the 365 days.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(DAILY_STAGES * std::size(DIFFICULTY_SCALES)));
    // Whole-number division throughout: the count may miss the expected one by a third of it,
    // rounded down.
    EXPECT_NEAR(endlessDays, 365 / DAILY_ENDLESS_ONE_IN, 365 / DAILY_ENDLESS_ONE_IN / 3);
}

TEST(DailyBattle, DatesReadOnlyAsRealDaysAndFollowTheClockInUtc) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A century year is a leap year only when 400 divides it, hence 2000 but not 2100. 1999-12-31
    // is a real day yet refused, and the signed year has the right length but is not four digits.
    const Case cases[] = {{"2027-01-03", true},
                          {"2024-02-29", true},
                          {"2027-02-29", false},
                          {"2100-02-29", false},
                          {"2000-02-29", true},
                          {"2027-13-01", false},
                          {"2027-00-10", false},
                          {"2027-04-31", false},
                          {"1999-12-31", false},
                          {"2027-1-03", false},
                          {"2027-01-03x", false},
                          {"+027-01-03", false},
                          {"", false}};
    for (const Case& c : cases) {
        DailyDate date;
        EXPECT_EQ(parseDailyDate(c.text, date), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(formatDailyDate(date), c.text);
        }
    }
    struct At {
        long long seconds;
        const char* date;
    };
    // Both sides of midnight: 86399 is the last second of day 0 and 86400 the first of day 1.
    // These dates may lie before the years that parseDailyDate accepts, so they are only
    // formatted, not read back.
    const At ats[] = {{0, "1970-01-01"},         {86399, "1970-01-01"},      {86400, "1970-01-02"},
                      {951782400, "2000-02-29"}, {1798761599, "2026-12-31"}, {1798761600, "2027-01-01"},
                      {-1, "1969-12-31"}};
    for (const At& a : ats) {
        EXPECT_EQ(formatDailyDate(dailyDateAt(a.seconds)), a.date) << a.seconds;
        // Division in C++ rounds toward zero, which would put -1 in day 0. The second branch
        // rounds down instead: (1 + 86399) / 86400 is 1, so the day is -1.
        const long long day = a.seconds >= 0 ? a.seconds / 86400 : -((-a.seconds + 86399) / 86400);
        EXPECT_EQ(dayNumber(dailyDateAt(a.seconds)), day) << a.seconds;
    }
}

namespace {
// Turns a date's text into its day number, counted from 1970-01-01 as 0. It uses EXPECT because
// ASSERT cannot be used in a function that returns a value.
long long day(const char* text) {
    DailyDate date;
    EXPECT_TRUE(parseDailyDate(text, date)) << text;
    return dayNumber(date);
}
}  // namespace

TEST(DailyResults, TheDaysBestIsKept) {
    // The values are won, updates played, the percentage of the hut left and, for endless battles,
    // the wave.
    const DailyBest lossShort{false, 300, 0}, lossLong{false, 900, 0}, winSlow{true, 5000, 90}, winFast{true, 4000, 10},
        winFastHealthier{true, 4000, 60}, waveFiveLong{false, 9000, 0, 5}, waveSixShort{false, 7000, 0, 6};
    struct Case {
        const char* what;
        std::vector<DailyBest> played;
        DailyBest best;
    };
    const Case cases[] = {
        {"the first is the best so far", {lossShort}, lossShort},
        {"a loss that held out longer", {lossShort, lossLong}, lossLong},
        {"a win beats any loss", {lossLong, winSlow, lossLong}, winSlow},
        {"a quicker win, whatever the hut", {winSlow, winFast}, winFast},
        {"at the same time, the healthier hut", {winFast, winFastHealthier, winFast}, winFastHealthier},
        {"endless: the later wave, however long the other held",
         {waveFiveLong, waveSixShort, waveFiveLong},
         waveSixShort},
    };
    for (const Case& c : cases) {
        DailyResults results;
        for (std::size_t i = 0; i < c.played.size(); ++i) {
            const bool newBest = foldDaily(results, day("2027-01-03"), c.played[i]);
            // foldDaily must report a new best exactly when the stored entry equals the battle
            // just played. This works because no case plays its current best again: in the hut
            // case the third battle equals the first, but the stored one is by then the healthier.
            EXPECT_EQ(newBest, *results.on(day("2027-01-03")) == c.played[i]) << c.what << ", battle " << i;
        }
        EXPECT_EQ(*results.on(day("2027-01-03")), c.best) << c.what;
        // Further battles on a day replace or keep its entry and add no second one.
        EXPECT_EQ(results.byDay.size(), 1u) << c.what;
    }
    // What a battle's result gives: a loss keeps no hut, a win its share.
    BattleResult won;
    won.won = true;
    won.updates = 3600;
    won.hutMaxHp = 1000;
    won.hutHp = 815.5;
    // 815.5 of 1000 is 81.55 percent, cut down to 81 rather than rounded to 82.
    EXPECT_EQ(dailyBestOf(won), (DailyBest{true, 3600, 81}));
    won.won = false;
    EXPECT_EQ(dailyBestOf(won), (DailyBest{false, 3600, 0}));
}

// Days in a row are consecutive UTC days with a decided daily battle, counted
// back from today, or from yesterday while today is not played yet.
TEST(DailyResults, DaysInARowCountConsecutiveDaysAcrossMonthsAndYears) {
    struct Case {
        const char* what;
        std::vector<const char*> played;
        const char* today;
        int streak;
        int longest;
    };
    // The streak depends on today, the longest run does not: with the gap, 20 to 22 December gives
    // a longest of 3 while 2 and 3 January give a streak of 2. In the last case the later day
    // still counts as a run of 1.
    const Case cases[] = {
        {"nothing played", {}, "2027-01-03", 0, 0},
        {"today only", {"2027-01-03"}, "2027-01-03", 1, 1},
        {"today played twice is one day", {"2027-01-03", "2027-01-03"}, "2027-01-03", 1, 1},
        {"yesterday, today not yet", {"2027-01-01", "2027-01-02"}, "2027-01-03", 2, 2},
        {"a whole day missed", {"2027-01-01"}, "2027-01-03", 0, 1},
        {"a gap breaks the run",
         {"2026-12-20", "2026-12-21", "2026-12-22", "2027-01-02", "2027-01-03"},
         "2027-01-03",
         2,
         3},
        {"over a year's end", {"2026-12-30", "2026-12-31", "2027-01-01"}, "2027-01-01", 3, 3},
        {"over a month's end", {"2027-04-30", "2027-05-01"}, "2027-05-02", 2, 2},
        {"over a leap day", {"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3, 3},
        {"no leap day in 2100", {"2100-02-28", "2100-03-01"}, "2100-03-01", 2, 2},
        {"a later day than today does not count", {"2027-01-04"}, "2027-01-03", 0, 1},
    };
    for (const Case& c : cases) {
        DailyResults results;
        // Each day is entered as a loss, so a day counts for having been played, not won.
        for (const char* date : c.played) foldDaily(results, day(date), {false, 60, 0});
        EXPECT_EQ(dailyStreak(results, day(c.today)), c.streak) << c.what;
        EXPECT_EQ(longestDailyStreak(results), c.longest) << c.what;
    }
}

TEST(DailyResults, OnlyWellFormedFilesReadAndWhatIsWrittenReadsBack) {
    struct Case {
        std::string text;
        bool ok;
    };
    // A line holds date, outcome, updates, hut percentage and wave. Beyond the format, the values
    // must agree: a hut of at most 100, none after a loss, and no date twice. The last text gives
    // its length of 22, because a string built from the literal alone would end at the zero byte.
    const Case cases[] = {{"# daily\n2027-01-03 won 5400 81 0\n2027-01-04 lost 600 0 12\n", true},
                          {"", true},
                          {"2027-01-03 won 0 100 0\n", true},
                          {"2027-02-29 won 5400 81 0\n", false},
                          {"2027-1-3 won 5400 81 0\n", false},
                          {"2027-01-03 draw 5400 81 0\n", false},
                          {"2027-01-03 won -1 81 0\n", false},
                          {"2027-01-03 won 5400 101 0\n", false},
                          {"2027-01-03 lost 5400 5 0\n", false},
                          {"2027-01-03 won 99999999999 5 0\n", false},
                          {"2027-01-03 lost 5400 0 -1\n", false},
                          {"2027-01-03 won 5400 81\n", false},
                          {"2027-01-03 won 5400 81 0 x\n", false},
                          {"2027-01-03 won 5400 81 0\n2027-01-03 lost 60 0 0\n", false},
                          {std::string("2027-01-03 won \0 81 0\n", 22), false}};
    for (const Case& c : cases) {
        DailyResults results;
        // An entry put in beforehand, so that a refused text can be seen to leave it in place.
        results.byDay[1] = {};
        std::string error;
        EXPECT_EQ(parseDailyResults(c.text, results, error), c.ok) << c.text;
        if (c.ok) {
            DailyResults back;
            // The written form must be readable and give the same days; comment lines need not
            // survive.
            ASSERT_TRUE(parseDailyResults(formatDailyResults(results), back, error)) << error;
            EXPECT_EQ(back.byDay, results.byDay) << c.text;
        } else {
            EXPECT_NE(error.find("line"), std::string::npos) << c.text;
            EXPECT_EQ(results.byDay.size(), 1u) << "a refused file leaves the results as they were: " << c.text;
        }
    }
}
