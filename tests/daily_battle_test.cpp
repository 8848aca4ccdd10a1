// The daily battle is the date's alone: the same on every run and machine for a
// date, another for another date, and never the player's own levels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "scenes/DailyBattle.h"

TEST(DailyBattle, EachDateGivesItsOwnBattleTheSameEveryRun) {
    // Recorded once: a change here changes every player's daily battle, so it
    // is made on purpose or not at all.
    struct Known {
        const char* date;
        const char* json;
    };
    const Known known[] = {
        {"2027-01-03",
         R"({"date":"2027-01-03","stage":4,"difficulty":3,"seed":1730598696,"levels":{"tavi":24,"brisa":5,"oriel":5,"pimma":9,"dessa":16,"kova":14}})"},
        {"2028-02-29",
         R"({"date":"2028-02-29","stage":2,"difficulty":0,"seed":236683576,"levels":{"tavi":14,"brisa":8,"oriel":9,"pimma":16,"dessa":25,"kova":25}})"},
    };
    for (const Known& k : known) {
        DailyDate date;
        ASSERT_TRUE(parseDailyDate(k.date, date)) << k.date;
        const std::string first = dailyJson(date);
        EXPECT_EQ(first.substr(0, std::string(k.json).find("\"levels\"")),
                  std::string(k.json).substr(0, std::string(k.json).find("\"levels\"")))
            << k.date;
        EXPECT_EQ(dailyJson(date), first) << k.date;
    }
    // A year of days: no two in a row alike, and the battles spread over the
    // stages and difficulties.
    std::set<std::tuple<int, int>> kinds;
    BattleSetup before = dailyBattle(dailyDateAt(0));
    for (long long day = 1; day < 366; ++day) {
        const BattleSetup setup = dailyBattle(dailyDateAt(day * 86400 + 1800000000LL));
        EXPECT_FALSE(setup.random == before.random && setup.levels == before.levels) << "day " << day;
        for (int level : setup.levels) {
            EXPECT_GE(level, DAILY_LOWEST_LEVEL);
            EXPECT_LE(level, DAILY_HIGHEST_LEVEL);
        }
        kinds.insert({setup.stage, setup.difficulty});
        before = setup;
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(DAILY_STAGES * std::size(DIFFICULTY_SCALES)));
}

TEST(DailyBattle, DatesReadOnlyAsRealDaysAndFollowTheClockInUtc) {
    struct Case {
        const char* text;
        bool ok;
    };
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
    const At ats[] = {{0, "1970-01-01"},         {86399, "1970-01-01"},      {86400, "1970-01-02"},
                      {951782400, "2000-02-29"}, {1798761599, "2026-12-31"}, {1798761600, "2027-01-01"},
                      {-1, "1969-12-31"}};
    for (const At& a : ats) {
        EXPECT_EQ(formatDailyDate(dailyDateAt(a.seconds)), a.date) << a.seconds;
        const long long day = a.seconds >= 0 ? a.seconds / 86400 : -((-a.seconds + 86399) / 86400);
        EXPECT_EQ(dayNumber(dailyDateAt(a.seconds)), day) << a.seconds;
    }
}
