#pragma once
#include <array>

#include "base/Singleton.h"
#include "battle/Character.h"
#include "battle/CharacterTypes.h"

// Turns a type id into a ready unit: frames, numbers from the type table, the
// ally's level or the enemy's difficulty.
class CharacterList : public Singleton<CharacterList> {
    friend class Singleton<CharacterList>;

public:
    static constexpr int MAX_SHEET_CELLS = 32;
    static constexpr int TYPE_SLOTS = 160;  // type ids run below this

    Character create(double x, double y, int type) const;
    void setup(Character& character, int type) const;
    // The table row of a type, or nullptr for an id outside the table.
    const CharacterType* find(int type) const;

private:
    CharacterList();
    std::array<const CharacterType*, TYPE_SLOTS> byId{};
};
