// The second chapter's foes: fuzzballs dressed for what they do (a nurse's cap,
// a crack, a shield, goggles, a horn, horns and speed), and its three bosses.
// They face left, the way they walk, like the first chapter's.
#include <cmath>

#include "Fuzzballs.h"
#include "Registry.h"
#include "Rim.h"

namespace artgen {

namespace {

// Stroking empties the path, so a shape that needs a dark rim and a coloured core has to be built
// twice: a wide stroke in ink, then a narrower one in colour. Width, caps and joins stay set on
// the context afterwards.
void strokeInk(cairo_t* cr, double width, Rgb c = kInk) {
    setRgb(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A zigzag from (x, y0) down to y1, `teeth` steps wide w.
void zigzag(cairo_t* cr, double x, double y0, double y1, int teeth, double w) {
    cairo_move_to(cr, x, y0);
    // Odd steps go to the right of x and even ones to the left, with the height shared equally.
    // Seven teeth from -0.95 r to 0.85 r are about 0.26 r each and end on the right. The path
    // isn't cleared first, so callers do that themselves.
    for (int i = 1; i <= teeth; ++i) cairo_line_to(cr, x + ((i % 2) ? w : -w), y0 + (y1 - y0) * i / teeth);
}

// ---- the kinds ---------------------------------------------------------------

// A nurse's cap with a cross, and a twinkle of mending beside it.
void menderCap(cairo_t* cr, double r, int frame) {
    // Like the other dressings, it is drawn round an origin with r as the unit and negative y
    // upwards, so it fits any size of sprite. The cap covers -0.5 r to 0.3 r across and -1.12 r to
    // -0.7 r in height, and the cross below takes its centre from the middle of that: -0.1 r,
    // -0.91 r.
    roundedRect(cr, -0.5 * r, -1.12 * r, 0.8 * r, 0.42 * r, 0.12 * r);
    fillInk(cr, kWhite, r * 0.07);
    const double cx = -0.1 * r, cy = -0.91 * r, a = 0.12 * r, b = 0.04 * r;
    // Two bars in one path make the cross. Both rectangles wind the same way, so cairo's default
    // rule fills the overlap as well.
    cairo_rectangle(cr, cx - b, cy - a, 2 * b, 2 * a);
    cairo_rectangle(cr, cx - a, cy - b, 2 * a, 2 * b);
    setRgb(cr, hex(0xff5a86));
    cairo_fill(cr);
    // The twinkle climbs by 0.08 r a frame: -0.55 r, -0.63 r and -0.71 r for frames 0 to 2.
    sparkle(cr, 0.62 * r, -0.55 * r - frame * 0.08 * r, 0.2 * r, hex(0xfffbd0));
}

// A crack down its back where it will come apart, stitched across.
void splitterCrack(cairo_t* cr, double r, int) {
    cairo_new_path(cr);
    // The same crack is traced twice, since the first stroke uses up the path. Widths of 0.11 r
    // and 0.04 r leave a dark rim of 0.035 r on either side of the light core.
    zigzag(cr, 0.42 * r, -0.95 * r, 0.85 * r, 7, 0.09 * r);
    strokeInk(cr, r * 0.11);
    cairo_new_path(cr);
    zigzag(cr, 0.42 * r, -0.95 * r, 0.85 * r, 7, 0.09 * r);
    strokeInk(cr, r * 0.04, hex(0xffd9a8));
    // Stitches run from 0.3 r to 0.56 r, while the crack swings between 0.33 r and 0.51 r, so they
    // show on both sides of it. They come last, to lie across it.
    for (double y : {-0.45, 0.05, 0.5}) {
        cairo_move_to(cr, 0.3 * r, y * r);
        cairo_line_to(cr, 0.56 * r, y * r + 0.05 * r);
    }
    strokeInk(cr, r * 0.05);
}

// Half of a splitter: the crack's edge on its back and a plaster on its head.
void splitlingPatch(cairo_t* cr, double r, int) {
    cairo_new_path(cr);
    // The torn edge sits further out than the splitter's crack, at 0.8 r instead of 0.42 r, with
    // fewer and slightly wider teeth.
    zigzag(cr, 0.8 * r, -0.7 * r, 0.6 * r, 5, 0.1 * r);
    strokeInk(cr, r * 0.09);
    isolated(cr, [&] {
        // Moving before turning makes the plaster tilt about its own middle, as the rectangle is
        // centred on the new origin. The negative angle lifts its right end.
        cairo_translate(cr, -0.05 * r, -0.8 * r);
        cairo_rotate(cr, -0.5);
        roundedRect(cr, -0.32 * r, -0.1 * r, 0.64 * r, 0.2 * r, 0.08 * r);
        fillInk(cr, hex(0xf4cfa0), r * 0.06);
    });
}

// A round shield held at its front, a helmet's rim above its eyes.
void bearerShield(cairo_t* cr, double r, int frame) {
    cairo_new_path(cr);
    // The arc is nearly the upper half of a circle, and closing it gives the helmet its straight
    // rim.
    cairo_arc(cr, -0.1 * r, -0.5 * r, 0.72 * r, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    fillInkVertical(cr, -1.2 * r, -0.5 * r, hex(0xe9eef5), hex(0x98a4b8), r * 0.07);
    // The shield bobs with the step, by -0.03 r, 0 and 0.03 r for frames 0 to 2. Everything on the
    // shield is placed from sx and sy, so it moves as one piece.
    const double sx = -0.78 * r, sy = 0.28 * r + (frame - 1) * 0.03 * r;
    ellipse(cr, sx, sy, 0.4 * r, 0.66 * r);
    // The inner circle is set up and to the left of the shield's centre, which puts the light part
    // there and leaves the lower right edge darkest.
    cairo_pattern_t* pat = cairo_pattern_create_radial(sx - 0.12 * r, sy - 0.25 * r, 0.05 * r, sx, sy, 0.7 * r);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.93, 0.7);
    cairo_pattern_add_color_stop_rgb(pat, 0.6, 0.85, 0.6, 0.3);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.55, 0.35, 0.18);
    fillPatternInk(cr, pat, r * 0.08);
    ellipse(cr, sx, sy, 0.27 * r, 0.5 * r);
    strokeInk(cr, r * 0.05, hex(0x7a4a22));
    ellipse(cr, sx, sy, 0.1 * r, 0.14 * r);
    fillInk(cr, hex(0xd9dfe8), r * 0.05);
    // The angles are quarter turns in rounded radians. The scaled radii, about 0.28 r and 0.49 r,
    // put the rivets almost on the inner ring of 0.27 r by 0.5 r.
    for (double a : {0.0, 1.57, 3.14, 4.71}) {
        ellipse(cr, sx + 0.33 * r * std::cos(a) * 0.85, sy + 0.58 * r * std::sin(a) * 0.85, 0.04 * r, 0.04 * r);
        setRgb(cr, hex(0xe9eef5));
        cairo_fill(cr);
    }
}

// Goggles pushed up on its brow and a scarf streaming behind.
void flyerGear(cairo_t* cr, double r, int frame) {
    cairo_new_path(cr);
    // The sway is -0.1 r, 0 and 0.1 r for frames 0 to 2. The curve's second control point takes it
    // with the opposite sign, so the scarf ripples instead of swinging stiffly, while its start at
    // the neck stays still.
    const double wave = (frame - 1) * 0.1 * r;
    cairo_move_to(cr, 0.45 * r, 0.35 * r);
    cairo_curve_to(cr, 0.75 * r, 0.2 * r + wave, 0.9 * r, 0.45 * r - wave, 1.05 * r, 0.25 * r + wave);
    strokeInk(cr, r * 0.26);
    cairo_move_to(cr, 0.45 * r, 0.35 * r);
    cairo_curve_to(cr, 0.75 * r, 0.2 * r + wave, 0.9 * r, 0.45 * r - wave, 1.05 * r, 0.25 * r + wave);
    strokeInk(cr, r * 0.15, hex(0xff6a5a));
    // The strap goes before the lenses so that they cover it where it passes behind them.
    cairo_move_to(cr, -0.75 * r, -0.5 * r);
    cairo_line_to(cr, 0.6 * r, -0.62 * r);
    strokeInk(cr, r * 0.1, hex(0x6b4a3a));
    // Lenses have a half-width of 0.17 r and centres 0.4 r apart, which leaves 0.06 r of strap
    // showing between them.
    for (double x : {-0.42, -0.02}) {
        ellipse(cr, x * r, -0.58 * r, 0.17 * r, 0.15 * r);
        fillInk(cr, hex(0xbfe9ff), r * 0.07, hex(0x6b4a3a));
        shine(cr, x * r - 0.05 * r, -0.63 * r, 0.07 * r, 0.04 * r, 0.8);
    }
}

// A horn at its mouth to call the others, and a beacon on its head.
void callerHorn(cairo_t* cr, double r, int frame) {
    cairo_move_to(cr, 0.05 * r, -0.95 * r);
    cairo_line_to(cr, 0.12 * r, -1.12 * r);
    strokeInk(cr, r * 0.07);
    ellipse(cr, 0.12 * r, -1.15 * r, 0.1 * r, 0.1 * r);
    // The beacon changes to its brighter colour on frame 1 only, so it blinks once in a cycle of
    // three.
    fillInk(cr, frame == 1 ? hex(0xffe36b) : hex(0xffb347), r * 0.05);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.35 * r, 0.18 * r);
    // The bell's mouth opens by 0.03 r at the top and at the bottom with each frame, from 0.66 r
    // high at frame 0 to 0.78 r at frame 2. The narrow end at -0.35 r stays put, so the horn seems
    // to swell as it blows.
    cairo_line_to(cr, -0.95 * r, -0.08 * r - frame * 0.03 * r);
    cairo_line_to(cr, -0.95 * r, 0.58 * r + frame * 0.03 * r);
    cairo_line_to(cr, -0.35 * r, 0.34 * r);
    cairo_close_path(cr);
    fillInkVertical(cr, -0.1 * r, 0.6 * r, hex(0xfff0a0), hex(0xe0a020), r * 0.07);
    ellipse(cr, -0.95 * r, 0.25 * r, 0.08 * r, 0.34 * r);
    fillInk(cr, hex(0x9a6a10), r * 0.05);
}

// Two short horns, a headband, and streaks of speed behind it.
void rusherHorns(cairo_t* cr, double r, int frame) {
    // A horn's tip lies further left than the whole of its base, so both horns lean forward, the
    // way the foe walks.
    for (double x : {-0.5, 0.05}) {
        cairo_new_path(cr);
        cairo_move_to(cr, (x - 0.12) * r, -0.82 * r);
        cairo_line_to(cr, (x - 0.2) * r, -1.2 * r);
        cairo_line_to(cr, (x + 0.12) * r, -0.86 * r);
        cairo_close_path(cr);
        fillInk(cr, hex(0xfff3d6), r * 0.06);
    }
    // The headband's line is built again for its second stroke; 0.2 r under 0.11 r leaves a rim of
    // 0.045 r.
    cairo_move_to(cr, -0.78 * r, -0.4 * r);
    cairo_line_to(cr, 0.7 * r, -0.5 * r);
    strokeInk(cr, r * 0.2);
    cairo_move_to(cr, -0.78 * r, -0.4 * r);
    cairo_line_to(cr, 0.7 * r, -0.5 * r);
    strokeInk(cr, r * 0.11, kWhite);
    for (int i = 0; i < 3; ++i) {
        // Adding the frame before the remainder passes the lengths from streak to streak. Frame 0
        // gives 0.28 r, 0.36 r and 0.44 r from the top, and frame 1 gives 0.36 r, 0.44 r and 0.28
        // r, so they flicker.
        const double y = (-0.2 + 0.35 * i) * r, len = (0.28 + 0.08 * ((i + frame) % 3)) * r;
        cairo_move_to(cr, 0.95 * r, y);
        cairo_line_to(cr, 0.95 * r + len, y);
    }
    strokeInk(cr, r * 0.07, hex(0xfff3d6));
}

// ---- the bosses ----------------------------------------------------------------

// A heap of frost with a huge maw of icicles and shards of ice on its head.
void sleetmawMaw(cairo_t* cr, double r, int) {
    for (int i = 0; i < 3; ++i) {
        // The shards stand at -0.5 r, -0.1 r and 0.3 r, the middle one taller. The maw drawn after
        // them is likewise set left of the middle, as the boss faces left.
        const double x = (-0.5 + 0.4 * i) * r, h = (i == 1 ? 0.55 : 0.4) * r;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 0.12 * r, -0.85 * r);
        cairo_line_to(cr, x - 0.03 * r, -0.85 * r - h);
        cairo_line_to(cr, x + 0.12 * r, -0.85 * r);
        cairo_close_path(cr);
        fillInkVertical(cr, -0.85 * r - h, -0.85 * r, kWhite, hex(0x7fc8f5), r * 0.035);
    }
    const double mx = -0.22 * r, my = 0.38 * r, rx = 0.5 * r, ry = 0.34 * r;
    ellipse(cr, mx, my, rx, ry);
    fillInkVertical(cr, my - ry, my + ry, hex(0x2a3a6a), hex(0x5a2a4a), r * 0.04);
    for (int i = 0; i < 6; ++i) {
        const double x = mx - rx * 0.8 + i * rx * 0.32;
        // The ellipse's equation puts the root of an icicle on the lip at its own x. At the
        // outermost, 0.8 rx from the middle, the root of 1 - 0.64 is 0.6, so it hangs from 0.6 ry
        // above the centre. The floor of 0 keeps the square root valid should an x ever fall
        // outside the mouth.
        const double top = my - ry * std::sqrt(std::max(0.0, 1 - std::pow((x - mx) / rx, 2)));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 0.06 * r, top);
        cairo_line_to(cr, x, top + 0.2 * r);
        cairo_line_to(cr, x + 0.06 * r, top);
        cairo_close_path(cr);
        fillInk(cr, hex(0xeaf8ff), r * 0.02);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = mx - rx * 0.55 + i * rx * 0.37;
        // The lower teeth use the same equation with the sign turned. They are shorter, 0.13 r
        // against 0.2 r, so near the middle the maw stays open by about a third of r.
        const double bottom = my + ry * std::sqrt(std::max(0.0, 1 - std::pow((x - mx) / rx, 2)));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 0.05 * r, bottom);
        cairo_line_to(cr, x, bottom - 0.13 * r);
        cairo_line_to(cr, x + 0.05 * r, bottom);
        cairo_close_path(cr);
        fillInk(cr, hex(0xeaf8ff), r * 0.02);
    }
    for (int i = 0; i < 5; ++i) sparkle(cr, (0.35 + 0.12 * i) * r, (-0.6 + 0.25 * i) * r, 0.09 * r, kWhite, 0.9);
}

