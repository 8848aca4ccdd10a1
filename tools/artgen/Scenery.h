#pragma once
// Landscape pieces shared by the battlefields and the menu screens.
#include "Draw.h"

namespace artgen {

// Sky: a gradient through three colours from y = 0 to `horizon`, the last one
// going on below it, over the whole surface.
void sky(cairo_t* cr, double horizon, Rgb top, Rgb mid, Rgb low);
// A band of rolling hills whose top wanders around baseY; filled to `bottom`.
void hills(cairo_t* cr, double w, double baseY, double amplitude, double wavelength, double phase, Rgb top, Rgb bottom,
           double bottomY, double ink = 0);
void cloud(cairo_t* cr, double x, double y, double size, Rgb colour, double alpha);
void pineTree(cairo_t* cr, double x, double groundY, double height, Rgb colour, bool snow);
void roundTree(cairo_t* cr, double x, double groundY, double height, Rgb leaves);
void house(cairo_t* cr, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool lit);
void snowman(cairo_t* cr, double x, double groundY, double size);
void crystal(cairo_t* cr, double x, double groundY, double h, double lean, Rgb colour);
void pillar(cairo_t* cr, double x, double groundY, double h, double w);
void stars(cairo_t* cr, double w, double h, int count, Rng& rng, double alpha);
void snowfall(cairo_t* cr, double w, double y0, double y1, int count, Rng& rng, double alpha);
// A soft lighter lane across the ground where the units walk.
void lane(cairo_t* cr, double w, double y0, double y1, Rgb colour, double alpha, double phase);
// Scattered small tufts or sparkles on the ground.
void groundSpeckles(cairo_t* cr, double w, double y0, double y1, int count, Rgb colour, double alpha, Rng& rng);
// A crescent moon; `bite` is how far the shadow circle is offset (0..1).
void crescent(cairo_t* cr, double cx, double cy, double r, double bite, Rgb colour, double alpha = 1);
void snowBush(cairo_t* cr, double x, double groundY, double s, Rgb leaves, Rgb top);
void flower(cairo_t* cr, double x, double y, double s, Rgb petal);
void rock(cairo_t* cr, double x, double groundY, double s, Rgb colour);
void candy(cairo_t* cr, double cx, double cy, double size, Rgb colour, double angle);
// A page's sky from top to bottom with rows of soft dots.
void polkaSky(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, Rgb dots);
// A translucent white tray with a rounded border, behind a page's buttons.
void softTray(cairo_t* cr, double x, double y, double w, double h, Rgb border);

}  // namespace artgen
