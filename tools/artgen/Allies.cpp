// Ally walk sheets, candy-page portraits and the player's snow hut.
#include <cmath>
#include <string>

#include "Characters.h"
#include "Hut.h"
#include "ImageManifest.h"
#include "Registry.h"
#include "Sprites.h"

namespace artgen {

namespace {

// Frames lie side by side in one row, each drawn around the middle of its own cell: frame 2 is
// centred at 2.5 cells. The offset is counted from the sheet's left edge, not from the frame
// before, so a translation must not carry over from one pass to the next.
void drawSheet(cairo_t* cr, const Ally& a) {
    for (int f = 0; f < kAllyFrames; ++f) {
        isolated(cr, [&] {
            cairo_translate(cr, f * kAllyCell + kAllyCell / 2.0, kAllyCell / 2.0);
            drawChibi(cr, allyInfo(a).look, walkPose(f, kAllyFrames));
        });
    }
}

}  // namespace

// A dome of packed snow with a warm doorway and a little pennant.
void drawSnowHut(cairo_t* cr, int w, int h) {
    // Heights near the top are fixed numbers, those near the bottom hang from ground, so a taller
    // image stretches the dome but leaves its top at 24. The 14 pixels below ground hold the
    // shadow and the drift.
    double cx = w / 2.0, ground = h - 14;
    // shadow and snow drift
    ellipse(cr, cx, ground + 4, 58, 9);
    setRgb(cr, kInk, 0.18);
    cairo_fill(cr);
    // pennant pole
    cairo_move_to(cr, cx + 6, 30);
    cairo_line_to(cr, cx + 6, 6);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 4);
    // Keeps the path for the narrower brown stroke, which leaves 0.9 of ink showing on each side.
    cairo_stroke_preserve(cr);
    setRgb(cr, hex(0xb07a4c));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 7, 6);
    cairo_curve_to(cr, cx + 16, 8, cx + 22, 6, cx + 30, 11);
    cairo_curve_to(cr, cx + 22, 15, cx + 16, 14, cx + 7, 17);
    cairo_close_path(cr);
    fillInk(cr, hex(0xff6b8a), 1.6);
    // dome
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 54, ground);
    cairo_curve_to(cr, cx - 54, 40, cx - 28, 24, cx, 24);
    cairo_curve_to(cr, cx + 28, 24, cx + 54, 40, cx + 54, ground);
    cairo_close_path(cr);
    fillPatternInk(cr, snowDomeShade({cx - 18, 44, 6, cx, 70, 70}), 2.4);
    // snow-block seams
    setRgb(cr, hex(0x9db4dc), 0.7);
    cairo_set_line_width(cr, 1.3);
    for (int row = 0; row < 3; ++row) {
        double y = 52 + row * 18;
        // Half the seam's width follows an ellipse, so seams shorten towards the top. In an image
        // 128 high, ground is 114: the row at 52 gets about 37, the one at 88 about 48. The inner
        // max keeps the root from a negative number.
        double half = 50 * std::sqrt(std::max(0.0, 1 - std::pow((ground - y) / (ground - 22), 2)));
        half = std::max(half, 20.0);
        cairo_move_to(cr, cx - half + 2, y);
        cairo_curve_to(cr, cx - half / 2, y - 3, cx + half / 2, y - 3, cx + half - 2, y);
        cairo_stroke(cr);
        for (int k = -2; k <= 2; ++k) {
            // Odd rows shift by half a block, so joints don't line up from row to row.
            double x = cx + k * 18 + (row % 2) * 9;
            // Drops joints too near the dome's edge: with half at 37 the limit is 29, so -36 and
            // 36 go and -18, 0 and 18 stay.
            if (std::fabs(x - cx) > half - 8) continue;
            cairo_move_to(cr, x, y - 2);
            cairo_line_to(cr, x, y - 15);
            cairo_stroke(cr);
        }
    }
    // doorway with warm light
    cairo_new_path(cr);
    doorwayPath(cr, cx, ground, 20, ground - 22);
    fillPatternInk(cr, doorLight({cx, ground - 10, 2, cx, ground - 16, 30}), 2.4);
    // door rim of snow
    cairo_new_path(cr);
    // Cairo's y grows downwards, so this is the upper half of the circle. A stroke 4 wide at
    // radius 23 covers 21 to 25, just outside the doorway's 20.
    cairo_arc(cr, cx, ground - 22, 23, M_PI, 2 * M_PI);
    setRgb(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // snow drift along the base
    fluffyCircle(cr, cx, ground + 1, 58, 6, 10, 0.12, 0.2);
    fillInk(cr, hex(0xf4f8ff), 2.0);
    shine(cr, cx - 26, 46, 12, 8, 0.8);
    // icicles
    for (int i = 0; i < 3; ++i) {
        double x = cx - 14 + i * 10;
        cairo_move_to(cr, x - 2.5, ground - 42);
        cairo_line_to(cr, x, ground - 34 + (i % 2) * 3);
        cairo_line_to(cr, x + 2.5, ground - 42);
        cairo_close_path(cr);
        setRgb(cr, hex(0xcdeaff));
        cairo_fill(cr);
    }
}

