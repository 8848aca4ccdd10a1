#pragma once
#include <array>
#include <vector>

#include "assets/AllyTable.h"
#include "battle/Battle.h"

// A battle's statistics, gathered from outside: from the state and the tally
// after each frame. The battle does not know it is watched.
inline constexpr int STATS_SAMPLE_UPDATES = 60;  // one chart point per second of battle

struct AllyStats {
    int type = 0;
    int summons = 0;
    double damage = 0.0;  // hit points taken from enemies by its bullets and skill
};

// A chart point, taken at the first frame end at or past each multiple of
// STATS_SAMPLE_UPDATES (and at the start).
struct StatsSample {
    int update = 0;
    int magic = 0;       // tenths
    double hutHp = 0.0;  // 0 once the hut has fallen
};

class BattleStats {
public:
    // Starts from the battle as it stands, before its first frame.
    explicit BattleStats(const Battle& battle);
    void afterFrame(const Battle& battle);

    // The script's big waves and its boss, on the battle clock, for the chart's marks.
    std::vector<int> bigWaves;
    int boss = 0;
    int updates = 0;
    int enemiesDefeated = 0;
    long magicEarned = 0;  // tenths
    long magicSpent = 0;   // tenths
    double hutLowest = 0.0;
    std::array<AllyStats, ALLY_COUNT> allies{};  // in the ally table's order
    std::vector<StatsSample> samples;

private:
    void sample(const Battle& battle);
    int startMagic = 0;
    int nextSample = STATS_SAMPLE_UPDATES;
};

// The hut's hit points, 0 once it has fallen.
double hutHp(const Battle& battle);
