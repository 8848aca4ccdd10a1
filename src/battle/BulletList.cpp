/*
 * Fills a new bullet with its kind's image, size and motion, leaving its power and shooter
 * untouched.
 */
#include "battle/BulletList.h"

#include "platform/Platform.h"
#include "assets/TextureHandler.h"
#include "base/FindRow.h"
#include "battle/BulletKinds.h"

const BulletKind* BulletList::setupKind(Bullet& bullet, int kind) const {
    bullet.frameDelay = FRAME_DELAY;
    const BulletKind* row = findRow(BULLET_KINDS, &BulletKind::kind, kind);
    if (!row) {
        bullet.frames.push_back(-1);
        return nullptr;
    }
    int handle = TextureHandler::getInstance().get(row->texture);
    // Appended, not replaced: a second call on the same bullet would add an image behind the
    // first, and Bullet::draw shows frames[0].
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
