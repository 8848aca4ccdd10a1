#pragma once
#include <string>

#include "battle/BattleResult.h"
#include "replay/PlayerTextFile.h"
#include "replay/StageStars.h"

// The goal of a stage's third star, as its file names it (a player's stage and
// a stage that names none: a win without a skill).
StageGoal stageGoal(int stage);

// Game's part in the stars: stars.txt beside the save, read at start (a file
// that cannot be used is kept aside or left alone, and said once), and each won
// battle's new stars folded in and written at once through the one safe writer.
class GameStars {
public:
    explicit GameStars(const std::string& savePath);

    // A decided battle's stars that are new (0 for none or for a loss), kept.
    unsigned fold(const BattleResult& result, const StageGoal& goal);
    const StageStars& stars() const { return held; }
    // Progress erased: no stars, the old file kept as stars.txt.bak (a file
    // the game may not write over is left as it is).
    void startOver();
    // What the player should hear of since the last call, "" when nothing.
    std::string takeNotice();
    // stars.txt was there but could not be used.
    bool troubled() const { return !file.problem.empty(); }

private:
    std::string path;
    StageStars held;
    PlayerTextFile file;
    std::string notice;
};
