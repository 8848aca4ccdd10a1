/*
 * Turns a calendar date into that day's battle, the same one wherever it is worked out. The date
 * becomes a day number, the day number a seed, and one generator started from that seed supplies
 * every choice in a fixed order. dailyJson() writes out the setup that dailyBattle() returns, so
 * the two cannot disagree. The remaining functions read and write dates as text and turn a Unix
 * time into its UTC date.
 */
#include "scenes/DailyBattle.h"

#include <cstdio>
#include <iterator>

namespace {
bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int monthLength(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be 1 to 12 already, as it indexes the table.
    return m == 2 && leapYear(y) ? 29 : DAYS[m - 1];
}

// The seed of a day: the day's number through a fixed mix (SplitMix64's), so
// neighbouring days give unrelated battles on every system and build.
unsigned daySeed(long long day) {
    std::uint64_t z = static_cast<std::uint64_t>(day) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<unsigned>((z ^ (z >> 31)) & 0xffffffffu);
}
}  // namespace

bool parseDailyDate(const std::string& text, DailyDate& date) {
    // The shape and the digits are checked before any conversion, so std::stoi cannot throw below.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return false;
    const int y = std::stoi(text.substr(0, 4)), m = std::stoi(text.substr(5, 2)), d = std::stoi(text.substr(8, 2));
    // The month is tested before monthLength uses it. 2024-02-29 passes and 2023-02-29 does not; a
    // refused text leaves date untouched.
    if (y < 2000 || m < 1 || m > 12 || d < 1 || d > monthLength(y, m)) return false;
    date = {y, m, d};
    return true;
}

std::string formatDailyDate(const DailyDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Howard Hinnant's days-from-civil, for the proleptic Gregorian calendar.
long long dayNumber(const DailyDate& date) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end. 1970-01-01 becomes year 1969, era 4, year 369 of the era and
    // day 306 of the year, which adds up to 719468 and gives day 0.
    const int y = date.year - (date.month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153u * static_cast<unsigned>(date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 +
                         static_cast<unsigned>(date.day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<long long>(era) * 146097 + static_cast<long long>(doe) - 719468;
}

DailyDate dailyDateAt(long long unixSeconds) {
    // Division rounds toward zero, so times before 1970 are first moved down by 86399: second -1
    // becomes day -1, 1969-12-31, and not day 0.
    long long z = (unixSeconds >= 0 ? unixSeconds : unixSeconds - 86399) / 86400 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that counting from March took from them.
    const int year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
    return {year, month, day};
}

// Drawn in this order, so a later ally only adds a draw at the end: the stage,
// the difficulty, the battle's seed, whether the day is endless and its waves'
// seed, then one level per ally in table order.
BattleSetup dailyBattle(const DailyDate& date, unsigned* seed) {
    RandomGenerator draw(daySeed(dayNumber(date)));
    BattleSetup setup;
    setup.stage = 1 + draw.below(DAILY_STAGES);
    setup.difficulty = draw.below(static_cast<int>(std::size(DIFFICULTY_SCALES)));
    const unsigned battleSeed = static_cast<unsigned>(draw.next());
    const bool endless = draw.below(DAILY_ENDLESS_ONE_IN) == 0;
    // Drawn on days that are not endless too, so the level draws after it keep their place in the
    // sequence.
    const auto wavesSeed = static_cast<std::uint32_t>(draw.next());
    for (int& level : setup.levels)
        level = DAILY_LOWEST_LEVEL + draw.below(DAILY_HIGHEST_LEVEL - DAILY_LOWEST_LEVEL + 1);
    setup.speed = 1;
    // The battle gets a generator of its own, started from the drawn seed, so that seed alone
    // reproduces its random state.
    setup.random = RandomGenerator(battleSeed).state();
    if (endless) setup.playEndless({wavesSeed, setup.stage, setup.difficulty});
    // The seed is handed back only to a caller that asks for it; null is allowed.
    if (seed) *seed = battleSeed;
    return setup;
}

std::string dailyJson(const DailyDate& date) {
    unsigned seed = 0;
    const BattleSetup setup = dailyBattle(date, &seed);
    std::string out = "{\"date\":\"" + formatDailyDate(date) + "\",\"stage\":" + std::to_string(setup.stage) +
                      ",\"difficulty\":" + std::to_string(setup.difficulty) + ",\"seed\":" + std::to_string(seed) +
                      ",\"levels\":{";
    // Names go in as they are, without escaping, so an ally's name must not hold a quote or a
    // backslash.
    for (int i = 0; i < ALLY_COUNT; ++i)
        out += std::string(i ? "," : "") + "\"" + ALLIES[i].name + "\":" + std::to_string(setup.levels[i]);
    return out + "},\"endless\":" + (setup.endless() ? std::to_string(*setup.endlessSeed) : "null") + "}";
}
