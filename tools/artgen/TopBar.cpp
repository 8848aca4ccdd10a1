// The battle's top bar: its backing with the magic readout's frame and icon and
// the hut gauge's trough and icon, the rim that marks the current speed, and
// the banner that warns of a big wave. The game draws the live parts (numbers,
// the gauge's fill, the progress line) over these.
#include <cmath>

#include "Hut.h"
#include "Registry.h"

namespace artgen {

namespace {

constexpr Rgb kBar = hex(0x262b57);
constexpr Rgb kBarDeep = hex(0x181c3d);
constexpr Rgb kTrim = hex(0x8f97e0);
constexpr Rgb kGold = hex(0xffd65a);

// Screen places, the same numbers the game draws its live parts at.
constexpr double kBarRight = 556, kBarBottom = 124;
constexpr double kReadoutX = 60, kReadoutY = 62, kReadoutW = 344, kReadoutH = 54;
constexpr double kTroughX = 344, kTroughY = 14, kTroughW = 206, kTroughH = 28;

// Open to the top and left screen edges, closed by a rounded corner at the bottom right.
void barShape(cairo_t* cr) {
    const double r = 22;
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, kBarRight, -10);
    cairo_line_to(cr, kBarRight, kBarBottom - r);
    cairo_arc(cr, kBarRight - r, kBarBottom - r, r, 0, M_PI / 2);
    cairo_line_to(cr, -10, kBarBottom);
    cairo_close_path(cr);
}

// A crystal of magic: a faceted gem in a soft glow.
void magicIcon(cairo_t* cr, double cx, double cy, double r) {
    glow(cr, cx, cy, r * 1.5, hex(0x9fd8ff), 0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.25);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r * 0.7, cy - r * 0.25);
    cairo_close_path(cr);
    fillInkVertical(cr, cy - r, cy + r, hex(0xd8f4ff), hex(0x4f8fe8), 2.4);
    cairo_move_to(cr, cx - r * 0.7, cy - r * 0.25);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.25);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    setRgb(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    sparkle(cr, cx + r * 0.55, cy - r * 0.7, r * 0.3, kWhite, 0.9);
}

// The snow hut, small: a dome with its lit doorway.
void hutIcon(cairo_t* cr, double cx, double ground, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, ground, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillPatternInk(cr, snowDomeShade({cx - r * 0.3, ground - r * 0.7, 1, cx, ground - r * 0.3, r * 1.2}), 2.2);
    doorwayPath(cr, cx, ground, r * 0.32, ground - r * 0.3);
    fillPatternInk(cr, doorLight({cx, ground - r * 0.1, 1, cx, ground - r * 0.1, r * 0.5}), 1.6);
}

void topBar(cairo_t* cr) {
    barShape(cr);
    setVertical(cr, 0, kBarBottom, kBar, kBarDeep);
    cairo_fill(cr);
    isolated(cr, [&] {
        barShape(cr);
        cairo_clip(cr);
        barShape(cr);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    // a light trim along the bottom, like the panel's along its top
    cairo_move_to(cr, 0, kBarBottom - 6);
    cairo_line_to(cr, kBarRight - 24, kBarBottom - 6);
    setRgb(cr, kTrim, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the readout: a deep framed window with a gold rim, its icon at the left
    roundedRect(cr, kReadoutX, kReadoutY, kReadoutW, kReadoutH, 12);
    setVertical(cr, kReadoutY, kReadoutY + kReadoutH, hex(0x0e1030), hex(0x1c2150));
    cairo_fill_preserve(cr);
    setRgb(cr, kGold, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, kReadoutX + 4, kReadoutY + 4, kReadoutW - 8, kReadoutH - 8, 9);
    setRgb(cr, kTrim, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    magicIcon(cr, 30, kReadoutY + kReadoutH / 2, 20);
    // the gauge's trough and the hut beside it
    roundedRect(cr, kTroughX, kTroughY, kTroughW, kTroughH, 8);
    setRgb(cr, kBarDeep);
    cairo_fill_preserve(cr);
    setRgb(cr, kTrim, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    hutIcon(cr, 320, 44, 20);
}

// A thick gold rim with a soft outer glow, laid over the speed button in use.
void speedRim(cairo_t* cr, int w, int h) {
    for (int i = 3; i >= 1; --i) {
        roundedRect(cr, 4 - i, 4 - i, w - 8 + 2 * i, h - 8 + 2 * i, 14 + i);
        setRgb(cr, kGold, 0.18);
        cairo_set_line_width(cr, 2.0 * i);
        cairo_stroke(cr);
    }
    roundedRect(cr, 4, 4, w - 8, h - 8, 14);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setRgb(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A dark red band with warning stripes along both edges; the words are the game's.
void waveWarning(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 10, w, h - 20);
    setVertical(cr, 10, h - 10, hex(0x6a1020), hex(0x3a0818), 0.72, 0.72);
    cairo_fill(cr);
    for (double top : {2.0, h - 10.0}) {
        isolated(cr, [&] {
            cairo_rectangle(cr, 0, top, w, 8);
            cairo_clip(cr);
            setRgb(cr, kGold);
            cairo_paint(cr);
            for (double x = -20; x < w + 20; x += 28) {
                cairo_move_to(cr, x, top + 10);
                cairo_line_to(cr, x + 10, top);
                cairo_line_to(cr, x + 24, top);
                cairo_line_to(cr, x + 14, top + 10);
                cairo_close_path(cr);
            }
            setRgb(cr, kInk);
            cairo_fill(cr);
        });
    }
    for (double x : {60.0, w - 60.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, h / 2.0 - 20);
        cairo_line_to(cr, x + 22, h / 2.0 + 18);
        cairo_line_to(cr, x - 22, h / 2.0 + 18);
        cairo_close_path(cr);
        fillInk(cr, kGold, 3);
        text(cr, "!", x, h / 2.0 + 5, {.size = 24, .fill = kInk});
    }
}

}  // namespace

void addTopBar(Registry& reg) {
    reg.add("r/top_bar.png", [](cairo_t* cr, int, int) { topBar(cr); });
    reg.add("r/speed_rim.png", speedRim);
    reg.add("r/wave_warning.png", waveWarning);
}

}  // namespace artgen
