#pragma once
#include "assets/AllyTable.h"
#include "platform/Screen.h"

class Layer;
class SaveData;

// The candy page's ally rows, laid out here and nowhere else: one row per ally
// in the ally table's order, as many to a page as the page's left panel holds,
// and arrows to turn the pages once the allies are more than that. A row is
// its backing, the portrait (which buys a level or recruits; the whole row
// does, for the mouse), the ally's name, its level line and its role; the row
// under the pointer shows its skill beside it.

// The whole row as its backing is drawn.
struct CandyRowBox {
    int left, top, right, bottom;
};
inline constexpr int CANDY_ROW_LEFT = 24, CANDY_ROW_RIGHT = 490, CANDY_ROW_HEIGHT = 84;
inline constexpr int CANDY_ROW_STEP = 85;
inline constexpr int CANDY_ROWS_TOP = 256;  // the first row's top, under the candy count
// Inside a row, from its top-left corner: the portrait, and the texts right of it.
inline constexpr int CANDY_PORTRAIT_DX = 6, CANDY_PORTRAIT_DY = 4;
inline constexpr int CANDY_TEXT_DX = 116;
inline constexpr int CANDY_NAME_DY = 2, CANDY_LEVEL_DY = 34, CANDY_ROLE_DY = 60;

inline constexpr int CANDY_ROWS_PER_PAGE = (SCREEN_HEIGHT - CANDY_ROWS_TOP) / CANDY_ROW_STEP;
constexpr int candyPagesFor(int rows) { return rows <= 0 ? 1 : (rows + CANDY_ROWS_PER_PAGE - 1) / CANDY_ROWS_PER_PAGE; }
inline constexpr int CANDY_PAGES = candyPagesFor(ALLY_COUNT);

// The page arrows, right of the candy count, above the first row: shown only
// when there is a page that way.
// The page's number stands between them.
inline constexpr int CANDY_PREVIOUS_X = 316, CANDY_NEXT_X = 424, CANDY_ARROWS_Y = 198;
inline constexpr int CANDY_PAGE_NUMBER_X = 386, CANDY_PAGE_NUMBER_Y = 210;

// The row of the ally with this table index, on its page.
constexpr int candyPageOf(int index) { return index / CANDY_ROWS_PER_PAGE; }
constexpr CandyRowBox candyRowBox(int index) {
    const int top = CANDY_ROWS_TOP + CANDY_ROW_STEP * (index % CANDY_ROWS_PER_PAGE);
    return {CANDY_ROW_LEFT, top, CANDY_ROW_RIGHT, top + CANDY_ROW_HEIGHT};
}
// The first ally table index on a page, and one past its last.
constexpr int candyPageFirst(int page) { return page * CANDY_ROWS_PER_PAGE; }
constexpr int candyPageEnd(int page, int rows = ALLY_COUNT) {
    return candyPageFirst(page) + CANDY_ROWS_PER_PAGE < rows ? candyPageFirst(page) + CANDY_ROWS_PER_PAGE : rows;
}
// The ally table index of the row on this page strictly around (x, y), or -1.
constexpr int candyRowAt(int page, int x, int y) {
    for (int i = candyPageFirst(page); i < candyPageEnd(page); ++i) {
        const CandyRowBox b = candyRowBox(i);
        if (b.left < x && x < b.right && b.top < y && y < b.bottom) return i;
    }
    return -1;
}

// The page's row backings, portraits and arrows onto the layer.
void addCandyRows(Layer& layer, int page);
// What the page says of a purchase, for a while after it: a refused one's row
// flashes with why; a level 10 reached names the skill it brings.
struct CandyNews {
    int row = -1;
    int framesLeft = 0;
    bool refused = false;
    long long short_ = 0;  // candy still missing, for a refused one
    bool locked = false;   // refused because the ally's chapter is not open yet
};
inline constexpr int CANDY_NEWS_FRAMES = 150;

// Each row of the page: its backing, name, level line and role; the hovered
// row (or -1) lit and beside it its skill, what its next level changes and the
// skill level 10 brings; the news of the last purchase.
void drawCandyRows(const SaveData& save, int page, int hoveredRow, const CandyNews& news);

// What an ally's next level changes: its numbers now and then, those that change.
struct LevelChange {
    int hpBefore, hpAfter;
    double attackBefore, attackAfter;
    int intervalBefore, intervalAfter;
    int reachBefore, reachAfter;
};
LevelChange nextLevelChange(int type, int level);

// Level 0 recruits; every further level costs three times the current one
// (beyond any candy count for the largest levels, never wrapping).
inline constexpr int RECRUIT_PRICE = 10;
constexpr long long levelPrice(int level) { return level == 0 ? RECRUIT_PRICE : 3LL * level; }
// Whether the ally can be recruited now: its chapter is open (save/ChapterGate.h).
bool recruitOpen(const SaveData& save, const Ally& ally);
// A purchase of the ally's next level (its recruitment at level 0): false, and
// nothing changed, when the candy does not reach the price or the ally's
// chapter is not open yet.
bool buyNextLevel(SaveData& save, int type);
