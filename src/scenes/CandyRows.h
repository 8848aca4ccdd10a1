#pragma once
#include <cstddef>
#include <iterator>

#include "assets/AllyTable.h"
#include "scenes/MenuTables.h"
#include "text/Text.h"

class SaveData;

// The candy page's ally rows: the whole row (portrait, name, level line) buys
// a level or recruits, each row says who the ally is and what it does, and the
// row under the pointer shows its skill.

struct CandyRowText {
    int type;          // ally type id, in the ally table's order
    const char* name;  // as on its summon card
    const char* role;  // one line: what it does in a battle (English; tr translates)
};
// clang-format off
inline constexpr CandyRowText CANDY_ROW_TEXTS[] = {
    {unit::TAVI,  "TAVI",  N_("Tough and cheap: the wall at the front")},
    {unit::BRISA, "BRISA", N_("Heavy blows from middle range")},
    {unit::ORIEL, "ORIEL", N_("Cheers allies on and speeds them up")},
    {unit::PIMMA, "PIMMA", N_("Fires speeding shots from afar")},
    {unit::DESSA, "DESSA", N_("Wears foes down with straight shots")},
    {unit::KOVA,  "KOVA",  N_("Makes allies stronger: the firepower")},
};
// clang-format on

constexpr bool candyRowsFollowAllies() {
    if (std::size(CANDY_ROW_TEXTS) != std::size(ALLIES)) return false;
    for (std::size_t i = 0; i < std::size(ALLIES); ++i)
        if (CANDY_ROW_TEXTS[i].type != ALLIES[i].type) return false;
    return true;
}
static_assert(candyRowsFollowAllies(), "one candy row per ally, in the ally table's order");

// The whole row as the page's picture draws its backing.
struct CandyRowBox {
    int left, top, right, bottom;
};
inline constexpr int CANDY_ROW_LEFT = 24, CANDY_ROW_RIGHT = 490, CANDY_ROW_HEIGHT = 84;
constexpr CandyRowBox candyRowBox(int index) {
    const int top = CANDY_ROW_Y - 4 + CANDY_ROW_STEP * index;
    return {CANDY_ROW_LEFT, top, CANDY_ROW_RIGHT, top + CANDY_ROW_HEIGHT};
}
// The ally table index of the row strictly around (x, y), or -1.
constexpr int candyRowAt(int x, int y) {
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const CandyRowBox b = candyRowBox(i);
        if (b.left < x && x < b.right && b.top < y && y < b.bottom) return i;
    }
    return -1;
}

// Each row's name and role, the hovered row (or -1) lit and its skill's name
// and description beside it.
void drawCandyRows(const SaveData& save, int hoveredRow);