// The hut hurt, laid over r/base.png: each look holds the cracks of the lighter
// ones and adds its own, so the hut reads worse at a glance as it falls.
void hutDamage(cairo_t* cr, int w, int h, int look) {
    // Must match drawSnowHut's centre and ground, and the image its size, or the damage slides off
    // the hut beneath.
    const double cx = w / 2.0, ground = h - 14;
    // Points are x from the hut's centre and y from the image's top, as the dome's own top is
    // placed.
    const auto crack = [&](std::initializer_list<std::pair<double, double>> points, double width) {
        cairo_new_path(cr);
        bool first = true;
        for (auto [x, y] : points) {
            if (first)
                cairo_move_to(cr, cx + x, y);
            else
                cairo_line_to(cr, cx + x, y);
            first = false;
        }
        setRgb(cr, kInk, 0.9);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    // a hole knocked out of the dome, dark inside with a broken rim
    const auto hole = [&](double x, double y, double r) {
        cairo_new_path(cr);
        for (int i = 0; i < 9; ++i) {
            // Points alternate between full and 0.7 radius for a jagged rim; nine being odd, the
            // last and first are both full, which makes one broader side.
            const double a = i * 2 * M_PI / 9, k = (i % 2 == 0) ? 1.0 : 0.7;
            const double px = cx + x + std::cos(a) * r * k, py = y + std::sin(a) * r * k * 0.8;
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        fillInk(cr, hex(0x44507a), 2.2);
    };
    crack({{-30, 48}, {-24, 58}, {-28, 66}, {-20, 76}}, 2.2);
    crack({{22, 40}, {18, 50}, {25, 57}}, 2.0);
    if (look >= 2) {
        crack({{-8, 30}, {-2, 40}, {-10, 48}, {-4, 58}, {-12, 64}}, 2.6);
        crack({{36, 62}, {30, 72}, {40, 80}, {34, 92}}, 2.4);
        hole(28, 44, 10);
    }
    // Drawn last, so these holes cover parts of the earlier cracks.
    if (look >= 3) {
        hole(-26, 62, 13);
        hole(6, 34, 9);
        crack({{-44, 86}, {-36, 92}, {-42, 102}}, 2.6);
        // the doorway's light nearly out
        cairo_new_path(cr);
        // The same path as the lit doorway in drawSnowHut; change both together. At 0.6 opacity
        // some of the light still shows through.
        doorwayPath(cr, cx, ground, 20, ground - 22);
        setRgb(cr, hex(0x1a1030), 0.6);
        cairo_fill(cr);
        // fallen blocks at the foot
        for (int i = 0; i < 4; ++i) {
            roundedRect(cr, cx - 50 + i * 27, ground - 6 + (i % 2) * 3, 14, 9, 2);
            fillInk(cr, hex(0xe6eefc), 1.6);
        }
    }
}

void addAllies(Registry& reg) {
    for (const Ally& a : ALLIES) {
        // The reference is to the entry in ALLIES itself, so it outlives the loop. The size passed
        // in is ignored: the image must be kAllyFrames cells wide.
        reg.add(a.images.sheet, [&a](cairo_t* cr, int, int) { drawSheet(cr, a); });
        reg.add(a.images.portrait, [&a](cairo_t* cr, int w, int h) { drawPortrait(cr, a, 0, 0, w, h); });
    }
    reg.add("r/base.png", drawSnowHut);
    // These looks match the thresholds in hutDamage; a fourth would draw the same as the third
    // without a branch of its own. The number is captured by value, since it changes as the loop
    // runs.
    for (int look = 1; look <= 3; ++look)
        reg.add("r/hut_damage" + std::to_string(look) + ".png",
                [look](cairo_t* cr, int w, int h) { hutDamage(cr, w, h, look); });
}

}  // namespace artgen
