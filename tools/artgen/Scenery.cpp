/*
 * Paints sky, ground and props straight onto the caller's cairo context, mostly by building a
 * path, setting a colour or gradient and filling it. Later pieces cover earlier ones, so a scene
 * is called from back to front, and within a piece the order of the fills matters in the same way.
 * Positions are in the caller's coordinates with y growing downwards, so a height is subtracted
 * from groundY. Several pieces leave their line width, cap or source colour set on the context.
 * The scattered ones draw from the caller's Rng, so adding or reordering calls on one generator
 * moves whatever is drawn from it afterwards.
 */
#include "Scenery.h"

#include <cmath>

namespace artgen {

void sky(cairo_t* cr, double horizon, Rgb top, Rgb mid, Rgb low) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    // The middle colour sits a little past halfway: with a horizon of 470 it is reached at y =
    // 258.5.
    cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_set_source(cr, p);
    // below the horizon too: whatever the ground leaves open shows far-off sky,
    // never a hole
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this one can be given up while the
    // source is still set.
    cairo_pattern_destroy(p);
}

void hills(cairo_t* cr, double w, double baseY, double amplitude, double wavelength, double phase, Rgb top, Rgb bottom,
           double bottomY, double ink) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, bottomY);
    // The outline runs 10 pixels past both sides, so that its ends, and the inked line along them,
    // fall outside the picture.
    for (double x = -10; x <= w + 10; x += 8) {
        double t = x / wavelength * 2 * M_PI + phase;
        // The two weights add up to 1, so the top never leaves baseY plus or minus amplitude. The
        // second wave runs 2.3 times as fast, which keeps the hills from repeating at every
        // wavelength. A positive sum raises the ground, since it is subtracted.
        double y = baseY - amplitude * (0.65 * std::sin(t) + 0.35 * std::sin(t * 2.3 + 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w + 10, bottomY);
    cairo_close_path(cr);
    setVertical(cr, baseY - amplitude, bottomY, top, bottom);
    if (ink > 0) {
        // The path has to survive the fill, because the same outline is stroked next.
        cairo_fill_preserve(cr);
        setRgb(cr, darken(top, 0.35), 0.5);
        cairo_set_line_width(cr, ink);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void cloud(cairo_t* cr, double x, double y, double s, Rgb colour, double alpha) {
    // All four shapes go into one path and one fill; filled one by one, a translucent cloud would
    // show darker patches where they overlap. At s = 70 it reaches from x - 70 to about x + 76.
    cairo_new_path(cr);
    ellipse(cr, x - s * 0.55, y + s * 0.1, s * 0.45, s * 0.32);
    ellipse(cr, x, y - s * 0.12, s * 0.55, s * 0.45);
    ellipse(cr, x + s * 0.6, y + s * 0.06, s * 0.48, s * 0.36);
    roundedRect(cr, x - s * 0.9, y, s * 1.9, s * 0.42, s * 0.21);
    setRgb(cr, colour, alpha);
    cairo_fill(cr);
    shine(cr, x - s * 0.1, y - s * 0.3, s * 0.35, s * 0.15, 0.35 * alpha);
}

void pineTree(cairo_t* cr, double x, double groundY, double h, Rgb colour, bool snow) {
    // The trunk goes 0.02 h below the ground line, and its upper end is hidden by the lowest tier
    // painted later.
    roundedRect(cr, x - h * 0.05, groundY - h * 0.18, h * 0.1, h * 0.2, h * 0.02);
    setRgb(cr, hex(0x8a5a3c));
    cairo_fill(cr);
    // Tiers are painted from the tip down, each lower, wider and in front of the last. For h = 100
    // they span 100 to 45, 78 to 29 and 56 to 13 above the ground, with half widths of 20, 28 and
    // 36.
    for (int i = 0; i < 3; ++i) {
        double top = groundY - h * (1.0 - i * 0.22);
        double base = groundY - h * (0.45 - i * 0.16);
        double half = h * (0.2 + i * 0.08);
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + half * 0.3, top + (base - top) * 0.4, x + half * 0.8, base - 4, x + half, base);
        cairo_curve_to(cr, x + half * 0.4, base + 4, x - half * 0.4, base + 4, x - half, base);
        cairo_curve_to(cr, x - half * 0.8, base - 4, x - half * 0.3, top + (base - top) * 0.4, x, top);
        cairo_close_path(cr);
        setVertical(cr, top, base, lighten(colour, 0.12), darken(colour, 0.1));
        cairo_fill(cr);
        // The cap belongs inside the loop: it covers about the upper half of its own tier, and the
        // next tier is then painted over both.
        if (snow) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + half * 0.2, top + (base - top) * 0.3, x + half * 0.45, top + (base - top) * 0.45,
                           x + half * 0.5, top + (base - top) * 0.5);
            cairo_curve_to(cr, x + half * 0.2, top + (base - top) * 0.42, x - half * 0.2, top + (base - top) * 0.55,
                           x - half * 0.45, top + (base - top) * 0.48);
            cairo_curve_to(cr, x - half * 0.3, top + (base - top) * 0.35, x - half * 0.1, top + 4, x, top);
            cairo_close_path(cr);
            setRgb(cr, hex(0xf7fbff));
            cairo_fill(cr);
        }
    }
}

