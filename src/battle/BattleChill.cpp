#include "battle/Battle.h"
#include "battle/Behaviours.h"
#include "battle/Chill.h"
#include "battle/CharacterIds.h"

namespace hook {
// Every enemy in reach is chilled, then the target gets a shot like any ally's.
void chillInReach(Battle& battle, Character& u, double angle, int side) {
    for (int i : battle.collectInWindow(u.x, u.currentReach(), SIDE_ENEMY))
        battle.enemies[static_cast<std::size_t>(i)].chillFor(CHILL_TICK_UPDATES);
    aimedBoosted(battle, u, angle, side);
}
}  // namespace hook
