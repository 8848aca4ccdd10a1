#pragma once
#include <array>
#include <string>

#include "battle/BattleResult.h"

// The endless battle's personal records: the furthest wave reached at each
// difficulty, with the time that run lasted. Kept in endless.txt beside the
// save, one line per difficulty with a record, "difficulty wave updates".
inline constexpr int ENDLESS_DIFFICULTIES = 4;
inline constexpr int MAX_ENDLESS_WAVE = 1000000;

struct EndlessBest {
    int wave = 0;     // 0: none yet
    int updates = 0;  // how long that run lasted, in battle updates
    bool operator==(const EndlessBest&) const = default;
};

struct EndlessRecords {
    std::array<EndlessBest, ENDLESS_DIFFICULTIES> best{};
    // The furthest wave reached at a difficulty, 0 for none (or a difficulty outside 0 to 3).
    int bestWave(int difficulty) const;
};

// Folds an endless battle's result in: true when it reached further than the
// record at its difficulty (a tie in fewer updates counts too). A stage's
// result changes nothing.
bool foldEndless(EndlessRecords& records, const BattleResult& result);

std::string formatEndless(const EndlessRecords& records);
bool parseEndless(const std::string& text, EndlessRecords& records, std::string& error);
std::string endlessPathBeside(const std::string& savePath);
