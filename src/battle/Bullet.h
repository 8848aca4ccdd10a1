#pragma once
#include "battle/Character.h"

struct BulletKind;

// A shot: a Character that moves itself along its heading, speeding up or
// slowing down by accel every update. `type` holds the bullet kind.
struct Bullet : Character {
    double power = 0.0;  // damage before the target's factors
    double push = 0.0;   // knock-back given to the unit it hits
    double accel = 0.0;  // speed factor applied after every move
    int shooter = -1;    // the firing unit's type, for the tally only

    Bullet() = default;
    Bullet(double x, double y, double heading, int kind) : Character(x, y, kind) { this->heading = heading; }

    // Base step, then the move along the heading, then the change of speed.
    void advance();
    // Spent once off the field or almost at rest.
    bool isSpent() const;
};

// Gives a fired bullet its kind's motion; the screen finds its picture by kind.
// A kind outside the table gets no speed, so it is removed as spent at the end
// of the update it was fired in. Returns the kind's row, or null for a kind
// outside the table.
const BulletKind* giveBulletKind(Bullet& bullet, int kind);
