#include "scenes/BattleRewards.h"

#include <algorithm>

#include "save/SaveData.h"
#include "scenes/ClearColumns.h"

namespace {
constexpr int LEVEL_ROLL = 20;  // a level L rises when a roll 0..19 is at least L
constexpr int CANDY_SPREAD = 50;
constexpr int CONSOLATION_SPREAD = 30;  // 0..29 candy
}  // namespace

WinReward payWin(SaveData& save, int stage, int difficulty, RandomGenerator& random, bool ofCampaign) {
    WinReward reward;
    // A player's stage (0) is cleared in the personal records, not the save, and pays as the first stage.
    if (stage != 0 && ofCampaign) save.setCleared(stage - 1, difficulty);
    if (stage == 0) stage = 1;
    for (const ClearColumn& column : CLEAR_COLUMNS) reward.oldLevel[column.type] = save.get(column.type);
    for (const ClearColumn& column : CLEAR_COLUMNS) {
        const int roll = random.below(LEVEL_ROLL);
        const int old = reward.oldLevel[column.type];
        if (old != 0 && old <= roll) {
            save.levelUp(column.type);
            reward.leveledUp[column.type] = true;
        }
    }
    reward.candy = (random.below(CANDY_SPREAD) + 4 * stage * stage) * (difficulty + 1);
    save.addCandy(reward.candy);
    return reward;
}

int payEndless(SaveData& save, int waveReached, int difficulty) {
    const long long candy = static_cast<long long>(ENDLESS_CANDY_PER_WAVE) * std::max(0, waveReached - 1) *
                            (std::clamp(difficulty, 0, 3) + 1);
    const int paid = static_cast<int>(std::min<long long>(candy, 1000000));
    save.addCandy(paid);
    return paid;
}

int payLoss(SaveData& save, RandomGenerator& random) {
    const int candy = random.below(CONSOLATION_SPREAD);
    save.addCandy(candy);
    return candy;
}
