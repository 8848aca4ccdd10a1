#pragma once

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
    // type cut-in  names                  descriptions
    {0, 107, {"Kelvora", "Tamsith"},
     {"(3秒間すべての敵を凍結、凍っている間はダメージ倍増)", "(5秒間すべての敵を凍結+全体超絶ダメージ)"}},
    {3, 108, {"Orrimel", "Banquor"},
     {"(味方全体全回復+10秒間超速自動回復)", "(味方全体全回復+12秒間超速自動回復)"}},
    {15, 109, {"Pelthis", "Drumane"},
     {"(10秒間味方全体が倍速+最大HP20%アップ)", "(12秒間味方全体が倍速+最大HP30%アップ)"}},
    {6, 110, {"Gastrel", "Feodane"},
     {"(味方全体ダメージ30%カット+5秒間無敵バリア)", "(味方全体ダメージ35%カット+6秒間無敵バリア)"}},
    {9, 111, {"Ulverin", "Vortelle"},
     {"(味方全体のリーチを延長+敵全体ダメージ)", "(味方全体のリーチを延長+敵全体大ダメージ)"}},
    {12, 112, {"Sabrith", "Mirrowen"},
     {"(味方全体攻撃力50%上昇+敵全体ダメージ)", "(味方全体攻撃力80%上昇+敵全体大ダメージ)"}},
};

// The row of an ally type, or null for any other id.
inline const SkillText* skillTextOfType(int type) {
    for (const SkillText& row : SKILL_TEXTS)
        if (row.type == type) return &row;
    return nullptr;
}

// The row whose cut-in is the given effect kind, or null.
inline const SkillText* skillTextOfCutIn(int effectId) {
    for (const SkillText& row : SKILL_TEXTS)
        if (row.cutIn == effectId) return &row;
    return nullptr;
}