void roundTree(cairo_t* cr, double x, double groundY, double h, Rgb leaves) {
    roundedRect(cr, x - h * 0.06, groundY - h * 0.4, h * 0.12, h * 0.42, h * 0.03);
    setRgb(cr, hex(0x9a6a46));
    cairo_fill(cr);
    // The crown's centre is 0.62 h up and its vertical radius 0.3 h, so it comes down over the top
    // of the trunk at 0.4 h.
    fluffyCircle(cr, x, groundY - h * 0.62, h * 0.34, h * 0.3, 9, 0.1, 0.3);
    setVertical(cr, groundY - h, groundY - h * 0.3, lighten(leaves, 0.15), darken(leaves, 0.12));
    cairo_fill(cr);
    shine(cr, x - h * 0.1, groundY - h * 0.78, h * 0.15, h * 0.08, 0.35);
}

void house(cairo_t* cr, double x, double groundY, double w, double h, Rgb wall, Rgb roof, bool lit) {
    roundedRect(cr, x - w / 2, groundY - h, w, h, 4);
    setVertical(cr, groundY - h, groundY, lighten(wall, 0.1), darken(wall, 0.08));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The eaves stick out 0.12 w past each wall and start 4 pixels below its top, so no gap shows
    // between wall and roof.
    cairo_move_to(cr, x - w * 0.62, groundY - h + 4);
    cairo_line_to(cr, x, groundY - h - w * 0.5);
    cairo_line_to(cr, x + w * 0.62, groundY - h + 4);
    cairo_close_path(cr);
    setRgb(cr, roof);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    // Stroking in the roof's own colour with round joins softens the three corners and grows the
    // roof by 3 pixels.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    Rgb win = lit ? hex(0xffe08a) : hex(0x8fb3d9);
    double ww = w * 0.22;
    roundedRect(cr, x - w * 0.3, groundY - h * 0.7, ww, ww, 3);
    roundedRect(cr, x + w * 0.08, groundY - h * 0.7, ww, ww, 3);
    setRgb(cr, win);
    cairo_fill(cr);
    // The glow falls on the wall and windows but not on the door, which is painted after it.
    if (lit) glow(cr, x, groundY - h * 0.6, w * 0.6, hex(0xffd36b), 0.25);
    roundedRect(cr, x - w * 0.1, groundY - h * 0.38, w * 0.2, h * 0.38, 3);
    setRgb(cr, darken(wall, 0.35));
    cairo_fill(cr);
}

void snowman(cairo_t* cr, double x, double groundY, double s) {
    ellipse(cr, x, groundY - s * 0.35, s * 0.4, s * 0.36);
    fillInkVertical(cr, groundY - s * 0.7, groundY, kWhite, hex(0xd2e2f5), 2);
    ellipse(cr, x, groundY - s * 0.9, s * 0.27, s * 0.25);
    fillInkVertical(cr, groundY - s * 1.15, groundY - s * 0.65, kWhite, hex(0xd2e2f5), 2);
    ellipse(cr, x - s * 0.08, groundY - s * 0.94, s * 0.03, s * 0.04);
    ellipse(cr, x + s * 0.08, groundY - s * 0.94, s * 0.03, s * 0.04);
    setRgb(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, x, groundY - s * 0.88);
    cairo_line_to(cr, x - s * 0.2, groundY - s * 0.85);
    cairo_line_to(cr, x, groundY - s * 0.83);
    cairo_close_path(cr);
    setRgb(cr, hex(0xff8a3d));
    cairo_fill(cr);
    // The scarf comes last and covers the seam where head and body overlap, about 0.7 s above the
    // ground.
    roundedRect(cr, x - s * 0.3, groundY - s * 0.72, s * 0.6, s * 0.09, s * 0.04);
    setRgb(cr, hex(0xe8504f));
    cairo_fill(cr);
}

