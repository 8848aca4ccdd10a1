#pragma once
// Single sprites that the full-screen pictures reuse.
#include "Draw.h"

namespace artgen {

// The fuzzball of colour `kind` (0..4 the five plain colours), bottom-centred
// at (cx, bottom), radius r, hop frame 0..2, facing left.
void drawFuzzballKind(cairo_t* cr, double cx, double bottom, double r, int kind, int frame);
// The player's snow hut, drawn into a w x h box at the origin.
void drawSnowHut(cairo_t* cr, int w, int h);

}  // namespace artgen
