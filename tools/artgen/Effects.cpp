// Effect strips (drawn additively, so dark means invisible), the ice on a
// frozen enemy, and the win and lose banners.
#include <cmath>

#include "Registry.h"
#include "Scenery.h"

namespace artgen {

namespace {

// Cell i of a strip, centred, with t running 0..1 over the shown cells 1..n-1.
template <class F>
void strip(cairo_t* cr, int w, int h, F&& cell) {
    // Cells are squares as wide as the strip is high. Cell 0 stays blank, and at least three cells
    // are needed because t is divided by cells - 2. With eight cells, cell 1 gets t = 0, cell 4
    // gets 0.5 and cell 7 gets 1.
    int cells = w / h;
    for (int i = 1; i < cells; ++i) {
        double t = (i - 1) / double(cells - 2);
        isolated(cr, [&] {
            // The clip keeps a glow or a flying sign from leaking into the neighbouring frame.
            cairo_rectangle(cr, i * h, 0, h, h);
            cairo_clip(cr);
            cairo_translate(cr, i * h + h / 2.0, h / 2.0);
            cell(t, h / 2.0);
        });
    }
}

void ring(cairo_t* cr, double r, double width, Rgb c, double alpha) {
    // Drops any pending path, which would otherwise be joined to the arc and stroked with it.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    setRgb(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Everything here is scaled by fade, which reaches 0 at t = 1, so the last cell of the strip comes
// out empty.
void hitCell(cairo_t* cr, double t, double half) {
    double fade = 1 - t;
    // The square root makes the burst open quickly and then slow down: a quarter of the way
    // through, it has already grown by half.
    double grow = std::sqrt(t);
    glow(cr, 0, 0, half * (0.45 + 0.5 * grow), hex(0xffd36b), 0.9 * fade);
    // rays
    isolated(cr, [&] {
        cairo_rotate(cr, t * 0.6);
        star(cr, 0, 0, half * (0.4 + 0.5 * grow), half * 0.1, 8, 0);
        setRgb(cr, hex(0xfff2b0), fade);
        cairo_fill(cr);
    });
    ring(cr, half * (0.25 + 0.6 * grow), 5 * fade + 1, hex(0xffb347), fade);
    ellipse(cr, 0, 0, half * 0.22 * (1 - t * 0.7), half * 0.22 * (1 - t * 0.7));
    setRgb(cr, kWhite, fade);
    cairo_fill(cr);
    // sparks flying out
    for (int k = 0; k < 7; ++k) {
        double a = k * 2 * M_PI / 7 + 0.3;
        // The sparks travel from 0.3 to 0.9 of the half cell, keeping pace with the ring and rays
        // through the same grow value.
        double d = half * (0.3 + 0.6 * grow);
        ellipse(cr, d * std::cos(a), d * std::sin(a), 3.5 * fade + 0.5, 3.5 * fade + 0.5);
        setRgb(cr, hex(0xffe9a0), fade);
        cairo_fill(cr);
    }
}

void plusSign(cairo_t* cr, double x, double y, double s, Rgb c, double alpha) {
    // Both bars go into one path and are filled once, so their crossing is not painted twice and
    // does not look brighter at partial alpha.
    roundedRect(cr, x - s, y - s * 0.32, s * 2, s * 0.64, s * 0.3);
    roundedRect(cr, x - s * 0.32, y - s, s * 0.64, s * 2, s * 0.3);
    setRgb(cr, c, alpha);
    cairo_fill(cr);
}

// The heal and strength glows land on every ally of a crowd at once and add up,
// so they leave the unit itself alone: a ring on the ground at its feet and
// signs rising at its sides, with the body (kGlowCore) kept dark.
constexpr double kFeetY = 44;  // an ally's feet, from the centre of its cell

// Swells from 0.7 at t = 0 to 1 at t = 0.2, then sinks to 0.05 at t = 1. The two branches meet at
// 1, so there is no jump between frames.
double glowFade(double t) { return t < 0.2 ? 0.7 + 1.5 * t : 1 - (t - 0.2) / 0.8 * 0.95; }

void groundRing(cairo_t* cr, double t, Rgb glowColour, Rgb rim, double fade) {
    // The radius grows from 44 to 56 over the strip, and the squash turns the circle into an
    // ellipse seen at a low angle, about 11 to 15 units high from its centre.
    const double r = 44 + 12 * t, squash = 0.26;
    isolated(cr, [&] {
        cairo_translate(cr, 0, kFeetY + 2);
        cairo_scale(cr, 1, squash);
        // Inside the inner circle the first stop's colour simply continues, so the ground within
        // the ring is lit evenly and only the outside fades away.
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, r * 0.6, 0, 0, r * 1.15);
        cairo_pattern_add_color_stop_rgba(p, 0, glowColour.r, glowColour.g, glowColour.b, 0.45 * fade);
        cairo_pattern_add_color_stop_rgba(p, 1, glowColour.r, glowColour.g, glowColour.b, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, r * 1.15, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    // the rim is stroked unscaled, so its width stays even all round
    cairo_save(cr);
    cairo_translate(cr, 0, kFeetY + 2);
    cairo_scale(cr, 1, squash);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    setRgb(cr, rim, fade);
    cairo_set_line_width(cr, 3 * (1 - t) + 1.5);
    cairo_stroke(cr);
}

// Where the k-th sign is at time t: rising up the sides of the unit, clear of its body.
void risingSign(int k, double t, double half, double& x, double& y) {
    // The parity of k picks the side and k / 2 the pair, the second pair being a little further
    // out and 22 higher. With half = 64 and t = 0.5, k = 3 lands at x = 64 * 0.57 = 36.5 and y =
    // 34 - 38.4 - 22 = -26.4.
    x = (k % 2 ? 1 : -1) * half * (0.5 + 0.07 * (k / 2));
    y = kFeetY - 10 - half * 1.2 * t - (k / 2) * 22;
}

void healCell(cairo_t* cr, double t, double half) {
    const double fade = glowFade(t);
    groundRing(cr, t, hex(0x6dff9a), hex(0x9dffb8), fade);
    for (int k = 0; k < 4; ++k) {
        double x, y;
        risingSign(k, t, half, x, y);
        // Signs on the right are drawn slightly larger, 8 against 6, so the two sides do not look
        // like copies.
        plusSign(cr, x, y, 6 + (k % 2) * 2, hex(0xb8ffc8), fade);
    }
}

void arrowUp(cairo_t* cr, double x, double y, double s, Rgb c, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x + s * 0.8, y);
    cairo_line_to(cr, x + s * 0.3, y);
    cairo_line_to(cr, x + s * 0.3, y + s);
    cairo_line_to(cr, x - s * 0.3, y + s);
    cairo_line_to(cr, x - s * 0.3, y);
    cairo_line_to(cr, x - s * 0.8, y);
    cairo_close_path(cr);
    setRgb(cr, c, alpha);
    cairo_fill(cr);
}

void braveCell(cairo_t* cr, double t, double half) {
    const double fade = glowFade(t);
    groundRing(cr, t, hex(0xff8a3a), hex(0xffc46b), fade);
    // a small star bursting over the head
    isolated(cr, [&] {
        // The burst has its own centre because this effect also marks the head, while the ring and
        // arrows share their placement and fade with healCell.
        cairo_translate(cr, 0, -half * 0.78);
        cairo_rotate(cr, t * 1.2);
        star(cr, 0, 0, 8 + 6 * t, 3.5 + 2 * t, 6, 0);
        setRgb(cr, hex(0xffe07a), fade);
        cairo_fill(cr);
    });
    for (int k = 0; k < 4; ++k) {
        double x, y;
        risingSign(k, t, half, x, y);
        arrowUp(cr, x, y, 8 + (k % 2) * 2, hex(0xffd27a), fade);
    }
}

// The ice block that closes over a frozen enemy.
void iced(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = w * 0.36;
    glow(cr, cx, cy, w * 0.5, hex(0x9fe0ff), 0.5);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts one corner straight up and one straight down, so the hexagon
        // reaches exactly from cy - r to cy + r, the span of the gradient below.
        double a = M_PI / 6 + i * M_PI / 3;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    setVertical(cr, cy - r, cy + r, hex(0xe6f8ff), hex(0x6cc4f0), 0.6, 0.5);
    cairo_fill_preserve(cr);
    setRgb(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // shards poking out
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.2;
        // The anchor at 0.8 r lies just inside the hexagon, whose sides come as near as 0.87 r,
        // and the angle turns with the position so that the shards fan out.
        crystal(cr, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), r * 0.5, a + M_PI / 2, hex(0x8fd8ff));
    }
    // snowflake in the middle
    isolated(cr, [&] {
        cairo_translate(cr, cx, cy);
        setRgb(cr, kWhite, 0.95);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, -r * 0.55);
            cairo_move_to(cr, 0, -r * 0.32);
            cairo_line_to(cr, -r * 0.12, -r * 0.44);
            cairo_move_to(cr, 0, -r * 0.32);
            cairo_line_to(cr, r * 0.12, -r * 0.44);
            // Points are fixed in place when they are added, so turning the context between arms
            // builds all six into one path. The single stroke afterwards keeps the centre from
            // being blended six times.
            cairo_rotate(cr, M_PI / 3);
        }
        cairo_stroke(cr);
    });
    shine(cr, cx - r * 0.35, cy - r * 0.5, r * 0.3, r * 0.14, 0.8);
}

void confetti(cairo_t* cr, Rng& rng, int count, double y0, double y1, double alpha) {
    const Rgb colours[] = {hex(0xff7aa8), hex(0xffd84a), hex(0x6fd6ff), hex(0x8be07e), hex(0xc4a3ff)};
    for (int i = 0; i < count; ++i) {
        // The horizontal range is fixed and leaves 40 units on either side of an image 1024 wide;
        // only the vertical range comes from the caller.
        double x = rng.uniform(40, 984), y = rng.uniform(y0, y1);
        isolated(cr, [&] {
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.uniform(0, M_PI));
            roundedRect(cr, -6, -3, 12, 6, 2);
            fillInk(cr, colours[rng.below(5)], 1.2, kInk, alpha);
        });
    }
}

