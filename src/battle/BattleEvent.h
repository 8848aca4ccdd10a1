#pragma once
#include <vector>

// What a player should hear or see happen in one battle frame. The rules write
// these as they go and never reach a speaker or an image themselves; the battle
// screen plays them after the frame (battlescreen/BattleSounds.h).
enum class BattleEventKind : unsigned char {
    SHOT,            // a bullet was fired; subject: its kind
    HIT,             // a bullet hit a unit; subject: the unit's type
    ENEMY_DEFEATED,  // one or more enemies fell in one sweep
    BOSS_ARRIVED,    // the boss was marked; subject: its type
    SUMMONED,        // subject: the ally type summoned
    REFUSED,         // a card the magic could not pay, or a skill not ready
    SPEED_CHANGED,   // subject: the speed chosen
    SKILL_FIRED,     // subject: the ally type; its cut-in is the newest effect
    FOE_ACTED,       // a kind did what its behaviour does (mends, splits, calls, rushes); subject: its type
    SHIELD_BLOCKED,  // a shield stopped a bullet; subject: the bearer's type
    SHIELD_BROKEN,   // ... and was spent by it
    BOSS_PHASE,      // a boss's health took it into a new phase; subject: its type, detail: the phase
};

struct BattleEvent {
    BattleEventKind kind;
    int subject = 0;
    int detail = 0;

    bool operator==(const BattleEvent&) const = default;
};

// A frame's events in the order they happened.
using BattleEvents = std::vector<BattleEvent>;
