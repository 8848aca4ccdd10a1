#pragma once
#include <cstdint>
#include <span>

// A stage's enemy script as plain data: rules tested in order on every clock
// value, each with the steps it spawns. The game's own stages are these arrays
// as constants (made from data/stages at build time), a player's stage the same
// arrays read from its file (StageReader.h): one runner plays both. Every list
// is a span into flat arrays, so a table of constants can hold a script.
namespace stage_script {

// A number a step places a unit at: base, or base + a draw below spread.
struct Value {
    double base = 0;
    int spread = 0;  // 0: fixed; otherwise base + random % spread, drawn when the unit is placed
    bool operator==(const Value&) const = default;
};

enum class Shape : std::uint8_t {
    ONE,      // one unit at (x, y)
    LINE,     // count units at (x + dx k, y + dy k), k = 0, 1, ...
    RING,     // count units on a circle of radius around (x, y), then the centre kind at (x, y)
    CHECKER,  // columns i < count by rows j < rows at (x + dx i, y + dy j) where i and j are both even or odd
};

struct Step {
    Shape shape = Shape::ONE;
    int kindFirst = 0, kindCount = 1;  // into the script's kinds: one is drawn when there are several
    Value x, y;
    int count = 1;
    int rows = 1;
    double dx = 0, dy = 0;
    double radius = 0;
    int centreKind = -1;  // a ring's centre; -1 for none
    bool boss = false;    // the unit this step places is marked essential at once
    bool operator==(const Step&) const = default;
};

enum class When : std::uint8_t {
    AT,     // at each listed clock value
    EVERY,  // at every multiple of period strictly between after and before
};

struct Rule {
    When when = When::AT;
    int timeFirst = 0, timeCount = 0;  // AT: into the script's times
    int period = 1, after = 0, before = 0;
    int stepFirst = 0, stepCount = 0;  // into the script's steps
    bool operator==(const Rule&) const = default;
};

struct Script {
    std::span<const Rule> rules;
    std::span<const Step> steps;
    std::span<const int> times;
    std::span<const int> kinds;
    std::span<const int> bigWaves;  // rising clock values a player is warned of
    int boss = 0;                   // the clock value the boss is marked at
};

constexpr bool fires(const Script& s, const Rule& r, int t) {
    if (r.when == When::EVERY) return t % r.period == 0 && t > r.after && t < r.before;
    for (int i = 0; i < r.timeCount; ++i)
        if (s.times[r.timeFirst + i] == t) return true;
    return false;
}

}  // namespace stage_script