// An old thorn bush awake: thorns all round, curling vines, leaves and one flower.
void brambleThorns(cairo_t* cr, double r, int) {
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * M_PI / 18 + 0.1;
        const double x = std::cos(a) * r * 0.92, y = std::sin(a) * r * 0.92;
        // n points straight out from the centre and t runs along the edge at right angles to it.
        // The base lies at 0.92 r, 0.07 r to either side along t, and the tip at 1.12 r, so the
        // thorns are alike all round, 20 degrees apart.
        const double nx = std::cos(a), ny = std::sin(a), tx = -ny, ty = nx;
        cairo_new_path(cr);
        cairo_move_to(cr, x + tx * 0.07 * r, y + ty * 0.07 * r);
        cairo_line_to(cr, x + nx * 0.2 * r, y + ny * 0.2 * r);
        cairo_line_to(cr, x - tx * 0.07 * r, y - ty * 0.07 * r);
        cairo_close_path(cr);
        fillInk(cr, hex(0xc8a46a), r * 0.025);
    }
    // The side multiplies just the x values, which makes the second vine a mirror of the first.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 0.3 * r, 0.7 * r);
        cairo_curve_to(cr, side * 0.7 * r, 0.55 * r, side * 0.75 * r, 0.1 * r, side * 0.5 * r, 0.05 * r);
        strokeInk(cr, r * 0.08, hex(0x5a3a20));
    }
    for (int i = 0; i < 4; ++i) {
        isolated(cr, [&] {
            // Leaves go from right to left at 0.55 r, 0.25 r, -0.05 r and -0.35 r, and their tilt
            // falls from 0.6 to -0.6, so they fan out. Each is isolated so that its move and turn
            // don't add to the next one's.
            cairo_translate(cr, (0.55 - 0.3 * i) * r, (0.62 - 0.05 * (i % 2)) * r);
            cairo_rotate(cr, 0.6 - 0.4 * i);
            ellipse(cr, 0, 0, 0.14 * r, 0.07 * r);
            fillInk(cr, hex(0x8fd46a), r * 0.025);
        });
    }
    const double fx = 0.3 * r, fy = -0.78 * r;
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        ellipse(cr, fx + std::cos(a) * 0.11 * r, fy + std::sin(a) * 0.11 * r, 0.09 * r, 0.09 * r);
        fillInk(cr, hex(0xff9ec7), r * 0.025);
    }
    // The petals leave a small hole of about 0.02 r in the middle; the heart, of 0.06 r, comes
    // last and covers it.
    ellipse(cr, fx, fy, 0.06 * r, 0.06 * r);
    fillInk(cr, hex(0xffe066), r * 0.02);
}

