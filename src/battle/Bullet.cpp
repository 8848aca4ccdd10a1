/*
 * Moves bullets and gives them their kind's motion; a new bullet of an unknown kind keeps speed 0,
 * which isSpent takes as at rest.
 */
#include "battle/Bullet.h"

#include <cmath>

#include "battle/BulletKinds.h"

void Bullet::advance() {
    update();
    x += std::cos(heading) * speed;
    y += std::sin(heading) * speed;
    // Changed after the move, so the first step covers the full starting speed.
    speed *= accel;
}

bool Bullet::isSpent() const { return x < -50 || x > 1999 || y < -50 || y > 598 || std::fabs(speed) < 0.1; }

const BulletKind* giveBulletKind(Bullet& bullet, int kind) {
    bullet.frameDelay = BULLET_FRAME_DELAY;
    const BulletKind* row = bulletKind(kind);
    if (!row) return nullptr;
    bullet.speed = row->speed;
    bullet.push = row->push;
    bullet.accel = row->accel;
    return row;
}
