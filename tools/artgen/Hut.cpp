/*
 * Supplies the hut's two radial gradients and its doorway outline. Each shade function makes a new
 * cairo pattern through `radial`, adds its colour stops and passes ownership to the caller.
 */
#include "Hut.h"

#include <cmath>

namespace artgen {

namespace {

cairo_pattern_t* radial(const Radial& at) {
    return cairo_pattern_create_radial(at.x0, at.y0, at.r0, at.x1, at.y1, at.r1);
}

}  // namespace

cairo_pattern_t* snowDomeShade(const Radial& at) {
    cairo_pattern_t* pat = radial(at);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(pat, 0.6, 0.9, 0.95, 1);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.7, 0.8, 0.95);
    return pat;
}

// Adds to the current path without clearing it, so callers start a new path first. With y growing
// downwards, the arc from pi to 2 pi runs over the top from left to right.
void doorwayPath(cairo_t* cr, double cx, double ground, double half, double archY) {
    cairo_move_to(cr, cx - half, ground);
    cairo_line_to(cr, cx - half, archY);
    cairo_arc(cr, cx, archY, half, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + half, ground);
    cairo_close_path(cr);
}

cairo_pattern_t* doorLight(const Radial& at) {
    cairo_pattern_t* pat = radial(at);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1, 0.86, 0.5);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.85, 0.45, 0.25);
    return pat;
}

}  // namespace artgen
