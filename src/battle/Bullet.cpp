/*
 * Gives a shot its kind's motion, then moves it, ends it and draws it. giveBulletKind has to come
 * first: a new bullet has speed 0, for which isSpent already holds. After that each advance takes
 * one step at the current speed and only then changes the speed.
 */
#include "battle/Bullet.h"

#include <cmath>

#include "assets/TextureHandler.h"
#include "battle/BulletKinds.h"
#include "platform/Platform.h"

void Bullet::advance() {
    update();
    x += std::cos(heading) * speed;
    y += std::sin(heading) * speed;
    speed *= accel;
}

// A red shot starts at 30 and keeps 0.95 of its speed per update, so it covers just under 600
// pixels before it counts as at rest.
bool Bullet::isSpent() const { return x < -50 || x > 1999 || y < -50 || y > 598 || std::fabs(speed) < 0.1; }

void Bullet::draw(double cameraX) const {
    const int screenX = static_cast<int>(static_cast<int>(x) - cameraX);
    platform().drawImageRotated(screenX, static_cast<int>(y), 1.0, heading, frames.empty() ? -1 : frames[0], true);
}

const BulletKind* giveBulletKind(Bullet& bullet, int kind) {
    bullet.frameDelay = BULLET_FRAME_DELAY;
    const BulletKind* row = bulletKind(kind);
    if (!row) {
        bullet.frames.push_back(-1);
        return nullptr;
    }
    // The handle comes from the shared texture cache; the table holds only the texture's id.
    const int handle = TextureHandler::getInstance().get(row->texture);
    bullet.frames.push_back(handle);
    int w = 0, h = 0;
    if (platform().imageSize(handle, w, h)) {
        bullet.width = w;
        bullet.height = h;
    }
    bullet.speed = row->speed;
    bullet.push = row->push;
    bullet.accel = row->accel;
    return row;
}
