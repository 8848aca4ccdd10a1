// Skill cut-ins. The picture rises over a darkened screen while the skill's
// name and description slide in at y 400..500 in white, over the left half and
// on into the ally's side; a calm dark band runs across the whole picture there
// so the text reads over any battlefield and any ally, and the ally stands
// large on the right with its face above the band.
#include <cmath>
#include <string>

#include "Characters.h"
#include "Registry.h"

namespace artgen {

namespace {

constexpr double kBandLeft = 560;  // the slanted band starts here at the top
// Where the game writes the skill's name (y 400) and description (y 465..500).
constexpr double kTextBandTop = 386, kTextBandBottom = 510;

void band(cairo_t* cr, int w, int h, Rgb c, bool upgraded) {
    cairo_new_path(cr);
    cairo_move_to(cr, kBandLeft, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, kBandLeft - 160, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(kBandLeft - 160, 0, w, 0);
    Rgb a = lighten(c, 0.2), b = upgraded ? darken(c, 0.25) : c;
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.18, a.r, a.g, a.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // thin speed stripes along the slant
    setRgb(cr, kWhite, 0.22);
    cairo_set_line_width(cr, 6);
    for (int i = 0; i < 6; ++i) {
        double x = kBandLeft + 40 + i * 80;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x - 160, h);
    }
    cairo_stroke(cr);
    // the slanted edge itself
    cairo_move_to(cr, kBandLeft, 0);
    cairo_line_to(cr, kBandLeft - 160, h);
    setRgb(cr, upgraded ? hex(0xffe066) : kWhite, 0.95);
    cairo_set_line_width(cr, upgraded ? 10 : 6);
    cairo_stroke(cr);
}

void sunburst(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha, int rays) {
    isolated(cr, [&] {
        cairo_translate(cr, cx, cy);
        for (int i = 0; i < rays; ++i) {
            double a0 = i * 2 * M_PI / rays, a1 = a0 + M_PI / rays;
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, r, a0, a1);
            cairo_close_path(cr);
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

void textBand(cairo_t* cr, int w, int h, Rgb c, bool upgraded) {
    const double y0 = kTextBandTop, y1 = kTextBandBottom;
    // While the picture is still rising the text is already in place, above the
    // band: a soft shade over the battlefield side keeps it readable there too.
    isolated(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y0 - 110);
        cairo_line_to(cr, kBandLeft - 160 * (y0 - 110) / h, y0 - 110);
        cairo_line_to(cr, kBandLeft - 160 * y0 / h, y0);
        cairo_line_to(cr, 0, y0);
        cairo_close_path(cr);
        Rgb deep = hex(0x141833);
        setVertical(cr, y0 - 110, y0, deep, deep, 0, 0.7);
        cairo_fill(cr);
    });
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    Rgb deep = mix(darken(c, 0.55), hex(0x141833), 0.6);
    setHorizontal(cr, 0, w, deep, darken(c, 0.45), 0.9, 0.88);
    cairo_fill(cr);
    Rgb trim = upgraded ? hex(0xffe066) : lighten(c, 0.45);
    for (double y : {y0 + 3, y1 - 3}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setRgb(cr, trim, 0.95);
    cairo_set_line_width(cr, upgraded ? 4 : 3);
    cairo_stroke(cr);
    for (double y : {y0 + 0.5, y1 - 0.5}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void skillCard(cairo_t* cr, int w, int h, const Ally& a, bool upgraded) {
    const AllyInfo& info = allyInfo(a);
    Rgb c = info.look.outfit;
    // the head (y -28..12 of the figure) ends above the text band
    double cx = 770, cy = 310;
    band(cr, w, h, c, upgraded);
    // everything behind the ally stays inside the band: the left half carries text
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kBandLeft, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, kBandLeft - 160, h);
    cairo_close_path(cr);
    cairo_clip(cr);
    sunburst(cr, cx, cy - 40, 420, upgraded ? hex(0xfff1a0) : lighten(c, 0.7), upgraded ? 0.8 : 0.55,
             upgraded ? 24 : 16);
    glow(cr, cx, cy - 40, 300, kWhite, 0.5);
    if (upgraded) {
        // a golden ring and a shower of stars behind the ally
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 60, 250, 0, 2 * M_PI);
        setRgb(cr, hex(0xffe066), 0.9);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 60, 272, 0, 2 * M_PI);
        setRgb(cr, kWhite, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Rng rng(500 + static_cast<int>(&a - ALLIES));
        for (int i = 0; i < 14; ++i) {
            double x = rng.uniform(560, 1010), y = rng.uniform(40, 720);
            star(cr, x, y, rng.uniform(10, 20), rng.uniform(4, 8), 5, rng.uniform(0, 1));
            fillInk(cr, hex(0xfff27a), 2.5);
        }
    } else {
        Rng rng(400 + static_cast<int>(&a - ALLIES));
        for (int i = 0; i < 10; ++i) {
            sparkle(cr, rng.uniform(580, 1010), rng.uniform(40, 720), rng.uniform(10, 22), kWhite, 0.9);
        }
    }
    cairo_restore(cr);
    isolated(cr, [&] {
        double s = 6.2;
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, s, s);
        Pose p;
        p.ink = 0.75;
        p.shadow = false;
        p.face = upgraded ? Face::Joy : Face::Determined;
        p.armUp = upgraded;
        p.sway = upgraded ? 1 : -0.5;
        drawChibi(cr, info.look, p);
    });
    textBand(cr, w, h, c, upgraded);
}

}  // namespace

void addCards(Registry& reg) {
    for (const Ally& a : ALLIES) {
        reg.add(a.images.cutIn[0], [&a](cairo_t* cr, int w, int h) { skillCard(cr, w, h, a, false); });
        reg.add(a.images.cutIn[1], [&a](cairo_t* cr, int w, int h) { skillCard(cr, w, h, a, true); });
    }
}

}  // namespace artgen
