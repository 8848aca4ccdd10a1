#pragma once
#include "base/Singleton.h"
#include "battle/Bullet.h"
#include "battle/BulletKinds.h"

// Gives a fired bullet its kind's image and motion.
class BulletList : public Singleton<BulletList> {
    friend class Singleton<BulletList>;

public:
    static constexpr unsigned FRAME_DELAY = 6;

    // A kind outside the table gets a failed image and no speed, so it is
    // removed as spent at the end of the update it was fired in. Returns the
    // kind's row of the table, or null for a kind outside it.
    const BulletKind* setupKind(Bullet& bullet, int kind) const;

private:
    BulletList() = default;
};