// A lantern that walks on its own: a dark iron frame round a glass full of a
// flame with eyes, wisps of its light floating about it.
void drawGloamwickBody(cairo_t* cr, int w, int h) {
    // Unlike the dressings above, this one counts in the sprite's own units. The height stretches
    // just the glass and what is placed from it; the hood, foot and bars keep their widths.
    const double cx = w / 2.0, top = 26, bottom = h - 14;
    // the ring and hood
    ellipse(cr, cx, top - 6, 16, 14);
    // The ring's top is at 26 - 6 - 14 = 6, and half of this stroke takes 4.5 more, which leaves
    // 1.5 to the sprite's edge. A smaller top or a wider stroke would be cut off.
    strokeInk(cr, 9);
    ellipse(cr, cx, top - 6, 16, 14);
    strokeInk(cr, 4, hex(0x6a5a80));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 34, top + 22);
    cairo_line_to(cr, cx - 14, top + 4);
    cairo_line_to(cr, cx + 14, top + 4);
    cairo_line_to(cr, cx + 34, top + 22);
    cairo_close_path(cr);
    fillInkVertical(cr, top + 4, top + 22, hex(0x6a5a80), hex(0x3a2f50), 3);
    // the glass
    const double gTop = top + 22, gBottom = bottom - 26, gHalf = 46;
    roundedRect(cr, cx - gHalf, gTop, 2 * gHalf, gBottom - gTop, 14);
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, (gTop + gBottom) / 2, 8, cx, (gTop + gBottom) / 2, 70);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.97, 0.75);
    cairo_pattern_add_color_stop_rgb(pat, 0.5, 1.0, 0.72, 0.35);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.55, 0.3, 0.55);
    fillPatternInk(cr, pat, 3);
    // the flame with its face
    const double fy = (gTop + gBottom) / 2 + 10;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, gTop + 10);
    // Two mirrored curves go from the tip down to the base and back, so the flame is even on both
    // sides; a change to one control point needs its twin changed too.
    cairo_curve_to(cr, cx + 18, fy - 20, cx + 32, fy + 8, cx, fy + 34);
    cairo_curve_to(cr, cx - 32, fy + 8, cx - 18, fy - 20, cx, gTop + 10);
    cairo_close_path(cr);
    fillInkVertical(cr, gTop + 10, fy + 34, hex(0xfff6c0), hex(0xff8a3a), 2.5);
    // The eyes are centred on cx - 7 and the mouth on cx - 5, left of the middle, so the face
    // looks the way it walks.
    for (double ex : {cx - 16, cx + 2}) {
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 6, fy + 2);
        cairo_line_to(cr, ex + 6, fy - 2);
        cairo_line_to(cr, ex + 4, fy + 6);
        cairo_close_path(cr);
        fillInk(cr, hex(0x5a1a4a), 1.5);
    }
    cairo_move_to(cr, cx - 12, fy + 16);
    cairo_curve_to(cr, cx - 8, fy + 20, cx - 2, fy + 20, cx + 2, fy + 16);
    strokeInk(cr, 2.5, hex(0x5a1a4a));
    // the iron bars over the glass
    for (double x : {cx - gHalf * 0.5, cx + gHalf * 0.5}) {
        cairo_move_to(cr, x, gTop + 2);
        cairo_line_to(cr, x, gBottom - 2);
    }
    strokeInk(cr, 6);
    for (double x : {cx - gHalf * 0.5, cx + gHalf * 0.5}) {
        cairo_move_to(cr, x, gTop + 2);
        cairo_line_to(cr, x, gBottom - 2);
    }
    strokeInk(cr, 2.5, hex(0x6a5a80));
    shine(cr, cx - 28, gTop + 16, 8, 18, 0.5);
    // the foot, and the little iron legs it walks on
    roundedRect(cr, cx - 40, gBottom - 2, 80, 16, 6);
    fillInkVertical(cr, gBottom - 2, gBottom + 14, hex(0x6a5a80), hex(0x3a2f50), 3);
    for (double x : {cx - 22, cx + 22}) {
        // The legs start 2 above the foot's lower edge, so no gap opens between them, and they end
        // at bottom + 2, which is 12 above the sprite's lower edge.
        roundedRect(cr, x - 7, gBottom + 12, 14, bottom - gBottom - 10, 5);
        fillInk(cr, hex(0x4a3f60), 2.5);
    }
    // wisps of its light
    const double wisps[][3] = {{cx - 70, top + 40, 9}, {cx + 66, top + 70, 8}, {cx - 64, bottom - 40, 7}};
    for (const auto& wisp : wisps) {
        glow(cr, wisp[0], wisp[1], wisp[2] * 2.5, hex(0xb9a6ff), 0.6);
        ellipse(cr, wisp[0], wisp[1], wisp[2], wisp[2] * 1.2);
        fillInk(cr, hex(0xe6defa), 2);
    }
}

