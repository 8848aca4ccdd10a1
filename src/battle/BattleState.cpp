/*
 * Advances the battle's counters by one update; ten updates add one to the shown magic.
 */
#include "battle/BattleState.h"

void BattleState::tick() {
    ++frameCount;
    ++magic;
    for (int& cooldown : skillCooldown)
        if (cooldown > 0) --cooldown;
    if (won || lost) ++endFrames;
}
