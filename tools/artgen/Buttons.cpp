// Menu buttons and labels: stage buttons, difficulty buttons and labels,
// cleared marks, the candy-page buttons.
#include <cmath>
#include <string>

#include "Registry.h"
#include "assets/ButtonTable.h"
#include "assets/StageTable.h"
#include "Scenery.h"
#include "Widgets.h"

namespace artgen {

namespace {

void stageButton(cairo_t* cr, int w, int h, int stage, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, stageColour(stage), s, 18);
    // a window onto the stage itself
    double tx = f.x + 9, ty = f.y + 8, tw = 78, th = f.h - 16;
    isolated(cr, [&] {
        roundedRect(cr, tx, ty, tw, th, 10);
        cairo_clip(cr);
        double sc = th / 430.0;
        cairo_translate(cr, tx - 420 * sc, ty - 130 * sc);
        cairo_scale(cr, sc, sc);
        drawStage(cr, stage);
    });
    roundedRect(cr, tx, ty, tw, th, 10);
    setRgb(cr, kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // right of the window the game writes the stage's number and name, in the player's language
}

// A player's stage: a plain plate, its name drawn over its right part by the
// game, with a small written page at the top left for a stage someone wrote
// (its record goes below that).
void playerStageButton(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, hex(0x7fb59a), s, 18);
    const double px = f.x + 14, py = f.y + 8;
    cairo_new_path(cr);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + 16, py);
    cairo_line_to(cr, px + 22, py + 6);
    cairo_line_to(cr, px + 22, py + 26);
    cairo_line_to(cr, px, py + 26);
    cairo_close_path(cr);
    fillInk(cr, hex(0xfdfaf0), 1.4);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, px + 4, py + 9 + 5 * i);
        cairo_line_to(cr, px + 18, py + 9 + 5 * i);
    }
    setRgb(cr, hex(0x7fb59a));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void difficultyButton(cairo_t* cr, int w, int h, int d, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, difficultyColour(d), s, 16);
    // the name left of the stars is the game's, in the player's language
    // one star per step of difficulty
    for (int i = 0; i <= d; ++i) {
        double x = f.x + f.w - 22 - i * 19, y = f.y + f.h / 2;
        star(cr, x, y, 8.5, 4, 5, 0);
        fillInk(cr, hex(0xfff27a), 1.6);
    }
}

void backButton(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, hex(0xef7b86), s, 14);
    double ax = f.x + 18, ay = f.y + f.h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, ax - 8, ay);
    cairo_line_to(cr, ax + 4, ay - 9);
    cairo_line_to(cr, ax + 4, ay + 9);
    cairo_close_path(cr);
    fillInk(cr, kWhite, 2);  // the label right of the arrow is the game's
}

void candyButton(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, hex(0xff79ad), s, 16);
    candy(cr, f.x + 26, f.y + f.h / 2, 14, hex(0xffd84a), -0.4);
    // the label between the candy and the arrow is the game's
    double ax = f.x + f.w - 14, ay = f.y + f.h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, ax + 5, ay);
    cairo_line_to(cr, ax - 5, ay - 8);
    cairo_line_to(cr, ax - 5, ay + 8);
    cairo_close_path(cr);
    fillInk(cr, kWhite, 1.8);
}

// The difficulty banner at the top-left of the stage select.
void difficultyTag(cairo_t* cr, int, int h, int d) {
    Rgb c = difficultyColour(d);
    double y0 = 14, y1 = h - 12;
    auto bannerPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -4, y0);
        cairo_line_to(cr, 292, y0);
        cairo_line_to(cr, 276, (y0 + y1) / 2);
        cairo_line_to(cr, 292, y1);
        cairo_line_to(cr, -4, y1);
        cairo_close_path(cr);
    };
    bannerPath();
    cairo_save(cr);
    cairo_translate(cr, 3, 4);
    setRgb(cr, kInk, 0.25);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    bannerPath();
    fillInkVertical(cr, y0, y1, lighten(c, 0.3), c, 2.6);
    cairo_move_to(cr, 0, y0 + 6);
    cairo_line_to(cr, 284, y0 + 6);
    cairo_move_to(cr, 0, y1 - 6);
    cairo_line_to(cr, 284, y1 - 6);
    setRgb(cr, kWhite, 0.6);
    cairo_set_line_width(cr, 2);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // the banner's words (DIFFICULTY, the difficulty's name) are the game's
    for (int i = 0; i <= d; ++i) {
        star(cr, 250 - i * 20, y0 + 15, 7.5, 3.5, 5, 0);
        fillInk(cr, hex(0xfff27a), 1.4);
    }
}

