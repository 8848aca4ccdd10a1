#pragma once
#include "base/FindRow.h"
#include "battle/CharacterIds.h"

// The amounts of each ally type's skill, for its first version (levels 1 to 9)
// and its second (level 10 on). Every skill is two passes over the field;
// `first` is the amount of the first pass and `second` of the second, with the
// meaning given per row. Names, descriptions and cut-ins are in SkillTexts.h.
struct SkillStep {
    double first;
    int second;
};

struct SkillAmounts {
    int type;
    SkillStep version[2];
};

// clang-format off
inline constexpr SkillAmounts SKILL_AMOUNTS[] = {
    // type         version 1      version 2      first / second
    {unit::TAVI,   {{180, 3},     {300, 75}}},   // freeze updates added to each enemy / damage to each enemy
    {unit::BRISA,  {{480, 0},     {600, 0}}},    // regeneration updates set on each ally, then a full heal / -
    {unit::ORIEL,  {{20, 600},    {30, 720}}},   // percent added to each ally's max hp / haste updates added
    {unit::PIMMA,  {{0.7, 300},   {0.65, 360}}}, // damage-taken factor of each ally / invincible updates set
    {unit::DESSA,  {{1.2, 3},     {1.5, 10}}},   // reach factor of each ally / damage to each enemy
    {unit::KOVA,   {{1.5, 3},     {1.8, 10}}},   // attack factor of each ally / damage to each enemy
};
// clang-format on

// The row of an ally type, or null for any other id.
inline const SkillAmounts* skillAmountsOf(int type) { return findRow(SKILL_AMOUNTS, &SkillAmounts::type, type); }
