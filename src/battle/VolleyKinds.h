#pragma once
#include <array>
#include <iterator>

#include "assets/AllyTable.h"
#include "base/FindRow.h"
#include "battle/CharacterIds.h"

// What a unit fires when its attack tick finds the target in reach.
// P = attack*attackFactor*powerFactor, E = attack*attackFactor, A = attack,
// F = attackFactor.
// clang-format off
enum class Volley {
    AIMED_P,        // one bullet at the target, power P
    RING_32,        // 32 bullets all round, power P
    HEAL,           // heals the allies in reach by P, no bullet
    BOOST,          // raises the powerFactor of the allies in reach by A, no bullet
    BIG_FUZZBALL,   // three aimed rows: 3 at F*5, 5 and 7 further back at F*3
    DOWNWARD_FAN,   // 7 bullets fanned straight down, power A
    FAIRY_RING,     // 20 purple bullets all round, power A
    GORM,           // boss patterns, timed by the boss clock
    VELK,
    HASK,
    TRUDI,
    AIMED_E,        // one bullet at the target, power E: every other type
};

struct VolleyRow {
    int type;
    Volley volley;
};

inline constexpr VolleyRow ENEMY_VOLLEYS[] = {
    // type                       volley
    {unit::KEDAMA_BIG,            Volley::BIG_FUZZBALL},
    {unit::KEDAMA_STEALTH,        Volley::DOWNWARD_FAN},
    {unit::KEDAMA_STEALTH_TOUGH,  Volley::DOWNWARD_FAN},
    {unit::MOB_FAIRY,             Volley::FAIRY_RING},
    {unit::MOB_STEALTH,           Volley::FAIRY_RING},
    {unit::MOB_FAIRY_2,           Volley::FAIRY_RING},
    {unit::MOB_FAIRY_3,           Volley::FAIRY_RING},
    {unit::GORM,                  Volley::GORM},
    {unit::VELK,                  Volley::VELK},
    {unit::HASK,                  Volley::HASK},
    {unit::TRUDI,                 Volley::TRUDI},
};
// clang-format on

// An ally fires as its row in the ally table says.
constexpr Volley volleyOfAttack(AllyAttack attack) {
    switch (attack) {
    case AllyAttack::Aimed:
        return Volley::AIMED_P;
    case AllyAttack::Ring:
        return Volley::RING_32;
    case AllyAttack::Heal:
        return Volley::HEAL;
    case AllyAttack::Boost:
        return Volley::BOOST;
    }
    return Volley::AIMED_P;
}

// The allies' rows, by their volley and then by type id, and the enemies'.
inline constexpr auto VOLLEYS = [] {
    std::array<VolleyRow, ALLY_COUNT + std::size(ENEMY_VOLLEYS)> rows{};
    std::size_t at = 0;
    for (AllyAttack attack : {AllyAttack::Aimed, AllyAttack::Ring, AllyAttack::Heal, AllyAttack::Boost})
        for (int type = 0; type <= MAX_ALLY_TYPE; ++type)
            if (const Ally* ally = allyOfType(type); ally && ally->numbers.attackKind == attack)
                rows[at++] = {type, volleyOfAttack(attack)};
    for (const VolleyRow& row : ENEMY_VOLLEYS) rows[at++] = row;
    return rows;
}();

inline constexpr Volley volleyOf(int type) {
    const VolleyRow* row = findRow(VOLLEYS, &VolleyRow::type, type);
    return row ? row->volley : Volley::AIMED_E;
}
