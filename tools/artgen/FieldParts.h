#pragma once
// What every battlefield is drawn on: its size, where the horizon lies, and the
// ground, ridges, mountains and clouds the fields share (2048 x 768; units walk
// across y 200..600, so the ground there stays calm).
#include "Draw.h"

namespace artgen {

inline constexpr double kW = 2048;
inline constexpr double kH = 768;
inline constexpr double kHorizon = 330;

// The ground below the horizon hills: fades in so the hills keep their edge.
void groundBase(cairo_t* cr, Rgb top, Rgb bottom);
// Long soft ridges across the ground that give it some relief.
void drifts(cairo_t* cr, Rng& rng, Rgb light, Rgb shade, double alpha);
// A row of count peaks along baseY, each capped in `cap`.
void mountains(cairo_t* cr, Rng& rng, double baseY, Rgb body, Rgb cap, int count);
// count clouds spread over the width, between y0 and y1.
void skyClouds(cairo_t* cr, Rng& rng, int count, Rgb colour, double alpha, double y0, double y1);

}  // namespace artgen
