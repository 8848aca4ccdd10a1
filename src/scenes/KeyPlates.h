#pragma once
#include "assets/ButtonIds.h"
#include "base/Actions.h"

// The controls tab's plates, one per bindable action in Action's order, laid
// out here and nowhere else: two columns down the page, btn::OPT_KEY_PLATES to
// a page (the plates are the buttons of one page, each standing for the action
// it shows), and arrows under them to the other pages once the actions are
// more than a page holds. The defaults button and its line stay under the plates.
inline constexpr int KEY_PLATE_COLUMN_X[] = {90, 524};
inline constexpr int KEY_PLATE_COLUMNS = 2;
inline constexpr int KEY_PLATE_Y = 120, KEY_PLATE_STEP = 46;
inline constexpr int KEY_PLATES_PER_COLUMN = btn::OPT_KEY_PLATES / KEY_PLATE_COLUMNS;
static_assert(btn::OPT_KEY_PLATES % KEY_PLATE_COLUMNS == 0, "the plates fill both columns");
inline constexpr int DEFAULTS_X = 90, DEFAULTS_Y = 560;
// The arrows and the page number between them: under the defaults' line, over
// the pad's legend, ending where the right column of plates ends (the tabs span
// the page's top, so the arrows cannot stand beside them).
inline constexpr int KEY_PAGE_PREVIOUS_X = 730, KEY_PAGE_NEXT_X = 870, KEY_PAGE_ARROWS_Y = 610;
inline constexpr int KEY_PAGE_NUMBER_X = 808;

constexpr int keyPagesFor(int actions) {
    return actions <= btn::OPT_KEY_PLATES ? 1 : (actions + btn::OPT_KEY_PLATES - 1) / btn::OPT_KEY_PLATES;
}
inline constexpr int KEY_PAGES = keyPagesFor(BINDABLE_ACTION_COUNT);

// How many of a page's plates hold an action.
constexpr int keyPlatesOnPage(int page, int actions) {
    const int left = actions - page * btn::OPT_KEY_PLATES;
    return left < 0 ? 0 : left < btn::OPT_KEY_PLATES ? left : btn::OPT_KEY_PLATES;
}

struct KeyPlateSpot {
    int x, y;  // top-left corner
};
constexpr KeyPlateSpot keyPlateSpot(int plate) {
    return {KEY_PLATE_COLUMN_X[plate / KEY_PLATES_PER_COLUMN],
            KEY_PLATE_Y + (plate % KEY_PLATES_PER_COLUMN) * KEY_PLATE_STEP};
}

// The action a page's plate stands for.
constexpr Action actionOnPlate(int page, int plate) { return static_cast<Action>(page * btn::OPT_KEY_PLATES + plate); }