void crystal(cairo_t* cr, double x, double groundY, double h, double lean, Rgb colour) {
    double w = h * 0.28;
    cairo_save(cr);
    // With the origin at the foot, the crystal leans about the point where it meets the ground.
    // lean is in radians, and a positive one tips it to the right; the gradient turns with it.
    cairo_translate(cr, x, groundY);
    cairo_rotate(cr, lean);
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, 0);
    cairo_line_to(cr, -w / 2, -h * 0.75);
    cairo_line_to(cr, 0, -h);
    cairo_line_to(cr, w / 2, -h * 0.75);
    cairo_line_to(cr, w / 2, 0);
    cairo_close_path(cr);
    setHorizontal(cr, -w / 2, w / 2, lighten(colour, 0.55), colour, 0.9, 0.9);
    cairo_fill_preserve(cr);
    setRgb(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, 0, 0);
    setRgb(cr, kWhite, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void pillar(cairo_t* cr, double x, double groundY, double h, double w) {
    roundedRect(cr, x - w / 2, groundY - h, w, h, 3);
    setHorizontal(cr, x - w / 2, x + w / 2, hex(0xfffaf0), hex(0xe8d6b0));
    cairo_fill(cr);
    setRgb(cr, hex(0xd8c08e), 0.6);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 4; ++i) {
        // The three grooves stand at the quarter points: for w = 40 they are at x - 10, x and x +
        // 10.
        double fx = x - w / 2 + w * i / 4;
        cairo_move_to(cr, fx, groundY - h + 12);
        cairo_line_to(cr, fx, groundY - 8);
    }
    cairo_stroke(cr);
    for (double y : {groundY - h, groundY - 10}) {
        roundedRect(cr, x - w * 0.7, y - 4, w * 1.4, 12, 4);
        setRgb(cr, hex(0xf5c542));
        cairo_fill(cr);
    }
}

void stars(cairo_t* cr, double w, double h, int count, Rng& rng, double alpha) {
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(0, h);
        double r = rng.uniform(0.8, 2.2);
        // A sparkle takes one random number fewer than a round star, which also draws its own
        // opacity, so changing this choice moves all the stars after it.
        if (rng.below(9) == 0) {
            sparkle(cr, x, y, r * 3.5, hex(0xfffbe0), alpha);
        } else {
            ellipse(cr, x, y, r, r);
            setRgb(cr, hex(0xfffbe0), alpha * rng.uniform(0.5, 1));
            cairo_fill(cr);
        }
    }
}

void snowfall(cairo_t* cr, double w, double y0, double y1, int count, Rng& rng, double alpha) {
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(y0, y1);
        double r = rng.uniform(1.2, 3.2);
        ellipse(cr, x, y, r, r);
        setRgb(cr, kWhite, alpha * rng.uniform(0.5, 1));
        cairo_fill(cr);
    }
}

void lane(cairo_t* cr, double w, double y0, double y1, Rgb colour, double alpha, double phase) {
    // soft at both edges so it reads as trodden ground, not a stripe
    cairo_new_path(cr);
    // No move is needed first: on an empty path cairo treats the first line as one. The upper edge
    // runs rightwards and the lower one back leftwards, so the outline doesn't cross itself.
    for (double x = -10; x <= w + 10; x += 16) {
        cairo_line_to(cr, x, y0 + 8 * std::sin(x / 170 + phase));
    }
    for (double x = w + 10; x >= -10; x -= 16) {
        cairo_line_to(cr, x, y1 + 9 * std::sin(x / 210 + phase * 1.7));
    }
    cairo_close_path(cr);
    // The gradient covers the full swing of both edges, so the colour has faded out where the
    // waves reach furthest. For y0 = 600 and y1 = 700 it runs from 592 to 709 and is at full alpha
    // from about 627 to 674.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0 - 8, 0, y1 + 9);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void groundSpeckles(cairo_t* cr, double w, double y0, double y1, int count, Rgb colour, double alpha, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(y0, y1);
        // Tufts grow towards the viewer, from 0.6 of their size at y0 to full size at y1. The two
        // must differ, as their distance is the divisor.
        double s = rng.uniform(3, 6) * (0.6 + 0.4 * (y - y0) / (y1 - y0));
        setRgb(cr, colour, alpha);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s * 0.6, y - s * 0.8, x - s * 0.2, y - s, x, y - s * 1.2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s * 0.2, y - s * 1.4);
        cairo_move_to(cr, x + s, y);
        cairo_curve_to(cr, x + s * 0.6, y - s * 0.8, x + s * 0.4, y - s, x + s * 0.3, y - s);
        cairo_stroke(cr);
    }
}

