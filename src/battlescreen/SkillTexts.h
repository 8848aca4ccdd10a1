#pragma once
#include <array>

#include "assets/AllyTable.h"
#include "base/FindRow.h"

// The skill of each ally type as its cut-in and the candy page show it: the
// cut-in effect and the name and description for the first version (levels 1
// to 9) and the second (level 10 on), from the ally table, in its order.
struct SkillText {
    int type;             // ally type id
    int cutIn;            // effect kind of its cut-in
    const char* name[2];  // [0] first version, [1] second
    const char* description[2];
};

inline constexpr auto SKILL_TEXTS = [] {
    std::array<SkillText, ALLY_COUNT> rows{};
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const Ally& ally = ALLIES[i];
        rows[i] = {ally.type,
                   ally.cutInEffect,
                   {ally.skill.name[0], ally.skill.name[1]},
                   {ally.skill.description[0], ally.skill.description[1]}};
    }
    return rows;
}();

// The row of an ally type, or null for any other id.
inline const SkillText* skillTextOfType(int type) { return findRow(SKILL_TEXTS, &SkillText::type, type); }

// The row whose cut-in is the given effect kind, or null.
inline const SkillText* skillTextOfCutIn(int effectId) { return findRow(SKILL_TEXTS, &SkillText::cutIn, effectId); }
