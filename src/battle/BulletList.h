#pragma once
#include "base/Singleton.h"
#include "battle/Bullet.h"

// Gives a fired bullet its kind's image and motion.
class BulletList : public Singleton<BulletList> {
    friend class Singleton<BulletList>;

public:
    static constexpr unsigned FRAME_DELAY = 6;

    // A kind outside the table gets a failed image and no speed, so it is
    // removed as spent at the end of the update it was fired in.
    void setupKind(Bullet& bullet, int kind) const;

private:
    BulletList() = default;
};
