#pragma once
#include <array>

#include "assets/AllyTable.h"
#include "base/FindRow.h"

// The amounts of each ally's skill, for its first version (levels 1 to 9) and
// its second (level 10 on), as the ally table gives them: every skill is two
// passes over the field, `first` the amount of the first pass and `second` of
// the second, with the meaning its kind gives (SkillKind).
struct SkillAmounts {
    int type;
    SkillKind kind;
    SkillStep version[2];
};

// In the ally table's order.
inline constexpr auto SKILL_AMOUNTS = [] {
    std::array<SkillAmounts, ALLY_COUNT> rows{};
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const AllySkill& skill = ALLIES[i].skill;
        rows[i] = {ALLIES[i].type, skill.kind, {skill.amounts[0], skill.amounts[1]}};
    }
    return rows;
}();

// The row of an ally type, or null for any other id.
inline const SkillAmounts* skillAmountsOf(int type) { return findRow(SKILL_AMOUNTS, &SkillAmounts::type, type); }
