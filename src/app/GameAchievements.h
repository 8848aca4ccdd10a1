#pragma once
#include <functional>
#include <string>

#include "battle/BattleResult.h"
#include "replay/PlayerTextFile.h"
#include "save/SaveData.h"
#include "scenes/AchievementToast.h"
#include "scenes/Achievements.h"
#include "replay/StageStars.h"

class BattleStats;

// Game's part in the achievements: achievements.txt beside the save, read at
// start (a file that cannot be used is kept aside or left alone, and said
// once); the facts checked after every frame, each achievement newly won kept
// at once through the one safe writer and announced once.
class GameAchievements {
public:
    GameAchievements(const std::string& savePath, std::function<long long()> clock);

    // The player's progress as the save and the stars stand.
    static ProgressFacts progressOf(const SaveData& save, const StageStars& stars);
    // Checks the facts; what is newly won is kept, written and announced.
    void check(const AchievementFacts& facts);
    const AchievementBook& book() const { return held; }
    AchievementToast toast;

    // Progress erased: no achievements, the old file kept as achievements.txt.bak
    // (a file the game may not write over is left as it is).
    void startOver();
    // What the player should hear of since the last call, "" when nothing.
    std::string takeNotice();
    bool troubled() const { return !file.problem.empty(); }

private:
    std::string path;
    std::function<long long()> clock;
    AchievementBook held;
    PlayerTextFile file;
    std::string notice;
};
