/*
 * Works out which stars a battle result earns, merges them into the record per stage and
 * difficulty, and turns that record into text and back. A star set is a bit mask throughout:
 * starsOf builds it, foldStars merges it with what is held and returns only the new bits, which is
 * the form candyForStars takes.
 */
#include "replay/StageStars.h"

#include <bit>
#include <filesystem>
#include <sstream>

#include "replay/PersonalRecords.h"
#include "replay/PlayerTextFile.h"

namespace {
constexpr int MAX_STAGE = 999;
constexpr int MAX_DIFFICULTY = 9;
constexpr unsigned ALL_STARS = STAR_WON | STAR_HUT_ABOVE_HALF | STAR_GOAL;
const char* const HEADER = "# Quenmire stars: stage difficulty stars (1 won, 2 hut above half, 4 the stage's goal)\n";

bool goalMet(const BattleResult& result, const StageGoal& goal) {
    switch (goal.kind) {
    case StageGoal::Kind::SUMMONS:
        return summonsOf(result) <= goal.limit;
    case StageGoal::Kind::SECONDS:
        // The limit is in seconds at 60 updates each: a limit of 90 admits 5400 updates and
        // refuses 5401.
        return result.updates <= goal.limit * 60;
    case StageGoal::Kind::NO_SKILL:
        return result.tally.skillsFired == 0;
    }
    return false;
}
}  // namespace

unsigned StageStars::at(int stage, int difficulty) const {
    const auto found = byStage.find({stage, difficulty});
    return found == byStage.end() ? 0 : found->second;
}

unsigned starsOf(const BattleResult& result, const StageGoal& goal) {
    if (!result.won) return 0;
    unsigned stars = STAR_WON;
    // Strictly above half: 50 of 100 earns nothing, 51 does. A maximum of zero never earns the
    // star.
    if (result.hutMaxHp > 0 && result.hutHp * 2 > result.hutMaxHp) stars |= STAR_HUT_ABOVE_HALF;
    if (goalMet(result, goal)) stars |= STAR_GOAL;
    return stars;
}

unsigned foldStars(StageStars& stars, const BattleResult& result, const StageGoal& goal) {
    // Stars are the game's own stages': a player's stage keeps its wins in its records.
    if (!result.playerStage.empty()) return 0;
    const unsigned earned = starsOf(result, goal);
    if (earned == 0) return 0;
    unsigned& held = stars.byStage[{result.stage, result.difficulty}];
    // With 1 held and 5 earned, fresh is 4 and held becomes 5; the same result folded again
    // returns 0, so nothing is paid twice.
    const unsigned fresh = earned & ~held;
    held |= earned;
    return fresh;
}

int starCount(unsigned stars) { return std::popcount(stars & ALL_STARS); }

int candyForStars(unsigned newStars, int difficulty) { return starCount(newStars) * STAR_CANDY * (difficulty + 1); }

std::string formatStars(const StageStars& stars) {
    std::string out = HEADER;
    for (const auto& [key, held] : stars.byStage)
        if (held != 0)
            out += std::to_string(key.first) + ' ' + std::to_string(key.second) + ' ' + std::to_string(held) + '\n';
    return out;
}

bool parseStars(const std::string& text, StageStars& stars, std::string& error) {
    StageStars parsed;
    const bool whole = forEachDataLine(text, "a stage's stars", error, [&](std::istringstream& fields) {
        long stage = 0, difficulty = 0, held = 0;
        std::string rest;
        // A fourth field on the line makes it bad, as a missing one does.
        const bool read = static_cast<bool>(fields >> stage >> difficulty >> held) && !(fields >> rest);
        const bool sane = stage >= 1 && stage <= MAX_STAGE && difficulty >= 0 && difficulty <= MAX_DIFFICULTY &&
                          held >= 1 && held <= static_cast<long>(ALL_STARS);
        const std::pair<int, int> key{static_cast<int>(stage), static_cast<int>(difficulty)};
        // A second line for the same stage and difficulty is refused too, not merged.
        if (!read || !sane || parsed.byStage.count(key)) return false;
        parsed.byStage[key] = static_cast<unsigned>(held);
        return true;
    });
    if (!whole) return false;
    // Replaced only once the whole text has parsed, so a failure leaves the caller's stars
    // untouched.
    stars = std::move(parsed);
    return true;
}

std::string starsPathBeside(const std::string& savePath) {
    return (std::filesystem::path(savePath).parent_path() / "stars.txt").string();
}