void drawGloamwick(cairo_t* cr, int w, int h) {
    // The wide glow goes straight onto the sprite, outside drawRimmed, so it is not part of the
    // drawing that is handed over for the rim. The body has to draw on the context passed to the
    // lambda, not on cr.
    glow(cr, w / 2.0, h * 0.5, w * 0.55, hex(0xffb870), 0.45);
    drawRimmed(cr, w, h, [&](cairo_t* fc) { drawGloamwickBody(fc, w, h); });
}

}  // namespace

// The foes differ mainly by their Fuzz: fields left out keep its defaults, and those named must
// stay in the order Fuzz declares them. The extra functions share one signature, which is why some
// take a frame they don't use.
void addMireFoes(Registry& reg) {
    addFuzzSet(reg, "mender", "", Fuzz{.body = hex(0x9be3b8), .extra = menderCap}, 301);
    addFuzzSet(reg, "splitter", "",
               Fuzz{.body = hex(0xf0a05a), .bumps = 12, .bump = 0.2, .eyes = Eyes::Angry, .extra = splitterCrack}, 302);
    addFuzzSet(reg, "splitling", "", Fuzz{.body = hex(0xf6c08e), .bumps = 10, .bump = 0.18, .extra = splitlingPatch},
               303);
    for (int f = 0; f < 3; ++f)
        reg.add("r/shield_bearer" + std::to_string(f + 1) + ".png", [f](cairo_t* cr, int w, int h) {
            fuzzSprite(cr, w, h, Fuzz{.body = hex(0x8a93a8), .eyes = Eyes::Angry, .extra = bearerShield}, f, 304, 0.32);
        });
    addFuzzSet(reg, "flyer", "", Fuzz{.body = hex(0xb7e0ff), .eyes = Eyes::Sly, .wings = true, .extra = flyerGear},
               305);
    addFuzzSet(reg, "caller", "", Fuzz{.body = hex(0xd7a8ff), .eyes = Eyes::Glowing, .extra = callerHorn}, 306);
    addFuzzSet(reg, "rusher", "",
               Fuzz{.body = hex(0xff5f5f), .bumps = 18, .bump = 0.2, .eyes = Eyes::Angry, .extra = rusherHorns}, 307);
    // The bosses have one picture each instead of a set, so the frame passed is a fixed 0. The
    // glow comes first, to lie behind the body.
    reg.add("r/sleetmaw.png", [](cairo_t* cr, int w, int h) {
        glow(cr, w / 2.0, h * 0.58, w * 0.55, hex(0x9fe6ff), 0.4);
        fuzzSprite(cr, w, h, Fuzz{.body = hex(0xcfeeff), .bumps = 30, .eyes = Eyes::Angry, .extra = sleetmawMaw}, 0,
                   310, 0.36);
    });
    reg.add("r/bramble.png", [](cairo_t* cr, int w, int h) {
        fuzzSprite(
            cr, w, h,
            Fuzz{.body = hex(0x4f7a3a), .bumps = 14, .bump = 0.24, .eyes = Eyes::Glowing, .extra = brambleThorns}, 0,
            311, 0.36);
    });
    // The function already takes the context and the two sizes, so it is registered as it is,
    // without a lambda.
    reg.add("r/gloamwick.png", drawGloamwick);
}

}  // namespace artgen
