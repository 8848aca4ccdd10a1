#pragma once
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
inline constexpr EffectKind EFFECT_KINDS[] = {
    // id              life delay texture    ally
    {fx::CLICK_RING,   60,  8,    -1,        -1},
    {fx::HIT,          10,  2,    tex::HIT,  -1},
    {fx::HEAL,         18,  2,    tex::HEAL, -1},
    {fx::STRENGTH,     18,  2,    tex::STRENGTH, -1},
    {fx::ICE,          300, 8,    tex::ICED, -1},
    {fx::CUT_IN_TAVI,  60,  8,    -1,        unit::TAVI},
    {fx::CUT_IN_BRISA, 60,  8,    -1,        unit::BRISA},
    {fx::CUT_IN_ORIEL, 60,  8,    -1,        unit::ORIEL},
    {fx::CUT_IN_PIMMA, 60,  8,    -1,        unit::PIMMA},
    {fx::CUT_IN_DESSA, 60,  8,    -1,        unit::DESSA},
    {fx::CUT_IN_KOVA,  60,  8,    -1,        unit::KOVA},
};
// clang-format on

// The kind's row, or null for an id outside the table.
constexpr const EffectKind* effectKind(int id) { return findRow(EFFECT_KINDS, &EffectKind::id, id); }

inline bool isSkillCutIn(int id) { return id >= fx::CUT_IN_TAVI && id <= fx::CUT_IN_KOVA; }
static_assert(fx::CUT_IN_KOVA - fx::CUT_IN_TAVI == ALLY_COUNT - 1, "the cut-ins are one run");

// Every image an effect shows is loaded at start-up.
constexpr bool everyEffectImageIsShared() {
    for (const EffectKind& kind : EFFECT_KINDS)
        if (kind.texture != -1 && !isSharedTexture(kind.texture)) return false;
    for (const Ally& ally : ALLIES)
        if (!isSharedTexture(ally.cutIn) || !isSharedTexture(ally.cutInUpgraded)) return false;
    return true;
}
static_assert(everyEffectImageIsShared());
