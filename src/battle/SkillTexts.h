#pragma once
#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "battle/EffectIds.h"

// The skill of each ally type: its cut-in effect and the name and description
// shown by the cut-in, for the first version (levels 1 to 9) and the second
// (level 10 on). Rows run in the panel's ally order.
struct SkillText {
    int type;        // ally type id
    int cutIn;       // effect kind of its cut-in
    const char* name[2];         // [0] first version, [1] second
    const char* description[2];
};

inline constexpr SkillText SKILL_TEXTS[] = {
    // type      cut-in            names                  descriptions
    {unit::TAVI, fx::CUT_IN_TAVI, {"Kelvora", "Tamsith"},
     {"(3秒間すべての敵を凍結、凍っている間はダメージ倍増)", "(5秒間すべての敵を凍結+全体超絶ダメージ)"}},
    {unit::BRISA, fx::CUT_IN_BRISA, {"Orrimel", "Banquor"},
     {"(味方全体全回復+10秒間超速自動回復)", "(味方全体全回復+12秒間超速自動回復)"}},
    {unit::ORIEL, fx::CUT_IN_ORIEL, {"Pelthis", "Drumane"},
     {"(10秒間味方全体が倍速+最大HP20%アップ)", "(12秒間味方全体が倍速+最大HP30%アップ)"}},
    {unit::PIMMA, fx::CUT_IN_PIMMA, {"Gastrel", "Feodane"},
     {"(味方全体ダメージ30%カット+5秒間無敵バリア)", "(味方全体ダメージ35%カット+6秒間無敵バリア)"}},
    {unit::DESSA, fx::CUT_IN_DESSA, {"Ulverin", "Vortelle"},
     {"(味方全体のリーチを延長+敵全体ダメージ)", "(味方全体のリーチを延長+敵全体大ダメージ)"}},
    {unit::KOVA, fx::CUT_IN_KOVA, {"Sabrith", "Mirrowen"},
     {"(味方全体攻撃力50%上昇+敵全体ダメージ)", "(味方全体攻撃力80%上昇+敵全体大ダメージ)"}},
};

// The row of an ally type, or null for any other id.
inline const SkillText* skillTextOfType(int type) { return findRow(SKILL_TEXTS, &SkillText::type, type); }

// The row whose cut-in is the given effect kind, or null.
inline const SkillText* skillTextOfCutIn(int effectId) { return findRow(SKILL_TEXTS, &SkillText::cutIn, effectId); }
