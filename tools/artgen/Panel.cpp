// The battle panel: its backing, the summon cards, skill buttons, speed
// switches and the hit-point gauge.
#include <cmath>
#include <string>

#include "Characters.h"
#include "Registry.h"
#include "Widgets.h"
#include "assets/PageImages.h"

namespace artgen {

namespace {

constexpr Rgb kPanel = hex(0x262b57);
constexpr Rgb kPanelDeep = hex(0x181c3d);

// Screen positions of the panel's pieces, relative to the panel's corner (0, 572).
constexpr double kCardTop = 28;
constexpr double kSkillLeft = 10;
constexpr double kSkillTop = 133;

// The backing is drawn in pieces the battle lays side by side: a tile under each
// slot (one card and its skill button), then the rounded end after the last
// slot. Both share the shape's top edge, trim and colours, so the tiles join
// without a seam whatever the count.
constexpr double kEndRight = 28;  // the rounded end within its piece, clear of the last card (96 of 100)
constexpr double kOpen = 1e4;     // a tile's shape runs on past its right edge

void panelBackShape(cairo_t* cr, int h, double right) {
    // open to the left and bottom screen edges, closed by a rounded end on the right
    const double r = 18;
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 8);
    cairo_line_to(cr, right - r, 8);
    cairo_arc(cr, right - r, 8 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, right, h + 10);
    cairo_line_to(cr, -10, h + 10);
    cairo_close_path(cr);
}

// One piece: a slot's tile (`slot`) or the end.
void panelBack(cairo_t* cr, int w, int h, bool slot) {
    const double right = slot ? kOpen : kEndRight;
    panelBackShape(cr, h, right);
    setVertical(cr, 8, h, kPanel, kPanelDeep);
    cairo_fill(cr);
    isolated(cr, [&] {
        // the ink rim along the top and down the right end
        panelBackShape(cr, h, right);
        cairo_clip(cr);
        panelBackShape(cr, h, right);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    // a light trim along the top
    cairo_move_to(cr, 0, 13);
    cairo_line_to(cr, slot ? w : right - 20, 13);
    setRgb(cr, hex(0x8f97e0), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (!slot) return;
    // recessed places under the card and the skill button
    roundedRect(cr, 1, kCardTop - 1, 94, 102, 12);
    setRgb(cr, kPanelDeep, 0.8);
    cairo_fill(cr);
    roundedRect(cr, kSkillLeft - 1, kSkillTop - 1, 82, 58, 10);
    setRgb(cr, kPanelDeep, 0.8);
    cairo_fill(cr);
    // a star in the dark corner, away from every label
    sparkle(cr, 96, 20, 3, hex(0xc9d0ff), 0.5);
}

void summonCard(cairo_t* cr, int w, int h, const Ally& a, ButtonState s) {
    const AllyInfo& info = allyInfo(a);
    Rgb c = info.look.outfit;
    double off = s == ButtonState::Pressed ? 3 : 0;
    double x = 3 + off * 0.5, y = 3 + off, cw = w - 6 - off, ch = h - 6 - off;
    Rgb bgTop = lighten(c, 0.75), bgBottom = lighten(c, 0.25);
    if (s == ButtonState::Hover) {
        bgTop = lighten(c, 0.9);
        bgBottom = lighten(c, 0.45);
    }
    if (s == ButtonState::Pressed) {
        bgTop = lighten(c, 0.45);
        bgBottom = darken(c, 0.1);
    }
    if (s != ButtonState::Pressed) {
        roundedRect(cr, x + 1, y + 3, cw, ch, 12);
        setRgb(cr, kInk, 0.45);
        cairo_fill(cr);
    }
    if (s == ButtonState::Hover) {
        roundedRect(cr, x - 1, y - 1, cw + 2, ch + 2, 13);
        setRgb(cr, hex(0xfff3a0));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    isolated(cr, [&] {
        roundedRect(cr, x, y, cw, ch, 12);
        setVertical(cr, y, y + ch, bgTop, bgBottom);
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // the ally, big, above the name plate
        double sc = 1.28;
        cairo_translate(cr, x + cw / 2 - 4, y + 50 + 6 * sc);
        cairo_scale(cr, sc, sc);
        Pose p;
        p.shadow = false;
        p.face = s == ButtonState::Pressed ? Face::Joy : Face::Smile;
        drawChibi(cr, info.look, p);
    });
    // name plate: the game writes the ally's name on it, in the player's language
    roundedRect(cr, x + 4, y + ch - 24, cw - 8, 20, 8);
    fillInk(cr, darken(c, 0.35), 1.6);
    roundedRect(cr, x, y, cw, ch, 12);
    setRgb(cr, s == ButtonState::Pressed ? lighten(c, 0.3) : kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (s == ButtonState::Hover) {
        sparkle(cr, x + cw - 10, y + 10, 7, kWhite);
        sparkle(cr, x + 10, y + 16, 5, kWhite);
    }
}

void emptyCard(cairo_t* cr, int w, int h) {
    double x = 3, y = 3, cw = w - 6, ch = h - 6;
    roundedRect(cr, x, y, cw, ch, 12);
    setVertical(cr, y, y + ch, hex(0x4a4f80), hex(0x353a66));
    cairo_fill_preserve(cr);
    setRgb(cr, hex(0x8f97d0), 0.8);
    cairo_set_line_width(cr, 2);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // a padlock
    double cx = w / 2.0, cy = 44;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 6, 10, M_PI, 2 * M_PI);
    setRgb(cr, hex(0x8f97d0));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, cx - 15, cy - 6, 30, 24, 5);
    fillInk(cr, hex(0x9aa2dc), 1.6);
    ellipse(cr, cx, cy + 4, 3, 3.5);
    setRgb(cr, kInk);
    cairo_fill(cr);
    text(cr, "? ? ?", cx, y + ch - 14, {.size = 14, .fill = hex(0xaab1e6)});
}

// The cost label sits over the top-left corner, so that corner stays dark and plain.
void skillButton(cairo_t* cr, int w, int h, ButtonState s) {
    double off = s == ButtonState::Pressed ? 2 : 0;
    double x = 2, y = 2 + off, bw = w - 4, bh = h - 4 - off;
    Rgb rim = s == ButtonState::Hover ? hex(0xfff3a0) : (s == ButtonState::Pressed ? hex(0xd99a2b) : hex(0xf5c542));
    roundedRect(cr, x, y, bw, bh, 10);
    setVertical(cr, y, y + bh, hex(0x2e3470), hex(0x1c2050));
    cairo_fill_preserve(cr);
    setRgb(cr, hex(0x121533));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // the bright rim fades in only to the right of the label's corner, clear of
    // the cooldown cover's notch
    roundedRect(cr, x, y, bw, bh, 10);
    cairo_pattern_t* fade = cairo_pattern_create_linear(x + 34, 0, x + 50, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, rim.r, rim.g, rim.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, rim.r, rim.g, rim.b, 1);
    cairo_set_source(cr, fade);
    cairo_set_line_width(cr, s == ButtonState::Hover ? 3.5 : 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(fade);
    double cx = x + bw * 0.66, cy = y + bh * 0.42;
    glow(cr, cx, cy, s == ButtonState::Hover ? 26 : 20, hex(0xffe27a), s == ButtonState::Pressed ? 0.3 : 0.55);
    star(cr, cx, cy, 12, 5.5, 5, s == ButtonState::Pressed ? 0.3 : 0);
    fillInkVertical(cr, cy - 12, cy + 10, hex(0xfffbe0), hex(0xffc83d), 1.6);
    // the label under the star is the game's
}

// Lies over a skill button while it recharges and hides it whole (no star, rim
// or label shows through); only the cost label's corner is left uncovered.
void skillCoverShape(cairo_t* cr, int w, int h) {
    const double r = 8;
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 0);
    cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, 0, 26);
    cairo_curve_to(cr, 16, 26, 30, 18, 30, 0);
    cairo_close_path(cr);
}

void skillCover(cairo_t* cr, int w, int h) {
    skillCoverShape(cr, w, h);
    setVertical(cr, 0, h, hex(0x2b3058), hex(0x1a1d3a));
    cairo_fill(cr);
    // a muted rim just inside the edge, never the ready look's gold
    isolated(cr, [&] {
        skillCoverShape(cr, w, h);
        cairo_clip(cr);
        skillCoverShape(cr, w, h);
        setRgb(cr, hex(0x5a6296));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
    // hourglass
    double cx = w * 0.66, cy = h * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8, cy - 11);
    cairo_line_to(cr, cx + 8, cy - 11);
    cairo_line_to(cr, cx + 1.5, cy);
    cairo_line_to(cr, cx + 8, cy + 11);
    cairo_line_to(cr, cx - 8, cy + 11);
    cairo_line_to(cr, cx - 1.5, cy);
    cairo_close_path(cr);
    setRgb(cr, hex(0xb8c2f0), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 5, cy + 9);
    cairo_line_to(cr, cx + 5, cy + 9);
    cairo_line_to(cr, cx, cy + 3);
    cairo_close_path(cr);
    cairo_fill(cr);
    // the word under the hourglass is the game's
}

void speedButton(cairo_t* cr, int w, int h, bool fast) {
    Rgb c = fast ? hex(0xf08a35) : hex(0x3fb3a8);
    ButtonFace f = drawButtonBody(cr, w, h, c, ButtonState::Normal, 14);
    int arrows = fast ? 2 : 1;
    double ax = f.x + 16, ay = f.y + f.h / 2;
    for (int i = 0; i < arrows; ++i) {
        double x = ax + i * 9 - (arrows - 1) * 4;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 5, ay - 8);
        cairo_line_to(cr, x + 6, ay);
        cairo_line_to(cr, x - 5, ay + 8);
        cairo_close_path(cr);
        fillInk(cr, kWhite, 1.6);
    }
    text(cr, fast ? "x2" : "x1", f.x + f.w - 22, f.y + f.h / 2,
         {.size = 22, .fill = kWhite, .outline = kInk, .outlineWidth = 2.2, .shadow = true});
}

// Two upright bars, the sign for pause the world over.
void pauseButton(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, hex(0x7a6ad8), s, 14);
    const double cy = f.y + f.h / 2, barH = f.h * 0.5, barW = 8;
    for (double cx : {f.x + f.w / 2 - 8, f.x + f.w / 2 + 8}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - barW / 2, cy - barH / 2, barW, barH);
        fillInk(cr, kWhite, 1.6);
    }
}

// Gauges are cut from the left and drawn opaque, so they are plain bars
// with no rounded ends.
void gauge(cairo_t* cr, int w, int h, bool fill) {
    if (fill) {
        setVertical(cr, 0, h, hex(0x9cf08a), hex(0x2f9e4f));
        cairo_paint(cr);
        cairo_rectangle(cr, 0, 2, w, 2);
        setRgb(cr, kWhite, 0.45);
        cairo_fill(cr);
    } else {
        setVertical(cr, 0, h, hex(0x5a2438), hex(0x2c1024));
        cairo_paint(cr);
    }
    cairo_rectangle(cr, 0, 0, w, 1);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    setRgb(cr, kInk);
    cairo_fill(cr);
}

}  // namespace