// Slides down over a screen turning white, so it is drawn strong and outlined.
void winBanner(cairo_t* cr, int w, int h) {
    Rng rng(31);
    double cy = h / 2.0;
    confetti(cr, rng, 40, cy - 200, cy + 200, 1);
    // ribbon tails
    for (int side = 0; side < 2; ++side) {
        double d = side == 0 ? -1 : 1;
        double x0 = w / 2.0 + d * 330;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, cy - 40);
        cairo_line_to(cr, x0 + d * 130, cy - 40);
        cairo_line_to(cr, x0 + d * 100, cy + 5);
        cairo_line_to(cr, x0 + d * 130, cy + 50);
        cairo_line_to(cr, x0, cy + 50);
        cairo_close_path(cr);
        fillInkVertical(cr, cy - 40, cy + 50, hex(0xff6f9a), hex(0xd94474), 4);
    }
    roundedRect(cr, w / 2.0 - 360, cy - 75, 720, 130, 26);
    fillInkVertical(cr, cy - 75, cy + 55, hex(0xff9cbc), hex(0xf04f83), 4.5);
    roundedRect(cr, w / 2.0 - 346, cy - 63, 692, 106, 18);
    setRgb(cr, kWhite, 0.85);
    cairo_set_line_width(cr, 2.5);
    const double dash[] = {10, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // the ribbon's words are the game's, in the player's language
    for (int i = 0; i < 3; ++i) {
        double x = w / 2.0 + (i - 1) * 70, y = cy - 120 + (i == 1 ? -14 : 0);
        star(cr, x, y, i == 1 ? 34 : 26, i == 1 ? 15 : 11, 5, 0);
        fillInkVertical(cr, y - 34, y + 26, hex(0xfff6a8), hex(0xf5b82e), 4);
    }
    for (int i = 0; i < 10; ++i) {
        // around the ribbon, never over its lettering
        double x = rng.uniform(120, 900), y = rng.uniform(cy - 180, cy + 150);
        if (y > cy - 90 && y < cy + 70) y += (y < cy ? -90 : 90);
        sparkle(cr, x, y, rng.uniform(10, 18), hex(0xffd84a));
    }
}

