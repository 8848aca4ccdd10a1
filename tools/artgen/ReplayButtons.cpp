// The replays' buttons: the way in from the menu, the result pages' watch and
// statistics buttons, the playback's controls, the replays page's rows, and
// the paper the statistics are written on.
#include <string>

#include "Paper.h"
#include "Registry.h"
#include "Scenery.h"
#include "Widgets.h"

namespace artgen {

namespace {

constexpr Rgb kReplayTeal = hex(0x4fb6c8);
constexpr Rgb kStatsGold = hex(0xf0a23c);
constexpr Rgb kControlBlue = hex(0x6f86d8);

// A play triangle pointing right at (x, y).
void playMark(cairo_t* cr, double x, double y, double size) {
    cairo_new_path(cr);
    // At size 14 the back edge stands at x - 7 and the tip at x + 8.4, with the corners 8.4 above
    // and below y.
    cairo_move_to(cr, x - size * 0.5, y - size * 0.6);
    cairo_line_to(cr, x + size * 0.6, y);
    cairo_line_to(cr, x - size * 0.5, y + size * 0.6);
    cairo_close_path(cr);
    fillInk(cr, kWhite, 1.8);
}

void labelled(cairo_t* cr, int w, int h, ButtonState s, Rgb colour, std::string_view label, double size,
              bool withPlay) {
    ButtonFace f = drawButtonBody(cr, w, h, colour, s, 14);
    if (withPlay) playMark(cr, f.x + 24, f.y + f.h / 2, 14);
    // words are the game's (PictureWords.h); only the speeds' numbers are drawn here
    if (!label.empty()) buttonLabel(cr, f, label, size, withPlay ? 14 : 0);
}

void pauseButton(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, kControlBlue, s, 12);
    for (int i = 0; i < 2; ++i) {
        // The left bar spans 11 to 3 pixels left of the face's centre and the right one 2 to 10
        // pixels right of it, which leaves a gap of 5.
        roundedRect(cr, f.x + f.w / 2 - 11 + i * 13, f.y + f.h / 2 - 11, 8, 22, 2);
        fillInk(cr, kWhite, 1.6);
    }
}

// A replay's delete button: a cross on red, no words.
void deleteButton(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, hex(0xe0606a), s, 12);
    const double cx = f.x + f.w / 2, cy = f.y + f.h / 2, r = std::min(f.w, f.h) * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setRgb(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void arrowButton(cairo_t* cr, int w, int h, ButtonState s, bool right) {
    ButtonFace f = drawButtonBody(cr, w, h, kControlBlue, s, 12);
    // d mirrors the triangle: pointing right, the tip is at cx + 10 and the back at cx - 7;
    // pointing left, they are at cx - 10 and cx + 7.
    const double cx = f.x + f.w / 2, cy = f.y + f.h / 2, d = right ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 10 * d, cy);
    cairo_line_to(cr, cx - 7 * d, cy - 12);
    cairo_line_to(cr, cx - 7 * d, cy + 12);
    cairo_close_path(cr);
    fillInk(cr, kWhite, 1.8);
}

// A row of the replays page: a light plate the game writes the replay's line on.
void rowPlate(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawPaperPlate(cr, w, h, s, hex(0xe6f7fa), hex(0xcdeef4));
    // The tab takes pixels 6 to 36 of the face and must be painted before the white mark that sits
    // on it.
    roundedRect(cr, f.x + 6, f.y + 6, 30, f.h - 12, 7);
    fillInk(cr, kReplayTeal, 1.6);
    playMark(cr, f.x + 22, f.y + f.h / 2, 11);
}

// The replays page: a pale teal sky, its title and a tray for the rows.
void replaysPage(cairo_t* cr, int w, int h) {
    polkaSky(cr, w, h, hex(0xc9eef3), hex(0xf3fbfc), kWhite);
    hills(cr, w, 735, 14, 500, 0.5, hex(0xe2f5f7), hex(0xd5eef1), h);
    softTray(cr, 100, 96, 890, 516, hex(0x8fcfd9));
}

}  // namespace

void addReplayButtons(Registry& reg) {
    for (ButtonState s : kButtonStates) {
        const std::string suf(stateSuffix(s));
        auto add = [&](const std::string& name, DrawFn fn) { reg.add("r/" + name + suf + ".png", std::move(fn)); };
        add("replays", [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kReplayTeal, "", 22, true); });
        add("watch_replay",
            [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kReplayTeal, "", 20, true); });
        add("show_stats",
            [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kStatsGold, "", 22, false); });
        add("play_x1", [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kControlBlue, "x1", 22, false); });
        add("play_x2", [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kControlBlue, "x2", 22, false); });
        add("play_x4", [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kControlBlue, "x4", 22, false); });
        add("play_pause", [s](cairo_t* cr, int w, int h) { pauseButton(cr, w, h, s); });
        add("replays_prev", [s](cairo_t* cr, int w, int h) { arrowButton(cr, w, h, s, false); });
        add("replays_next", [s](cairo_t* cr, int w, int h) { arrowButton(cr, w, h, s, true); });
        add("replay_start", [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kReplayTeal, "", 24, true); });
        add("replay_row", [s](cairo_t* cr, int w, int h) { rowPlate(cr, w, h, s); });
        add("replay_keep", [s](cairo_t* cr, int w, int h) { labelled(cr, w, h, s, kStatsGold, "", 20, false); });
        add("replay_delete", [s](cairo_t* cr, int w, int h) { deleteButton(cr, w, h, s); });
    }
    reg.add("r/replays_page.png", replaysPage);
    reg.add("r/stats_panel.png", [](cairo_t* cr, int w, int h) { paperPanel(cr, 6, 6, w - 14, h - 14, 1.0); });
}

}  // namespace artgen