// Cleared: a bright medal round a dark disc in the difficulty's colour. Not yet: a
// faint outline round a pale one. The game writes the difficulty's mark on the disc
// (light on the dark one, dark on the pale one), in the player's language.
void clearMark(cairo_t* cr, int w, int h, int d, bool cleared) {
    Rgb c = difficultyColour(d);
    double cx = w / 2.0;
    if (cleared) {
        // ribbon tails
        for (int side = 0; side < 2; ++side) {
            double x = cx + (side == 0 ? -6 : 2);
            cairo_new_path(cr);
            cairo_move_to(cr, x, 22);
            cairo_line_to(cr, x + 4, 22);
            cairo_line_to(cr, x + 4, h - 2);
            cairo_line_to(cr, x + 2, h - 5);
            cairo_line_to(cr, x, h - 2);
            cairo_close_path(cr);
            fillInk(cr, darken(c, 0.15), 1.2);
        }
        star(cr, cx, 16, 14.5, 10.5, 8, 0);
        fillInkVertical(cr, 2, 30, hex(0xfff3a0), hex(0xf2b72c), 1.6);
        ellipse(cr, cx, 16, 10.5, 10.5);
        fillInk(cr, darken(c, 0.42), 1.2);
    } else {
        star(cr, cx, 16, 14.5, 10.5, 8, 0);
        setRgb(cr, kWhite, 0.55);
        cairo_fill_preserve(cr);
        setRgb(cr, hex(0x8a8aa8), 0.8);
        cairo_set_line_width(cr, 1.4);
        const double dash[] = {2.5, 2};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

}  // namespace

void addButtons(Registry& reg) {
    for (ButtonState s : kButtonStates) {
        std::string suf(stateSuffix(s));
        for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
            reg.add(stateImage(*buttonRow(stageRow(stage).button), s),
                    [stage, s](cairo_t* cr, int w, int h) { stageButton(cr, w, h, stage, s); });
        }
        for (int d = 0; d < 4; ++d) {
            reg.add("r/" + std::string(difficultyKey(d)) + suf + ".png",
                    [d, s](cairo_t* cr, int w, int h) { difficultyButton(cr, w, h, d, s); });
        }
        reg.add(stateImage(*buttonRow(btn::CUSTOM_STAGE), s),
                [s](cairo_t* cr, int w, int h) { playerStageButton(cr, w, h, s); });
        reg.add("r/back" + suf + ".png", [s](cairo_t* cr, int w, int h) { backButton(cr, w, h, s); });
        reg.add("r/proceed_to_candy" + suf + ".png", [s](cairo_t* cr, int w, int h) { candyButton(cr, w, h, s); });
    }
    for (int d = 0; d < 4; ++d) {
        std::string key(difficultyKey(d));
        reg.add("r/tex_" + key + ".png", [d](cairo_t* cr, int w, int h) { difficultyTag(cr, w, h, d); });
        reg.add("r/clear_" + key + ".png", [d](cairo_t* cr, int w, int h) { clearMark(cr, w, h, d, true); });
        reg.add("r/clear_" + key + "_before.png", [d](cairo_t* cr, int w, int h) { clearMark(cr, w, h, d, false); });
    }
    reg.add("r/candy_small.png",
            [](cairo_t* cr, int w, int h) { candy(cr, w / 2.0, h / 2.0, w * 0.3, hex(0xff6fa5), -0.35); });
}

}  // namespace artgen
