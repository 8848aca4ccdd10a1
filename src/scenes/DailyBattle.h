#pragma once
#include <string>

#include "battle/BattleSetup.h"
#include "battle/DifficultyScaling.h"

// The daily battle: one battle a day, the same for every player, made from the
// date in UTC alone (never from the player's save): the stage, the difficulty,
// the allies' levels and the seed all come from the day's number, and so does
// whether the day is an endless battle on the stage's field (about one day in
// DAILY_ENDLESS_ONE_IN) and its waves' seed. The stages it draws from are the
// first chapter's, so a later version with more stages still gives every player
// the same battle for a date.
struct DailyDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length
    bool operator==(const DailyDate&) const = default;
};

inline constexpr int DAILY_STAGES = 5;  // the first chapter's stages, 1 to 5
inline constexpr int DAILY_LOWEST_LEVEL = 5;
inline constexpr int DAILY_HIGHEST_LEVEL = 25;
inline constexpr int DAILY_ENDLESS_ONE_IN = 4;

// "YYYY-MM-DD", a real day of the Gregorian calendar from 2000 to 9999; false
// for anything else.
bool parseDailyDate(const std::string& text, DailyDate& date);
std::string formatDailyDate(const DailyDate& date);
// Today in UTC, from seconds since 1970.
DailyDate dailyDateAt(long long unixSeconds);
// Days since 1970-01-01.
long long dayNumber(const DailyDate& date);

// The battle of that day, at normal speed, every ally recruited; seed, when
// given, gets the seed its generator starts from.
BattleSetup dailyBattle(const DailyDate& date, unsigned* seed = nullptr);
// One line of JSON: the date, the stage, the difficulty, the seed, the levels,
// and the endless battle's seed (null on a stage's day).
std::string dailyJson(const DailyDate& date);
