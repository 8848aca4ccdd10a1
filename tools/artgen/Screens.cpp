// Full-screen pictures: the title page, the stage select, the candy page and
// the two result screens. Wherever the game writes text onto one of them, the
// picture is kept light and plain (the game's text there is dark).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Characters.h"
#include "Paper.h"
#include "Registry.h"
#include "assets/StagePreviewLayout.h"
#include "scenes/CandyRows.h"
#include "Scenery.h"
#include "Sprites.h"
#include "Widgets.h"

namespace artgen {

namespace {

// The font's advances are nearly fixed-width, which leaves gaps around
// narrow letters; the logo sets each letter by its ink width instead.
void logoPath(cairo_t* cr, std::string_view word, double cx, double cy, double size) {
    double gap = size * 0.12, total = 0;
    std::vector<double> widths;
    for (char c : word) {
        double w = textWidth(cr, std::string(1, c), size);
        widths.push_back(w);
        total += w + gap;
    }
    total -= gap;
    double x = cx - total / 2;
    for (std::size_t i = 0; i < word.size(); ++i) {
        textPath(cr, std::string(1, word[i]), x, cy, size, Align::Left);
        x += widths[i] + gap;
    }
}

// The game's name in big rounded letters with a candy-coloured fill.
void logo(cairo_t* cr, double cx, double cy, double size) {
    cairo_new_path(cr);
    logoPath(cr, "Quenmire", cx + 5, cy + 8, size);
    setRgb(cr, kInk, 0.3);
    cairo_set_line_width(cr, size * 0.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    logoPath(cr, "Quenmire", cx, cy, size);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, size * 0.17);
    cairo_stroke_preserve(cr);
    setRgb(cr, kWhite);
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size * 0.5, 0, cy + size * 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.62, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.78, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.75, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // a shine across the upper half of the letters
    cairo_save(cr);
    logoPath(cr, "Quenmire", cx, cy, size);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - size * 3, cy - size * 0.6, size * 6, size * 0.35);
    setRgb(cr, kWhite, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

void title(cairo_t* cr, int w, int h) {
    Rng rng(10);
    sky(cr, 470, hex(0x78b8ec), hex(0xb9e0fa), hex(0xf0f9ff));
    cairo_rectangle(cr, 0, 460, w, h - 460);
    setRgb(cr, hex(0xf0f9ff));
    cairo_fill(cr);
    glow(cr, w / 2.0, 200, 420, kWhite, 0.6);
    for (int i = 0; i < 5; ++i) cloud(cr, 80 + i * 220 + rng.uniform(-30, 30), rng.uniform(300, 380), 70, kWhite, 0.9);
    hills(cr, w, 500, 22, 700, 0.8, hex(0xdcecfb), hex(0xd2e4f7), h);
    for (int i = 0; i < 14; ++i)
        pineTree(cr, i * 78 + rng.uniform(-20, 20), 500 + rng.uniform(-6, 6), rng.uniform(60, 90), hex(0x4f9a8f), true);
    hills(cr, w, 590, 16, 520, 2.2, hex(0xf6faff), hex(0xe2ecf9), h);
    // the snow hut on the left, fuzzballs bouncing in from the right
    isolated(cr, [&] {
        cairo_translate(cr, 20, 460);
        cairo_scale(cr, 1.5, 1.5);
        drawSnowHut(cr, 128, 128);
    });
    const double fx[] = {760, 835, 905, 975, 870};
    const double fy[] = {660, 640, 668, 630, 600};
    const double fr[] = {30, 24, 32, 22, 18};
    for (int i = 0; i < 5; ++i) drawFuzzballKind(cr, fx[i], fy[i], fr[i], i, i % 3);
    // the allies in a row, marching toward the fuzzballs: six or fewer 72 apart,
    // more closer together in the same room
    const double march = ALLY_COUNT > 6 ? 360.0 / (ALLY_COUNT - 1) : 72;
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const Ally& a = ALLIES[i];
        isolated(cr, [&] {
            cairo_translate(cr, 260 + i * march, 626 + (i % 2) * 14);
            cairo_scale(cr, 1.1, 1.1);
            drawChibi(cr, allyInfo(a).look, walkPose(i, 4));
        });
    }
    snowfall(cr, w, 0, h, 90, rng, 0.8);
    logo(cr, w / 2.0, 170, 130);
    // the tagline under the logo and the plate's words are the game's, in the player's language
    // above the strip where the game lists its keys (y 738 on)
    roundedRect(cr, w / 2.0 - 150, 690, 300, 40, 20);
    fillInk(cr, kWhite, 2.5, hex(0x7fa8d8), 0.85);
}

void menu(cairo_t* cr, int w, int h) {
    Rng rng(11);
    polkaSky(cr, w, h, hex(0xcfe9ff), hex(0xf4faff), kWhite);
    hills(cr, w, 735, 14, 500, 0.5, hex(0xe6f2ff), hex(0xdbeaf9), h);
    // title strip under the difficulty tag
    // the heading is the game's, in the player's language
    // a soft tray behind the stage buttons and their marks
    softTray(cr, 18, 185, 376, 562, hex(0xa9c9ee));
    // candy counter: the count is written at (680, 36) in dark red
    paperPanel(cr, 600, 22, 232, 84);
    candy(cr, 645, 64, 22, hex(0xff6fa5), -0.35);
    // The stage preview's well, right of the stage tray, on a mat like the
    // tray's, and the story card under it: both inside the screen.
    const ScreenBox well = PREVIEW_WELL, card = STORY_CARD;
    roundedRect(cr, well.left - 12, well.top - 12, well.right - well.left + 24, well.bottom - well.top + 24, 24);
    setRgb(cr, kWhite, 0.55);
    cairo_fill_preserve(cr);
    setRgb(cr, hex(0xa9c9ee));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, well.left, well.top, well.right - well.left, well.bottom - well.top, 6);
    setRgb(cr, hex(0xe3eefa));
    cairo_fill(cr);
    roundedRect(cr, well.left - 1.5, well.top - 1.5, well.right - well.left + 3, well.bottom - well.top + 3, 7);
    setRgb(cr, hex(0x7fa3d0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the story card, plain for the dark text written on it
    paperPanel(cr, card.left, card.top, card.right - card.left, card.bottom - card.top);
    sparkle(cr, card.right - 14, card.top + 12, 12, hex(0xffd84a));
    for (int i = 0; i < 4 && i + 1 < ALLY_COUNT; ++i) {
        isolated(cr, [&] {
            const Ally& a = ALLIES[i + 1];
            cairo_translate(cr, 480 + i * 54, 737);
            cairo_scale(cr, 0.5, 0.5);
            drawChibi(cr, allyInfo(a).look, walkPose(i, 4));
        });
    }
    drawFuzzballKind(cr, 880, 752, 18, 1, 0);
    drawFuzzballKind(cr, 930, 756, 14, 3, 1);
    drawFuzzballKind(cr, 970, 750, 20, 0, 2);
    snowfall(cr, w, 0, h, 40, rng, 0.9);
}

constexpr double kCandyPanelBottom = 762;

void menuCandy(cairo_t* cr, int w, int h) {
    Rng rng(12);
    polkaSky(cr, w, h, hex(0xffe0ec), hex(0xfff6f0), kWhite);
    for (int i = 0; i < 9; ++i) {
        candy(cr, rng.uniform(420, 860), rng.uniform(30, 150), rng.uniform(10, 18),
              i % 2 ? hex(0xffd84a) : hex(0x8fd3ff), rng.uniform(-1, 1));
    }
    // the heading at the top left is the game's, in the player's language
    // left: the candy count and one row per ally; right: difficulty. Both end
    // above the screen's bottom edge, so the last row reads as the last.
    paperPanel(cr, 14, 188, 486, kCandyPanelBottom - 188, 0.92, 3);
    paperPanel(cr, 530, 188, 480, kCandyPanelBottom - 188, 0.92, 3);
    for (int d = 0; d < 4; ++d) {
        const double top = 272 + d * 125;
        roundedRect(cr, 545, top, 450, std::min(116.0, kCandyPanelBottom - 10 - top), 16);
        setRgb(cr, difficultyColour(d), 0.1);
        cairo_fill(cr);
    }
}

// Behind an ally's row on the candy page, tinted with its colour, every other
// row lighter: the page places one per row (scenes/CandyRows.h).
void candyRow(cairo_t* cr, int w, int h, const Ally& a, int index) {
    // the lowest row of a page ends with the page's panel
    const double bottomRow =
        static_cast<double>(kCandyPanelBottom - 6 - (CANDY_ROWS_TOP + CANDY_ROW_STEP * (CANDY_ROWS_PER_PAGE - 1)));
    const bool last = index % CANDY_ROWS_PER_PAGE == CANDY_ROWS_PER_PAGE - 1;
    roundedRect(cr, 0, 0, w, last ? std::min<double>(h, bottomRow) : h, 14);
    setRgb(cr, allyInfo(a).look.outfit, index % 2 ? 0.10 : 0.16);
    cairo_fill(cr);
}

void confettiRain(cairo_t* cr, int w, double y0, double y1, Rng& rng, int count) {
    const Rgb colours[] = {hex(0xff7aa8), hex(0xffd84a), hex(0x6fd6ff), hex(0x8be07e), hex(0xc4a3ff)};
    for (int i = 0; i < count; ++i) {
        isolated(cr, [&] {
            cairo_translate(cr, rng.uniform(0, w), rng.uniform(y0, y1));
            cairo_rotate(cr, rng.uniform(0, M_PI));
            roundedRect(cr, -6, -3, 12, 6, 2);
            setRgb(cr, colours[rng.below(5)], 0.9);
            cairo_fill(cr);
        });
    }
}

void clearScreen(cairo_t* cr, int w, int h) {
    Rng rng(13);
    sky(cr, h, hex(0x8fd0ff), hex(0xd6efff), hex(0xfff5e0));
    isolated(cr, [&] {
        cairo_translate(cr, w / 2.0, 130);
        for (int i = 0; i < 24; i += 2) {
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, 900, i * M_PI / 12, (i + 1) * M_PI / 12);
            cairo_close_path(cr);
        }
        setRgb(cr, kWhite, 0.25);
        cairo_fill(cr);
    });
    hills(cr, w, 690, 16, 500, 1.0, hex(0xf4f9ff), hex(0xe4eefb), h);
    confettiRain(cr, w, 0, 260, rng, 60);
    confettiRain(cr, w, 620, h, rng, 20);
    // the title between the stars is the game's
    for (int i = 0; i < 2; ++i) {
        double x = w / 2.0 + (i == 0 ? -290 : 290);
        star(cr, x, 118, 34, 15, 5, 0.2);
        fillInkVertical(cr, 84, 150, hex(0xfff6a8), hex(0xf5b82e), 4);
    }
    // the card behind the candy line (y 320) and the portraits and levels (y 460..570)
    paperPanel(cr, 40, 290, 944, 300);
    cairo_move_to(cr, 80, 400);
    cairo_line_to(cr, 944, 400);
    setRgb(cr, kPaperRim);
    cairo_set_line_width(cr, 2.5);
    const double dash[] = {2, 9};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // the label on the dashed line (all six friends stand here, recruited or not) is the game's
    isolated(cr, [&] {
        cairo_translate(cr, 40, 632);
        cairo_scale(cr, 0.9, 0.9);
        drawSnowHut(cr, 128, 128);
    });
    drawFuzzballKind(cr, 560, 730, 20, 2, 1);
    drawFuzzballKind(cr, 610, 742, 16, 4, 2);
}

void gameOver(cairo_t* cr, int w, int h) {
    Rng rng(14);
    sky(cr, h, hex(0xc9b8e8), hex(0xf1dcef), hex(0xfff0ee));
    stars(cr, w, 220, 40, rng, 0.8);
    hills(cr, w, 680, 18, 560, 2.0, hex(0xe9e2f6), hex(0xdcd3ee), h);
    // the title is the game's
    // the card behind the two lines at (40, 300) and (40, 350)
    paperPanel(cr, 20, 276, 720, 130);
    // a melted hut: a puddle with a little flag
    ellipse(cr, 190, 690, 120, 26);
    fillInkVertical(cr, 664, 716, hex(0xe6f4ff), hex(0xa9cdf0), 3);
    ellipse(cr, 160, 684, 40, 8);
    setRgb(cr, kWhite, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, 230, 690);
    cairo_line_to(cr, 246, 640);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 246, 640);
    cairo_line_to(cr, 270, 652);
    cairo_line_to(cr, 242, 660);
    cairo_close_path(cr);
    fillInk(cr, hex(0xff6b8a), 2);
    // the allies, downcast, beside what is left of their hut, in the same room however many
    const double huddle = ALLY_COUNT > 6 ? 310.0 / (ALLY_COUNT - 1) : 62;
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const Ally& a = ALLIES[i];
        isolated(cr, [&] {
            cairo_translate(cr, 340 + i * huddle, 676 + (i % 2) * 10);
            cairo_scale(cr, 0.9, 0.9);
            Pose p;
            p.face = Face::Sad;
            drawChibi(cr, allyInfo(a).look, p);
        });
    }
    // fuzzballs bouncing off with the win
    for (int i = 0; i < 3; ++i) drawFuzzballKind(cr, 760 + i * 50, 600 - (i % 2) * 24, 20, (i + 1) % 5, i % 3);
}

}  // namespace

void addScreens(Registry& reg) {
    reg.add("r/title.png", title);
    reg.add("r/menu.png", menu);
    reg.add("r/menu_candy.png", menuCandy);
    for (int i = 0; i < ALLY_COUNT; ++i)
        reg.add(ALLIES[i].images.candyRow, [i](cairo_t* cr, int w, int h) { candyRow(cr, w, h, ALLIES[i], i); });
    reg.add("r/clear.png", clearScreen);
    reg.add("r/gameover.png", gameOver);
}

}  // namespace artgen
