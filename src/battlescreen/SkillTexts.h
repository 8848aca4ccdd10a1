#pragma once
#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "battle/EffectIds.h"
#include "text/Text.h"

// The skill of each ally type: its cut-in effect and the name and description
// shown by the cut-in, for the first version (levels 1 to 9) and the second
// (level 10 on). Rows run in the panel's ally order.
struct SkillText {
    int type;             // ally type id
    int cutIn;            // effect kind of its cut-in
    const char* name[2];  // [0] first version, [1] second
    const char* description[2];
};

// clang-format off
inline constexpr SkillText SKILL_TEXTS[] = {
    // type      cut-in            names                          descriptions (one line in the
    //                                                            cut-in, two at most in the candy tip)
    {unit::TAVI, fx::CUT_IN_TAVI, {N_("Kelvora"), N_("Tamsith")},
     {N_("(Freezes all enemies 3 s; frozen ones take double damage)"),
      N_("(Freezes every enemy for 5 s and hits them all very hard)")}},
    {unit::BRISA, fx::CUT_IN_BRISA, {N_("Orrimel"), N_("Banquor")},
     {N_("(Heals every ally fully, then fast healing for 10 s)"),
      N_("(Heals every ally fully, then fast healing for 12 s)")}},
    // A '%' here is a percentage, never a format: these texts are drawn as they are.
    {unit::ORIEL, fx::CUT_IN_ORIEL, {N_("Pelthis"), N_("Drumane")},
     {N_("(Every ally at double speed for 10 s, max HP up 20%)"),
      N_("(Every ally at double speed for 12 s, max HP up 30%)")}},
    {unit::PIMMA, fx::CUT_IN_PIMMA, {N_("Gastrel"), N_("Feodane")},
     {N_("(Damage to allies cut by 30%, then a 5 s barrier)"),
      N_("(Damage to allies cut by 35%, then a 6 s barrier)")}},
    {unit::DESSA, fx::CUT_IN_DESSA, {N_("Ulverin"), N_("Vortelle")},
     {N_("(Every ally reaches farther, and every enemy is hit)"),
      N_("(Every ally reaches farther, and every enemy is hit hard)")}},
    {unit::KOVA, fx::CUT_IN_KOVA, {N_("Sabrith"), N_("Mirrowen")},
     {N_("(Every ally's attack up 50%, and every enemy is hit)"),
      N_("(Every ally's attack up 80%, and every enemy is hit hard)")}},
};
// clang-format on

// The row of an ally type, or null for any other id.
inline const SkillText* skillTextOfType(int type) { return findRow(SKILL_TEXTS, &SkillText::type, type); }

// The row whose cut-in is the given effect kind, or null.
inline const SkillText* skillTextOfCutIn(int effectId) { return findRow(SKILL_TEXTS, &SkillText::cutIn, effectId); }
