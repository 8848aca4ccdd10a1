#pragma once

// Where the result pages' buttons stand (top-left corners): in the open sky and
// snow of each page's picture, clear of its hut, its allies and fuzzballs, and
// below the statistics' sheet, which covers the middle of the page when open.
struct ResultSpot {
    int x, y;
};
struct ResultSpots {
    ResultSpot next;  // the victory page's NEXT STAGE (only where a stage follows)
    ResultSpot retry, stages, back;
    ResultSpot watch, stats;  // the result panel's
};

// Victory: one row between the hut and the page's right edge, the panel's two
// below it clear of the fuzzballs at the bottom.
inline constexpr ResultSpots CLEAR_SPOTS{
    {180, 598}, {390, 598}, {600, 598}, {900, 600}, {180, 660}, {660, 660},
};
// Game over: a row over the allies' heads and the puddle, the statistics' button
// above the replay's at the left.
inline constexpr ResultSpots GAME_OVER_SPOTS{
    {0, 0}, {280, 556}, {490, 556}, {900, 556}, {24, 556}, {24, 480},
};
