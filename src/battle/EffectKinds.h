#pragma once
#include <array>
#include <iterator>

#include "assets/AllyTable.h"
#include "assets/TextureIds.h"
#include "assets/TextureTable.h"
#include "base/FindRow.h"
#include "battle/EffectIds.h"

// Every kind of effect. A skill cut-in belongs to an ally and shows that ally's
// cut-in picture from the ally table, the second one when its skill is upgraded
// at the moment the effect is made.
struct EffectKind {
    int id;
    int life;        // updates
    int frameDelay;  // updates per cell of the strip
    int texture;     // texture id; -1 for the ring, which has no image, and for a cut-in
    int allyType;    // the cut-in's ally; -1 if none
};

// clang-format off
inline constexpr EffectKind PLAIN_EFFECT_KINDS[] = {
    // id              life delay texture    ally
    {fx::CLICK_RING,   60,  8,    -1,        -1},
    {fx::HIT,          10,  2,    tex::HIT,  -1},
    {fx::HEAL,         18,  2,    tex::HEAL, -1},
    {fx::STRENGTH,     18,  2,    tex::STRENGTH, -1},
    {fx::ICE,          300, 8,    tex::ICED, -1},
};
// clang-format on

// A cut-in lives as long as this, with the strip's delay of the others.
inline constexpr int CUT_IN_LIFE = 60, CUT_IN_FRAME_DELAY = 8;

// The plain kinds, then each ally's cut-in in the ally table's order.
inline constexpr auto EFFECT_KINDS = [] {
    std::array<EffectKind, std::size(PLAIN_EFFECT_KINDS) + ALLY_COUNT> kinds{};
    std::size_t at = 0;
    for (const EffectKind& kind : PLAIN_EFFECT_KINDS) kinds[at++] = kind;
    for (const Ally& ally : ALLIES) kinds[at++] = {ally.cutInEffect, CUT_IN_LIFE, CUT_IN_FRAME_DELAY, -1, ally.type};
    return kinds;
}();

// The kind's row, or null for an id outside the table.
constexpr const EffectKind* effectKind(int id) { return findRow(EFFECT_KINDS, &EffectKind::id, id); }

inline bool isSkillCutIn(int id) { return hasRow(ALLIES, &Ally::cutInEffect, id); }

// Kinds are told apart by their ids.
constexpr bool effectIdsAreDistinct() {
    for (const EffectKind& a : EFFECT_KINDS) {
        int rows = 0;
        for (const EffectKind& b : EFFECT_KINDS) rows += a.id == b.id;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(effectIdsAreDistinct());

// Every image an effect shows is loaded at start-up.
constexpr bool everyEffectImageIsShared() {
    for (const EffectKind& kind : EFFECT_KINDS)
        if (kind.texture != -1 && !isSharedTexture(kind.texture)) return false;
    for (const Ally& ally : ALLIES)
        if (!isSharedTexture(ally.cutIn) || !isSharedTexture(ally.cutInUpgraded)) return false;
    return true;
}
static_assert(everyEffectImageIsShared());
