#pragma once
#include <map>
#include <string>

#include "battle/BattleResult.h"

// The player's daily battles: the best result of each day played, kept in
// daily.txt beside the save, one line a day, "YYYY-MM-DD won|lost updates hut
// wave" (hut: the hut's health left, in percent; wave: the wave an endless
// battle reached, 0 for a stage's). A day counts as played once one of its
// battles is decided, won or lost.
struct DailyBest {
    bool won = false;
    int updates = 0;
    int hutPercent = 0;  // 0 to 100
    int wave = 0;
    bool operator==(const DailyBest&) const = default;
};

struct DailyResults {
    std::map<long long, DailyBest> byDay;  // by dayNumber (scenes/DailyBattle.h)
    // The day's best, or null before one is decided.
    const DailyBest* on(long long day) const;
};

DailyBest dailyBestOf(const BattleResult& result);
// A win beats a loss; a quicker win beats a slower one, and at the same time the
// hut kept healthier; of two losses the one that reached the later wave (an
// endless battle's), then the one that held out longer.
bool betterDaily(const DailyBest& a, const DailyBest& than);
// Folds in a decided battle of that day; true when it is the day's new best.
bool foldDaily(DailyResults& results, long long day, const DailyBest& best);

// Days played in a row up to today: counted back from today, or from yesterday
// while today is not played yet (a streak lasts until a whole day passes
// unplayed); 0 when neither was played.
int dailyStreak(const DailyResults& results, long long today);
// The most days ever played in a row.
int longestDailyStreak(const DailyResults& results);

std::string formatDailyResults(const DailyResults& results);
// Strict: every line a real date (once), a result, its updates and hut health
// in bounds; false with the line in error otherwise.
bool parseDailyResults(const std::string& text, DailyResults& results, std::string& error);
std::string dailyResultsPathBeside(const std::string& savePath);