void addPanel(Registry& reg) {
    reg.add(PANEL_BACK_IMAGE, [](cairo_t* cr, int w, int h) { panelBack(cr, w, h, true); });
    reg.add(PANEL_END_IMAGE, [](cairo_t* cr, int w, int h) { panelBack(cr, w, h, false); });
    for (const Ally& a : ALLIES) {
        for (ButtonState s : kButtonStates) {
            // the row lists the card's images as normal, pressed, hover
            const int image = s == ButtonState::Normal ? 0 : s == ButtonState::Pressed ? 1 : 2;
            reg.add(a.images.card[image], [&a, s](cairo_t* cr, int w, int h) { summonCard(cr, w, h, a, s); });
        }
    }
    reg.add("r/nochara.png", emptyCard);
    for (ButtonState s : kButtonStates) {
        reg.add("r/skillok" + std::string(stateSuffix(s)) + ".png",
                [s](cairo_t* cr, int w, int h) { skillButton(cr, w, h, s); });
    }
    reg.add("r/unskill.png", skillCover);
    reg.add("r/speed_x2.png", [](cairo_t* cr, int w, int h) { speedButton(cr, w, h, true); });
    reg.add("r/speed_x1.png", [](cairo_t* cr, int w, int h) { speedButton(cr, w, h, false); });
    for (ButtonState s : kButtonStates) {
        reg.add("r/pause" + std::string(stateSuffix(s)) + ".png",
                [s](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, s); });
    }
    reg.add("r/hp_gauge_back.png", [](cairo_t* cr, int w, int h) { gauge(cr, w, h, false); });
    reg.add("r/hp_gauge_current.png", [](cairo_t* cr, int w, int h) { gauge(cr, w, h, true); });
}

}  // namespace artgen
