#pragma once
#include "assets/AchievementTable.h"

// Where the achievements page puts each achievement: cells in a tray, so many
// columns and rows a page, in table order, as many pages as the table needs.
// Every place follows from these counts and the tray's box.
namespace achievement_grid {
// The stage select's way in, its button's top-left corner (right of the chapters' pager).
inline constexpr int ENTRY_X = 788, ENTRY_Y = 110;
inline constexpr int TRAY_X = 24, TRAY_Y = 96, TRAY_W = 976, TRAY_H = 580;  // the page's art draws it here
inline constexpr int COLUMNS = 2, ROWS = 4;
inline constexpr int PER_PAGE = COLUMNS * ROWS;
inline constexpr int PAGES = (ACHIEVEMENT_COUNT + PER_PAGE - 1) / PER_PAGE;
inline constexpr int CELL_W = TRAY_W / COLUMNS, CELL_H = TRAY_H / ROWS;
inline constexpr int PAD = 12;                                     // inside a cell, round its badge
inline constexpr int TEXT_X = PAD + ACHIEVEMENT_BADGE_SIZE + PAD;  // from the cell's left
inline constexpr int TEXT_W = CELL_W - TEXT_X - PAD;
static_assert(CELL_H >= ACHIEVEMENT_BADGE_SIZE + 2 * 8, "a cell holds its badge");

struct Cell {
    int x, y;  // top-left corner
};
// The cell of the achievement at a place of its page (0 to PER_PAGE - 1): across, then down.
constexpr Cell cellAt(int place) { return {TRAY_X + (place % COLUMNS) * CELL_W, TRAY_Y + (place / COLUMNS) * CELL_H}; }
constexpr int pageOf(int row) { return row / PER_PAGE; }
constexpr int firstOnPage(int page) { return page * PER_PAGE; }
}  // namespace achievement_grid
