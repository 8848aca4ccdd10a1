#pragma once

// The frost-caller's chill: a chilled unit walks at this share of its speed and
// its attack tick is held on one update in CHILL_HELD_TICK (Character). A chill
// is a time left, never a sum: a new one only makes it last longer, up to its
// own length.
inline constexpr double CHILLED_PACE = 0.5;
inline constexpr int CHILL_HELD_TICK = 3;
// How long the frost-caller's attack tick chills each enemy in its reach.
inline constexpr int CHILL_TICK_UPDATES = 120;
