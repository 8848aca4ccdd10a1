#include "battle/Bullet.h"

#include <cmath>

#include "platform/Platform.h"

void Bullet::advance() {
    update();
    x += std::cos(heading) * speed;
    y += std::sin(heading) * speed;
    speed *= accel;
}

bool Bullet::isSpent() const { return x < -50 || x > 1999 || y < -50 || y > 598 || std::fabs(speed) < 0.1; }

void Bullet::draw(double cameraX) const {
    const int screenX = static_cast<int>(static_cast<int>(x) - cameraX);
    platform().drawImageRotated(screenX, static_cast<int>(y), 1.0, heading, frames.empty() ? -1 : frames[0], true);
}
