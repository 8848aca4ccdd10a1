#include "battle/BulletList.h"

#include "platform/Platform.h"
#include "assets/TextureHandler.h"
#include "battle/BulletKinds.h"

void BulletList::setupKind(Bullet& bullet, int kind) const {
    for (const BulletKind& row : BULLET_KINDS) {
        if (row.kind != kind) continue;
        int handle = TextureHandler::getInstance().get(row.texture);
        bullet.frames.push_back(handle);
        int w = 0, h = 0;
        if (platform().imageSize(handle, w, h)) {
            bullet.width = w;
            bullet.height = h;
        }
        bullet.frameDelay = FRAME_DELAY;
        bullet.speed = row.speed;
        bullet.push = row.push;
        bullet.accel = row.accel;
        return;
    }
    bullet.frames.push_back(-1);
    bullet.frameDelay = FRAME_DELAY;
}