void crescent(cairo_t* cr, double cx, double cy, double r, double bite, Rgb colour, double alpha) {
    // The moon is cut out in a group of its own; clearing directly on the context would punch a
    // hole in the sky behind it.
    cairo_push_group(cr);
    ellipse(cr, cx, cy, r, r);
    setRgb(cr, colour);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // With r = 50 and bite = 0.4 the shadow has radius 42.5 and sits 20 to the right and 12 up. A
    // bite of 0 would leave a ring.
    ellipse(cr, cx + r * bite, cy - r * bite * 0.6, r * 0.85, r * 0.85);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void snowBush(cairo_t* cr, double x, double groundY, double s, Rgb leaves, Rgb top) {
    fluffyCircle(cr, x, groundY - s * 0.4, s, s * 0.55, 7, 0.12, 0.4);
    setVertical(cr, groundY - s, groundY, lighten(leaves, 0.1), darken(leaves, 0.15));
    cairo_fill(cr);
    // The snow is painted second, over the crown of the bush and a little to the left.
    fluffyCircle(cr, x - s * 0.1, groundY - s * 0.72, s * 0.8, s * 0.3, 6, 0.15, 0.1);
    setRgb(cr, top);
    cairo_fill(cr);
}

void flower(cairo_t* cr, double x, double y, double s, Rgb petal) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + s * 2.2);
    setRgb(cr, hex(0x6fae5a));
    cairo_set_line_width(cr, s * 0.35);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        // The five petals overlap their neighbours but leave a small opening around the centre,
        // which the yellow heart then covers.
        ellipse(cr, x + s * 0.7 * std::cos(a), y + s * 0.7 * std::sin(a), s * 0.55, s * 0.55);
    }
    setRgb(cr, petal);
    cairo_fill(cr);
    ellipse(cr, x, y, s * 0.4, s * 0.4);
    setRgb(cr, hex(0xffe27a));
    cairo_fill(cr);
}

void rock(cairo_t* cr, double x, double groundY, double s, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, groundY);
    cairo_curve_to(cr, x - s, groundY - s * 0.6, x - s * 0.4, groundY - s * 0.8, x, groundY - s * 0.8);
    cairo_curve_to(cr, x + s * 0.6, groundY - s * 0.8, x + s, groundY - s * 0.5, x + s, groundY);
    cairo_close_path(cr);
    setVertical(cr, groundY - s * 0.8, groundY, lighten(colour, 0.15), darken(colour, 0.15));
    cairo_fill(cr);
    shine(cr, x - s * 0.3, groundY - s * 0.6, s * 0.3, s * 0.12, 0.3);
}

void candy(cairo_t* cr, double cx, double cy, double s, Rgb colour, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The wrapper ends are mirrored by d and start at 0.45 s, inside the sweet's half width of
    // 0.55 s, so the body painted next hides where they join.
    for (int side = 0; side < 2; ++side) {
        double d = side == 0 ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, d * s * 0.45, 0);
        cairo_line_to(cr, d * s * 0.95, -s * 0.38);
        cairo_curve_to(cr, d * s * 1.05, -s * 0.1, d * s * 1.05, s * 0.1, d * s * 0.95, s * 0.38);
        cairo_close_path(cr);
        fillInk(cr, lighten(colour, 0.35), s * 0.09);
    }
    ellipse(cr, 0, 0, s * 0.55, s * 0.48);
    cairo_pattern_t* p = cairo_pattern_create_radial(-s * 0.2, -s * 0.2, s * 0.05, 0, 0, s * 0.6);
    Rgb a = lighten(colour, 0.55), b = colour;
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    // swirl stripes
    cairo_save(cr);
    // The clip is slightly smaller than the sweet, which keeps the stripes off the inner edge of
    // its ink outline.
    ellipse(cr, 0, 0, s * 0.5, s * 0.43);
    cairo_clip(cr);
    setRgb(cr, kWhite, 0.75);
    cairo_set_line_width(cr, s * 0.1);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * s * 0.26 - s * 0.3, -s * 0.6);
        cairo_line_to(cr, i * s * 0.26 + s * 0.3, s * 0.6);
    }
    cairo_stroke(cr);
    // A clip can only be narrowed, so it is lifted by restoring the state saved before it.
    cairo_restore(cr);
    shine(cr, -s * 0.18, -s * 0.24, s * 0.2, s * 0.1, 0.8);
    cairo_restore(cr);
}

void polkaSky(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, Rgb dots) {
    setVertical(cr, 0, h, top, bottom);
    cairo_paint(cr);
    for (int j = 0; j * 48 < h + 48; ++j) {
        for (int i = 0; i * 48 < w + 48; ++i) {
            // Odd rows are shifted by half the spacing of 48, and the loops run one step past the
            // right and bottom edges so the pattern isn't cut short there.
            double x = i * 48 + (j % 2) * 24, y = j * 48;
            ellipse(cr, x, y, 5, 5);
        }
    }
    setRgb(cr, dots, 0.35);
    cairo_fill(cr);
}

void softTray(cairo_t* cr, double x, double y, double w, double h, Rgb border) {
    roundedRect(cr, x, y, w, h, 24);
    setRgb(cr, kWhite, 0.55);
    // The white goes in before the border, which is centred on the edge and so reaches 1.25 pixels
    // beyond the given box.
    cairo_fill_preserve(cr);
    setRgb(cr, border);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace artgen
