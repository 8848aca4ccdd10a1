// The pad's layout on the controls page: a plain pad (no maker's shape) with its
// face buttons marked by place, and a glyph for each row of the legend the game
// writes its words beside (src/assets/PadLegend.h).
#include <string>

#include "Draw.h"
#include "Paper.h"
#include "Registry.h"
#include "assets/PadLegend.h"

namespace artgen {

namespace {

constexpr Rgb kPadBody = hex(0xc9cdea);
constexpr Rgb kPadKey = hex(0x8d9ad6);
constexpr Rgb kPadDark = hex(0x5d6499);

TextStyle letterStyle(double size) {
    TextStyle s;
    s.size = size;
    s.fill = kWhite;
    s.outline = kInk;
    s.outlineWidth = 2;
    return s;
}

void roundKey(cairo_t* cr, double cx, double cy, double r, std::string_view letter) {
    cairo_new_path(cr);
    ellipse(cr, cx, cy, r, r);
    fillInk(cr, kPadKey, 1.8);
    if (!letter.empty()) text(cr, letter, cx, cy, letterStyle(r * 1.25));
}

void cross(cairo_t* cr, double cx, double cy, double arm, double width) {
    cairo_new_path(cr);
    roundedRect(cr, cx - arm, cy - width / 2, 2 * arm, width, 2);
    roundedRect(cr, cx - width / 2, cy - arm, width, 2 * arm, 2);
    setRgb(cr, kPadDark);
    cairo_fill(cr);
}

void pill(cairo_t* cr, double x, double y, double w, double h, std::string_view label) {
    roundedRect(cr, x, y, w, h, h / 2);
    fillInk(cr, kPadKey, 1.6);
    if (!label.empty()) text(cr, label, x + w / 2, y + h / 2, letterStyle(h * 0.62));
}

// A rounded body with two grips, outlined as one shape; the d-pad and stick at
// the left, four round keys in a diamond at the right (bottom A, right B, left
// X, top Y), two small keys between, the shoulders on top.
void padPicture(cairo_t* cr, double x, double y, double w, double h) {
    pill(cr, x + 12, y + 4, 34, 12, "L");
    pill(cr, x + w - 46, y + 4, 34, 12, "R");
    auto body = [&] {
        cairo_new_path(cr);
        roundedRect(cr, x + 4, y + 14, w - 8, h * 0.5, 20);
        ellipse(cr, x + 26, y + h * 0.62, 22, 26);
        ellipse(cr, x + w - 26, y + h * 0.62, 22, 26);
    };
    // The outline drawn wide under the fill: the three shapes read as one.
    body();
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke(cr);
    body();
    setRgb(cr, kPadBody);
    cairo_fill(cr);
    cross(cr, x + 27, y + 34, 11, 8);
    cairo_new_path(cr);
    ellipse(cr, x + 46, y + 52, 8, 8);
    fillInk(cr, kPadDark, 1.4);
    const double kx = x + w - 30, ky = y + 36, step = 11;
    roundKey(cr, kx, ky + step, 6, "A");
    roundKey(cr, kx + step, ky, 6, "B");
    roundKey(cr, kx - step, ky, 6, "X");
    roundKey(cr, kx, ky - step, 6, "Y");
    pill(cr, x + w / 2 - 17, y + 22, 13, 7, "");
    pill(cr, x + w / 2 + 4, y + 22, 13, 7, "");
}

// The small middle keys: a pill with an arrow, to the right for Start and to
// the left for Back (`way` 1 or -1).
void arrowPill(cairo_t* cr, double x, double cy, double w, int way) {
    pill(cr, x + 4, cy - 9, w - 8, 18, "");
    const double cx = x + w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4 * way, cy - 5);
    cairo_line_to(cr, cx + 6 * way, cy);
    cairo_line_to(cr, cx - 4 * way, cy + 5);
    cairo_close_path(cr);
    setRgb(cr, kWhite);
    cairo_fill(cr);
}

std::string_view faceLetter(PadGlyph g) {
    return g == PadGlyph::A ? "A" : g == PadGlyph::B ? "B" : g == PadGlyph::X ? "X" : "Y";
}

void glyph(cairo_t* cr, const PadLegendRow& row) {
    const double x = row.x, y = row.y, w = PAD_GLYPH_W, h = PAD_GLYPH_H;
    const double cx = x + w / 2, cy = y + h / 2, r = h / 2 - 2;
    switch (row.glyph) {
    case PadGlyph::Stick:
        cross(cr, x + 11, cy, 10, 7);
        cairo_new_path(cr);
        ellipse(cr, x + w - 10, cy, 9, 9);
        fillInk(cr, kPadDark, 1.4);
        break;
    case PadGlyph::A:
    case PadGlyph::B:
    case PadGlyph::X:
    case PadGlyph::Y:
        roundKey(cr, cx, cy, r, faceLetter(row.glyph));
        break;
    case PadGlyph::Shoulders:
        pill(cr, x, cy - 9, w / 2 - 2, 18, "L");
        pill(cr, x + w / 2 + 2, cy - 9, w / 2 - 2, 18, "R");
        break;
    case PadGlyph::Start:
    case PadGlyph::Back:
        arrowPill(cr, x, cy, w, row.glyph == PadGlyph::Start ? 1 : -1);
        break;
    }
}

void padLegend(cairo_t* cr, int w, int h) {
    paperPanel(cr, 3, 3, w - 10, h - 10, 0.92, 4);
    padPicture(cr, 8, 8, PAD_PICTURE_W - 16, h - 16);
    for (const PadLegendRow& row : PAD_LEGEND) glyph(cr, row);
}

}  // namespace

void addPadLegend(Registry& reg) { reg.add(PAD_LEGEND_IMAGE, padLegend); }

}  // namespace artgen