// Slides down over a darkened screen: light lettering on a dusky ribbon.
void loseBanner(cairo_t* cr, int w, int h) {
    double cy = h / 2.0;
    roundedRect(cr, -20, cy - 80, w + 40, 150, 0);
    setVertical(cr, cy - 80, cy + 70, hex(0x2a2450), hex(0x1a1638), 0.85, 0.85);
    cairo_fill(cr);
    for (double y : {cy - 68, cy + 58}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setRgb(cr, hex(0x9fa6e8), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the ribbon's words are the game's
    // tears of melting snow
    for (int i = 0; i < 2; ++i) {
        double x = w / 2.0 + (i == 0 ? -300 : 300), y = cy - 20;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 18);
        cairo_curve_to(cr, x + 12, y, x + 12, y + 14, x, y + 14);
        cairo_curve_to(cr, x - 12, y + 14, x - 12, y, x, y - 18);
        cairo_close_path(cr);
        fillInkVertical(cr, y - 18, y + 14, hex(0xd8f1ff), hex(0x7fc4f0), 2.5, hex(0x0e0c22));
    }
}

}  // namespace

// Ties each image name to its drawing function. The canvas size arrives with the call, so the
// number of frames in a strip follows from the width and height it is drawn at.
void addEffects(Registry& reg) {
    reg.add("r/hit.png",
            [](cairo_t* cr, int w, int h) { strip(cr, w, h, [&](double t, double half) { hitCell(cr, t, half); }); });
    reg.add("r/heal.png",
            [](cairo_t* cr, int w, int h) { strip(cr, w, h, [&](double t, double half) { healCell(cr, t, half); }); });
    reg.add("r/brave.png",
            [](cairo_t* cr, int w, int h) { strip(cr, w, h, [&](double t, double half) { braveCell(cr, t, half); }); });
    reg.add("r/iced.png", iced);
    reg.add("r/effect_clear.png", winBanner);
    reg.add("r/effect_lose.png", loseBanner);
}

}  // namespace artgen
