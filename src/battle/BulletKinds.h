#pragma once
#include "audio/SoundTable.h"
#include "assets/TextureIds.h"
#include "assets/TextureTable.h"
#include "base/FindRow.h"
#include "battle/BulletIds.h"

// How each bullet kind looks and moves.
struct BulletKind {
    int kind;
    int texture;  // texture id of its image
    double speed;
    double accel;  // speed factor per update: above 1 speeds up without bound
    double push;   // knock-back given on a hit
    SoundId shot;  // heard when one is fired: its family's quiet shot
};

// clang-format off
inline constexpr BulletKind BULLET_KINDS[] = {
    // kind                  texture              speed accel  push  shot
    {shot::ICE,              tex::ICE,            40,   1.0,   2.0, SoundId::ShotIce},
    {shot::CYAN,             tex::BULLET_CYAN,    20,   0.98,  1.0, SoundId::ShotOrb},
    {shot::GREEN,            tex::BULLET_GREEN,   30,   0.99,  1.0, SoundId::ShotOrb},
    {shot::ORANGE,           tex::BULLET_ORANGE,  20,   0.98,  1.0, SoundId::ShotOrb},
    {shot::RED,              tex::BULLET_RED,     30,   0.95,  1.0, SoundId::ShotOrb},
    {shot::RED_ACCELERATING, tex::BULLET_RED,     20,   1.2,   5.0, SoundId::ShotHeavy},
    {shot::BLUE,             tex::BULLET_BLUE,    20,   0.98,  1.0, SoundId::ShotOrb},
    {shot::ORANGE_STEADY,    tex::BULLET_ORANGE,  20,   1.0,   1.0, SoundId::ShotOrb},
    {shot::PURPLE,           tex::BULLET_PURPLE,  20,   0.97,  1.0, SoundId::ShotOrb},
    {shot::BLUE_SLOWING,     tex::BULLET_BLUE,    20,   0.97,  1.0, SoundId::ShotOrb},
    {shot::YELLOW_BEAM,      tex::BULLET_YELLOW,  5,    1.05,  1.5, SoundId::ShotBeam},
    {shot::PINK_BEAM,        tex::BULLET_PINK,    5,    1.05,  1.5, SoundId::ShotBeam},
};
// clang-format on

// Every kind animates at the same pace.
inline constexpr unsigned BULLET_FRAME_DELAY = 6;

// The kind's row, or null for an id outside the table.
constexpr const BulletKind* bulletKind(int id) { return findRow(BULLET_KINDS, &BulletKind::kind, id); }

// Every kind's image is loaded at start-up.
constexpr bool everyBulletImageIsShared() {
    for (const BulletKind& row : BULLET_KINDS)
        if (!isSharedTexture(row.texture)) return false;
    return true;
}
static_assert(everyBulletImageIsShared());
