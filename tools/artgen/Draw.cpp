/*
 * Builds the generator's shapes, gradients and text on top of cairo. Shape functions only append
 * to the context's current path, gradient setters only install a source, and the ink functions
 * then fill and stroke that path and leave it empty, so a caller works in that order. Text goes
 * through a font face that is loaded once per thread, and is positioned by its measured ink rather
 * than by its baseline.
 */
#include "Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef QUENMIRE_FONT_FILE
#define QUENMIRE_FONT_FILE "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
#endif

namespace artgen {

// A t of 0 gives a and 1 gives b; t is not clamped, so values outside 0..1 run past the two
// colours.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void setRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    // The mixing works on a copy. The state itself only moves by a fixed odd step, so any seed
    // will do, zero included.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // The top 53 bits are as many as a double holds exactly, so the fraction runs from 0 to just
    // under 1.
    return lo + (hi - lo) * static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53);
}

// The result lies in 0..n-1, and n must be positive because zero would divide by zero.
int Rng::below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Arcs wider than the shape would cross, so the radius stops at half the shorter side: a 12x6
    // box asked for 10 gets 3 and becomes a capsule.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the end of the one before with a straight line, which is how the
    // four sides come about.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Neither radius may be zero, since a scale by zero puts the context into an error state.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore, so a later stroke uses the caller's scale and its line is not
    // squashed along with the circle.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip straight up. Five points make ten vertices, 36
        // degrees apart, alternating between outer and inner radius.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fluffyCircle(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bump, double phase) {
    cairo_new_sub_path(cr);
    // The loop includes i == bumps so that the last curve ends where the first began; bumps must
    // not be zero.
    for (int i = 0; i <= bumps; ++i) {
        double a0 = phase + 2 * M_PI * i / bumps;
        double x0 = cx + rx * std::cos(a0), y0 = cy + ry * std::sin(a0);
        if (i == 0) {
            cairo_move_to(cr, x0, y0);
            continue;
        }
        double am = phase + 2 * M_PI * (i - 0.5) / bumps;
        double k = 1 + bump * 2.2;  // control point pushed out so the bump peaks near 1 + bump
        double x1 = cx + rx * k * std::cos(am - 0.15 * M_PI / bumps);
        double y1 = cy + ry * k * std::sin(am - 0.15 * M_PI / bumps);
        double x2 = cx + rx * k * std::cos(am + 0.15 * M_PI / bumps);
        double y2 = cy + ry * k * std::sin(am + 0.15 * M_PI / bumps);
        cairo_curve_to(cr, x1, y1, x2, y2, x0, y0);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, climbs the left side to the notch and returns by its mirror image.
    // With s = 10 the tip is 9 below the centre and the notch 3.5 above it.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void fillInk(cairo_t* cr, Rgb fill, double lineWidth, Rgb ink, double alpha) {
    setRgb(cr, fill, alpha);
    if (lineWidth > 0) {
        // The fill must keep the path for the stroke, which goes on top so that the line is not
        // half covered.
        cairo_fill_preserve(cr);
        setRgb(cr, ink, alpha);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void fillPatternInk(cairo_t* cr, cairo_pattern_t* pattern, double lineWidth) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    // Cairo's source holds its own reference, so the caller's can be dropped here; the caller must
    // not destroy the pattern again. The line join is left as the caller set it, unlike in
    // fillInk.
    cairo_pattern_destroy(pattern);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void fillInkVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double lineWidth, Rgb ink) {
    setVertical(cr, y0, y1, top, bottom);
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        setRgb(cr, ink);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

static void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b, double a0, double a1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a0);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, a1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void setVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a0, double a1) {
    setLinear(cr, 0, y0, 0, y1, top, bottom, a0, a1);
}

void setHorizontal(cairo_t* cr, double x0, double x1, Rgb left, Rgb right, double a0, double a1) {
    setLinear(cr, x0, 0, x1, 0, left, right, a0, a1);
}

void setRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double a0, double a1) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, a0);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, a1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // A straight fade would still have 55% of alpha here; 45% makes the centre drop faster and the
    // edge trail off softly.
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // The arc joins whatever path is pending, so callers must come here with an empty one.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit close to the centre, which pulls each side inwards and leaves four
    // thin points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    setRgb(cr, c, alpha);
    cairo_fill(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    ellipse(cr, cx, cy, rx, ry);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// One font face per thread: FreeType libraries must not be shared across threads.
static cairo_font_face_t* gameFace() {
    // The lambda runs at the first use in each thread. Without the font no text can be drawn, so
    // failure ends the process.
    thread_local cairo_font_face_t* face = [] {
        FT_Library lib = nullptr;
        FT_Face ft = nullptr;
        if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, QUENMIRE_FONT_FILE, 0, &ft) != 0) {
            std::fprintf(stderr, "artgen: cannot open the font %s\n", QUENMIRE_FONT_FILE);
            std::exit(1);
        }
        // The face lives as long as the process; freeing it at thread exit would
        // race with cairo's own font cache.
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

static void useFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, gameFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    // With hinting of shapes and metrics off, text widths grow in proportion to the size, which
    // fitSize relies on.
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}

double textWidth(cairo_t* cr, std::string_view s, double size) {
    cairo_save(cr);
    useFont(cr, size);
    // Cairo needs a terminated string, which a string_view does not promise.
    std::string str(s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, str.c_str(), &e);
    cairo_restore(cr);
    return e.width;
}

double fitSize(cairo_t* cr, std::string_view s, double size, double maxWidth) {
    double w = textWidth(cr, s, size);
    // One proportional step is enough: at size 40, a text 200 wide that may take 150 gets size 30.
    return w > maxWidth ? size * maxWidth / w : size;
}

void textPath(cairo_t* cr, std::string_view s, double x, double y, double size, Align align) {
    std::string str(s);
    useFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, str.c_str(), &e);
    // The bearing is the gap between the pen position and the ink. For x = 200, width 100 and
    // bearing 4 the pen starts at 146, so the ink covers 150 to 250.
    double bx = (align == Align::Centre) ? x - e.width / 2 - e.x_bearing : x - e.x_bearing;
    cairo_move_to(cr, bx, y - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, str.c_str());
}

void text(cairo_t* cr, std::string_view s, double x, double y, const TextStyle& st, Align align) {
    std::string str(s);
    cairo_save(cr);
    useFont(cr, st.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, str.c_str(), &e);
    double bx = (align == Align::Centre) ? x - e.width / 2 - e.x_bearing : x - e.x_bearing;
    double by = y - e.height / 2 - e.y_bearing;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (st.shadow) {
        // The offset grows with the text but stays visible on small print: size 84 gives 5.04,
        // size 13 gives 1.5.
        double off = std::max(1.5, st.size * 0.06);
        cairo_move_to(cr, bx + off * 0.5, by + off);
        cairo_text_path(cr, str.c_str());
        setRgb(cr, st.outline, 0.35 * st.alpha);
        cairo_set_line_width(cr, st.outlineWidth * 2 + off);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, bx, by);
    cairo_text_path(cr, str.c_str());
    if (st.outlineWidth > 0) {
        setRgb(cr, st.outline, st.alpha);
        // The stroke straddles the glyph edge and the fill below covers its inner half, so the
        // width is doubled to leave outlineWidth showing outside.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    setRgb(cr, st.fill, st.alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
