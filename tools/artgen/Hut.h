#pragma once
// The snow hut's shading, shared by the player's base and the game's icon so
// the two stay the same hut.
#include "Draw.h"

namespace artgen {

// A radial pattern from the circle (x0, y0, r0) to (x1, y1, r1).
struct Radial {
    double x0, y0, r0, x1, y1, r1;
};

// Packed snow: white where the light falls, blue-grey at the rim.
cairo_pattern_t* snowDomeShade(const Radial& at);
// The doorway's outline: an arch `half` wide each side of cx, standing on the
// ground, its round top centred at archY.
void doorwayPath(cairo_t* cr, double cx, double ground, double half, double archY);
// Lamplight seen through the doorway: warm yellow deep inside, orange at the edge.
cairo_pattern_t* doorLight(const Radial& at);

}  // namespace artgen
