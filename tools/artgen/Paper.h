#pragma once
// The light paper cards of the menu and result screens, which the game's dark
// text stands on.
#include "Draw.h"

namespace artgen {

inline constexpr Rgb kPaper = hex(0xfffaf0);
inline constexpr Rgb kPaperRim = hex(0xd9c9b0);
// The rim's line width, centred on the card's edge.
inline constexpr double kPaperRimWidth = 3;

// A card at (x, y, w, h) with a soft shadow `drop` pixels below it.
void paperPanel(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.92, double drop = 5);

}  // namespace artgen
