#pragma once
#include <limits>

#include "base/SafeMath.h"

struct Behaviour;

// One unit on the battlefield: an ally, the player's base or an enemy. A plain
// copyable record; its side is the list that holds it. Units are built by
// makeUnit, which fills the fields the type table sets. A unit carries its type
// and the cell of its animation; the screen finds the picture
// (battlescreen/UnitDrawing.h).
struct Character {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;  // size of one frame
    double height = 0.0;
    int type = 0;
    double hp = 0.0;       // dead at 0 or below
    double speed = 0.0;    // positive walks right (allies), negative left
    double heading = 0.0;  // radians; 0 for units, the firing angle for bullets
    int attackTimer = 0;
    int invincibleFrames = 0;  // no damage while not 0
    bool essential = false;    // its death ends the battle
    double knockback = 0.0;    // pixels per update, halves every update
    // Knock-back pushes the unit no further back than this (or than it stands,
    // where it stands further back already), nor does backing away; an ally's
    // back edge stops at the base.
    double backLimit = -std::numeric_limits<double>::infinity();
    int freezeFrames = 0;  // frozen: no animation, walking or attack tick
    int regenFrames = 0;   // regains 2 hit points per update
    int hasteFrames = 0;   // attack tick runs twice per update
    int chillFrames = 0;   // chilled: walks slower, its attack tick held now and then (battle/Chill.h)
    double attackFactor = 1.0;
    double damageTakenFactor = 1.0;
    double reachFactor = 1.0;
    double powerFactor = 1.0;  // raised by support units, at most 2.0
    unsigned frameCount = 1;   // cells of its animation
    unsigned frameDelay = 10;
    unsigned frameIndex = 0;
    unsigned frameTimer = 0;
    int attackInterval = 0;  // the tick fires on every (interval + 1)-th call
    int bulletType = 0;
    int reach = 0;
    int cost = 0;  // summon cost in tenths of displayed magic
    int maxHp = 0;
    double attack = 0.0;
    const Behaviour* behaviour = nullptr;  // its type row's (Behaviours.h); none shoots plainly
    // What some kinds carry beyond the first chapter's numbers (all 0 for theirs).
    double shield = 0.0;  // stops bullets from the front while above 0
    int callsLeft = 0;    // a caller's calls still to make
    int phase = 0;        // a boss's phase: 0, then 1 and 2 as its health falls by thirds
    bool spent = false;   // used itself up (a rusher on its hit): leaves undefeated

    Character() = default;
    Character(double x, double y, int type) : x(x), y(y), type(type) {}

    // The base step of one battle update: animation, knock-back, regeneration,
    // countdowns.
    void update();
    void move();
    bool isFrozen() const { return freezeFrames > 0; }
    bool isHasted() const { return hasteFrames > 0; }
    bool isChilled() const { return chillFrames > 0; }
    // A chill never adds up: it lasts at least this long from now.
    void chillFor(int updates) { chillFrames = updates > chillFrames ? updates : chillFrames; }
    // Whether this update's attack tick is held by a chill (battle/Chill.h).
    bool tickHeldByChill() const;
    bool isDead() const { return hp <= 0; }
    bool attackReady();
    void takeDamage(double amount);
    void heal(double amount);
    void addKnockback(double amount) { knockback += amount; }
    void multiplyAttackFactor(double k) { attackFactor *= k; }
    void multiplyPowerFactor(double k);
    void multiplyDamageTaken(double k);
    // Reach as every rule reads it.
    int currentReach() const { return truncateToInt(reach * reachFactor); }
};
