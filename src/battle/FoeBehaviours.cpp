#include "battle/Battle.h"
#include "battle/Behaviours.h"
#include "battle/CharacterTypes.h"

// The second chapter's kinds: what each does that its numbers cannot say, each
// asking the player for another answer (a row of CharacterTypes.h names it).

namespace {
double power(const Character& u) { return u.attack * u.attackFactor; }

// How far apart the offspring of a splitter land, side by side where it fell.
constexpr double OFFSPRING_APART = 30.0;
// A caller's little ones appear just in front of it.
constexpr double CALLED_AHEAD = 50.0;
}  // namespace

namespace hook {
// Heals the others of its side in reach, never itself: the answer is to reach it first.
void mend(Battle& battle, Character& u, double, int side) {
    if (side != SIDE_ENEMY) return;
    if (battle.healEnemiesInWindow(u.x, u.currentReach(), power(u), &u) > 0)
        battle.tell(BattleEventKind::FOE_ACTED, u.type);
}

// Falls into its row's offspring, which come at their own row's numbers and so do
// not split again unless their row says so.
void splitApart(Battle& battle, const Character& fallen, int side) {
    const CharacterType* row = findUnitType(fallen.type);
    if (!row || row->offspring < 0 || row->offspringCount <= 0) return;
    const int n = row->offspringCount;
    for (int i = 0; i < n; ++i) {
        const double dx = (i - (n - 1) / 2.0) * 2 * OFFSPRING_APART;
        battle.spawn(fallen.x + dx, fallen.y, row->offspring, side);
    }
    battle.tell(BattleEventKind::FOE_ACTED, fallen.type);
}

// One little one a tick in reach, until its calls are spent; it then only walks.
void callLittleOnes(Battle& battle, Character& u, double, int side) {
    const CharacterType* row = findUnitType(u.type);
    if (!row || row->offspring < 0 || u.callsLeft <= 0) return;
    --u.callsLeft;
    // read before the call: spawning moves the list that holds u
    const double x = u.x - CALLED_AHEAD, y = u.y;
    const int type = u.type;
    battle.spawn(x, y, row->offspring, side);
    battle.tell(BattleEventKind::FOE_ACTED, type);
}

// A flyer's shot at the hut, as it swoops.
void swoop(Battle& battle, Character& u, double angle, int side) {
    battle.spawnBullet(u.x, u.y, angle, power(u), u.bulletType, side);
    battle.tell(BattleEventKind::FOE_ACTED, u.type);
}

// Strikes once at whatever it reached, and is used up by the blow.
void rush(Battle& battle, Character& u, double angle, int side) {
    if (u.spent) return;
    battle.spawnBullet(u.x, u.y, angle, power(u), u.bulletType, side);
    u.spent = true;
    battle.tell(BattleEventKind::FOE_ACTED, u.type);
}
}  // namespace hook
