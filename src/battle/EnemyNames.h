#pragma once
#include <string_view>

#include "battle/CharacterTypes.h"

// The enemy kind a stage file names by its row's name ("kedama1"), -1 for a name
// that is no enemy's (an ally or the base included).
constexpr int enemyTypeNamed(std::string_view name) {
    for (const CharacterType& t : CHARACTER_TYPES)
        if (t.kind == UnitKind::ENEMY && name == t.name) return t.id;
    return -1;
}
