#pragma once
#include <array>

#include "assets/AllyTable.h"
#include "assets/ButtonTable.h"

// The clear scene's ally columns, one per ally in the ally table's order: the
// portrait centred at (x, 500) and the level line under it, shown once the
// scene has run `delay` frames, one ally after another.
struct ClearColumn {
    int type;  // ally type id
    const char* portrait;
    int x;
    int delay;  // frames
};

// The columns stand CLEAR_COLUMN_STEP apart from CLEAR_COLUMN_X, or closer when
// that would take the last past CLEAR_COLUMNS_RIGHT (the card behind them ends there).
inline constexpr int CLEAR_COLUMN_X = 100, CLEAR_COLUMN_STEP_MOST = 120, CLEAR_COLUMNS_RIGHT = 924;
constexpr int clearColumnStep(int columns) {
    return columns < 2 || (CLEAR_COLUMNS_RIGHT - CLEAR_COLUMN_X) / (columns - 1) >= CLEAR_COLUMN_STEP_MOST
               ? CLEAR_COLUMN_STEP_MOST
               : (CLEAR_COLUMNS_RIGHT - CLEAR_COLUMN_X) / (columns - 1);
}
inline constexpr int CLEAR_COLUMN_DELAY = 50, CLEAR_COLUMN_DELAY_STEP = 20;

// The portrait is the image of the ally's candy-page button.
inline constexpr std::array<ClearColumn, ALLY_COUNT> CLEAR_COLUMNS = [] {
    std::array<ClearColumn, ALLY_COUNT> columns{};
    for (int i = 0; i < ALLY_COUNT; ++i)
        columns[i] = {ALLIES[i].type, buttonRow(ALLIES[i].portrait)->normal,
                      CLEAR_COLUMN_X + clearColumnStep(ALLY_COUNT) * i,
                      CLEAR_COLUMN_DELAY + CLEAR_COLUMN_DELAY_STEP * i};
    return columns;
}();
