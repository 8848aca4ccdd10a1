// Shots: glossy orbs named by colour, and the ice shard, which is drawn
// rotated along its heading and so points along +x.
#include <string>

#include "Draw.h"
#include "Registry.h"

namespace artgen {

namespace {

// The radius r is half the width, but the glossy body only reaches 0.64 r, leaving the outer third
// to the glow. A 20 pixel image has r = 10 and a body of radius 6.4.
void orb(cairo_t* cr, int w, int h, Rgb c) {
    double cx = w / 2.0, cy = h / 2.0, r = w * 0.5;
    glow(cr, cx, cy, r, c, 0.55);
    // The inner circle sits up and left of the centre, which puts the white spot there. The outer
    // one, at 0.66 r, is just larger than the body, so the full colour arrives at the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.2, 0.5, cx, cy, r * 0.66);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.35, lighten(c, 0.45).r, lighten(c, 0.45).g, lighten(c, 0.45).b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    ellipse(cr, cx, cy, r * 0.64, r * 0.64);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so this only gives up the one made here.
    cairo_pattern_destroy(p);
    setRgb(cr, darken(c, 0.45));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    ellipse(cr, cx - r * 0.2, cy - r * 0.25, r * 0.2, r * 0.13);
    setRgb(cr, kWhite, 0.9);
    cairo_fill(cr);
}

void iceShard(cairo_t* cr, int w, int h) {
    double cy = h / 2.0;
    // a faint trail behind the shard
    cairo_new_path(cr);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, w * 0.45, cy - h * 0.3);
    cairo_line_to(cr, w * 0.45, cy + h * 0.3);
    cairo_close_path(cr);
    setHorizontal(cr, 0, w * 0.45, hex(0xbfefff), hex(0xbfefff), 0, 0.6);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The tip stops 1.5 short of the edge to leave room for the outline.
    cairo_move_to(cr, w - 1.5, cy);
    cairo_line_to(cr, w * 0.55, cy - h * 0.42);
    cairo_line_to(cr, w * 0.18, cy - h * 0.18);
    cairo_line_to(cr, w * 0.08, cy);
    cairo_line_to(cr, w * 0.18, cy + h * 0.18);
    cairo_line_to(cr, w * 0.55, cy + h * 0.42);
    cairo_close_path(cr);
    setVertical(cr, cy - h * 0.42, cy + h * 0.42, hex(0xffffff), hex(0x5cc8f5));
    cairo_fill_preserve(cr);
    setRgb(cr, hex(0x2a6fa8));
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // facet lines
    cairo_move_to(cr, w * 0.08, cy);
    cairo_line_to(cr, w - 1.5, cy);
    cairo_move_to(cr, w * 0.55, cy - h * 0.42);
    cairo_line_to(cr, w * 0.45, cy);
    setRgb(cr, kWhite, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void addBullets(Registry& reg) {
    // The name becomes part of the file name, as in r/bullet_cyan.png, so renaming a row renames
    // the image.
    struct Named {
        const char* name;
        unsigned colour;
    };
    static const Named orbs[] = {{"cyan", 0x2fd8ee},   {"green", 0x4fd65a}, {"orange", 0xff9428}, {"red", 0xf23c3c},
                                 {"purple", 0xa84ff5}, {"blue", 0x3f6ff0},  {"yellow", 0xffdc2e}, {"pink", 0xff6fbf}};
    for (const Named& o : orbs) {
        // Captured by value below, so each drawer keeps its own colour after the loop has moved
        // on.
        Rgb c = hex(o.colour);
        reg.add(std::string("r/bullet_") + o.name + ".png", [c](cairo_t* cr, int w, int h) { orb(cr, w, h, c); });
    }
    reg.add("r/ice.png", iceShard);
}

}  // namespace artgen
