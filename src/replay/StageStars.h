#pragma once
#include <map>
#include <string>
#include <utility>

#include "battle/BattleResult.h"
#include "stages/StageGoal.h"

// Three stars for each stage and difficulty: won; won with the hut above half
// its health; won within the stage's own goal. They are kept in stars.txt
// beside the save, one line per stage and difficulty with any star, "stage
// difficulty stars" (stars the sum of the bits below); each pays candy once,
// the first time it is won.
inline constexpr unsigned STAR_WON = 1, STAR_HUT_ABOVE_HALF = 2, STAR_GOAL = 4;
inline constexpr int STARS_PER_STAGE = 3;
inline constexpr int STAR_CANDY = 5;  // per new star, times (difficulty + 1)

struct StageStars {
    std::map<std::pair<int, int>, unsigned> byStage;  // (stage, difficulty) to stars
    unsigned at(int stage, int difficulty) const;
};

// The stars a battle earns by itself.
unsigned starsOf(const BattleResult& result, const StageGoal& goal);
// Folds a result in and returns the stars it won for the first time; a player's
// stage earns none (its wins are its records).
unsigned foldStars(StageStars& stars, const BattleResult& result, const StageGoal& goal);
int starCount(unsigned stars);
int candyForStars(unsigned newStars, int difficulty);

std::string formatStars(const StageStars& stars);
bool parseStars(const std::string& text, StageStars& stars, std::string& error);
std::string starsPathBeside(const std::string& savePath);
