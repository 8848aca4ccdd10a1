// The achievements' badges, one per row of the achievement table: a scalloped
// medal in the row's colour with its emblem and two ribbon tails, and the same
// medal as a grey silhouette while it is still to win. Also the achievements
// page's backdrop, its way in from the stage select and the plate an
// achievement is announced on.
#include <cmath>
#include <string>

#include "Registry.h"
#include "Scenery.h"
#include "Widgets.h"
#include "assets/AchievementTable.h"

namespace artgen {

namespace {

// Four fixed greys stand in for everything the row's colour would decide, so two locked badges
// differ by their emblem and by nothing else.
constexpr Rgb kLockedRing = hex(0xa4a4b2), kLockedDisc = hex(0xd2d2da), kLockedMark = hex(0xb6b6c2),
              kLockedInk = hex(0x80808e);
constexpr Rgb kBadgeGold = hex(0xf0b43c);

// The colours that differ between a won badge and a locked one. badge() fills this in once at the
// top, so most of its later steps can draw both forms with the same calls.
struct BadgeLook {
    Rgb ring, disc, mark, ink;
};

// Leaves an outline on the context and paints nothing; the caller fills and inks it. The shape is
// centred on (cx, cy) and s is roughly its half-size, though corners can lie about 1.25 s out. The
// opening cairo_new_path drops whatever path was pending. There is no default case, so an emblem
// added to the enum without a case here yields an empty path and a blank medal.
void emblemPath(cairo_t* cr, BadgeEmblem e, double cx, double cy, double s) {
    cairo_new_path(cr);
    switch (e) {
    case BadgeEmblem::Crown:
        cairo_move_to(cr, cx - s, cy + s * 0.6);
        cairo_line_to(cr, cx - s, cy - s * 0.5);
        cairo_line_to(cr, cx - s * 0.5, cy);
        cairo_line_to(cr, cx, cy - s * 0.8);
        cairo_line_to(cr, cx + s * 0.5, cy);
        cairo_line_to(cr, cx + s, cy - s * 0.5);
        cairo_line_to(cr, cx + s, cy + s * 0.6);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Star:
        star(cr, cx, cy + s * 0.05, s * 1.05, s * 0.45, 5, 0);
        break;
    case BadgeEmblem::Shield:
        // Drawn clockwise from the top point. The last two curves are the first two mirrored in x
        // with their control points in reverse order, so a change to one side has to be repeated
        // on the other to keep the shield even.
        cairo_move_to(cr, cx, cy - s);
        cairo_curve_to(cr, cx + s * 0.5, cy - s * 0.75, cx + s * 0.8, cy - s * 0.8, cx + s * 0.9, cy - s * 0.75);
        cairo_curve_to(cr, cx + s * 0.9, cy + s * 0.2, cx + s * 0.5, cy + s * 0.7, cx, cy + s);
        cairo_curve_to(cr, cx - s * 0.5, cy + s * 0.7, cx - s * 0.9, cy + s * 0.2, cx - s * 0.9, cy - s * 0.75);
        cairo_curve_to(cr, cx - s * 0.8, cy - s * 0.8, cx - s * 0.5, cy - s * 0.75, cx, cy - s);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Heart:
        heart(cr, cx, cy + s * 0.05, s * 0.95);
        break;
    case BadgeEmblem::Flame:
        cairo_move_to(cr, cx, cy - s * 1.05);
        cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.4, cx + s * 0.95, cy - s * 0.1, cx + s * 0.7, cy + s * 0.55);
        cairo_curve_to(cr, cx + s * 0.5, cy + s * 1.0, cx - s * 0.5, cy + s * 1.0, cx - s * 0.7, cy + s * 0.55);
        cairo_curve_to(cr, cx - s * 0.9, cy + s * 0.05, cx - s * 0.4, cy - s * 0.2, cx - s * 0.3, cy - s * 0.55);
        cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.3, cx, cy - s * 0.6, cx, cy - s * 1.05);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Candy:
        // Three subpaths make the wrapped sweet. The inner corners of the two wrapper ends sit at
        // 0.5 s, just within the ellipse's 0.55 s half-width, so the ends touch the sweet instead
        // of floating beside it.
        ellipse(cr, cx, cy, s * 0.55, s * 0.45);
        cairo_move_to(cr, cx - s * 0.5, cy);
        cairo_line_to(cr, cx - s * 1.05, cy - s * 0.45);
        cairo_line_to(cr, cx - s * 1.05, cy + s * 0.45);
        cairo_close_path(cr);
        cairo_move_to(cr, cx + s * 0.5, cy);
        cairo_line_to(cr, cx + s * 1.05, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 1.05, cy + s * 0.45);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Bolt:
        cairo_move_to(cr, cx + s * 0.2, cy - s * 1.05);
        cairo_line_to(cr, cx - s * 0.65, cy + s * 0.15);
        cairo_line_to(cr, cx - s * 0.05, cy + s * 0.15);
        cairo_line_to(cr, cx - s * 0.25, cy + s * 1.05);
        cairo_line_to(cr, cx + s * 0.65, cy - s * 0.2);
        cairo_line_to(cr, cx + s * 0.05, cy - s * 0.2);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Leaf:
        cairo_move_to(cr, cx - s * 0.8, cy + s * 0.8);
        cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.3, cx - s * 0.1, cy - s * 0.9, cx + s * 0.85, cy - s * 0.85);
        cairo_curve_to(cr, cx + s * 0.9, cy + s * 0.1, cx + s * 0.3, cy + s * 0.9, cx - s * 0.8, cy + s * 0.8);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Clock:
        // Just the rim; the hands come from emblemDetail, after this shape has been filled.
        cairo_arc(cr, cx, cy, s * 0.9, 0, 2 * M_PI);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Wave:
        cairo_move_to(cr, cx - s, cy + s * 0.7);
        cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.4, cx - s * 0.1, cy - s * 1.0, cx + s * 0.5, cy - s * 0.6);
        cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.4, cx, cy + s * 0.1, cx + s * 0.4, cy + s * 0.2);
        cairo_curve_to(cr, cx + s * 0.7, cy + s * 0.25, cx + s * 0.9, cy + s * 0.1, cx + s, cy - s * 0.05);
        cairo_line_to(cr, cx + s, cy + s * 0.7);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Sun:
        star(cr, cx, cy, s * 1.05, s * 0.7, 12, 0);
        break;
    case BadgeEmblem::Gate:
        cairo_move_to(cr, cx - s * 0.8, cy + s * 0.9);
        cairo_line_to(cr, cx - s * 0.8, cy - s * 0.2);
        // With y pointing down, the arc from pi to 2 pi goes over the top. The inner arch has to
        // come back the same way, hence cairo_arc_negative: cairo_arc would go on from 2 pi to 3
        // pi and bulge downwards. The radii of 0.8 s and 0.4 s leave a wall 0.4 s thick.
        cairo_arc(cr, cx, cy - s * 0.2, s * 0.8, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + s * 0.8, cy + s * 0.9);
        cairo_line_to(cr, cx + s * 0.4, cy + s * 0.9);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.2);
        cairo_arc_negative(cr, cx, cy - s * 0.2, s * 0.4, 2 * M_PI, M_PI);
        cairo_line_to(cr, cx - s * 0.4, cy + s * 0.9);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Flag:
        // The pole runs from -0.75 s to -0.53 s, and the cloth starts and ends at -0.53 s, the
        // pole's right edge. Widening the pole means moving both ends of the cloth too.
        cairo_rectangle(cr, cx - s * 0.75, cy - s, s * 0.22, s * 2);
        cairo_move_to(cr, cx - s * 0.53, cy - s);
        cairo_curve_to(cr, cx, cy - s * 1.15, cx + s * 0.3, cy - s * 0.6, cx + s * 0.9, cy - s * 0.8);
        cairo_line_to(cr, cx + s * 0.9, cy + s * 0.05);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.25, cx, cy - s * 0.3, cx - s * 0.53, cy - s * 0.1);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Trio:
        // Three head-and-shoulders figures, the middle one raised by 0.2 s and the outer ones
        // lowered by 0.05 s. Each cairo_new_sub_path stops cairo_arc from drawing a line from the
        // previous shape to the new one; closing the half circle gives the shoulders their flat
        // base.
        for (int i = -1; i <= 1; ++i) {
            const double x = cx + i * s * 0.62, y = cy + (i == 0 ? -s * 0.2 : s * 0.05);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y - s * 0.3, s * 0.3, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y + s * 0.65, s * 0.42, M_PI, 2 * M_PI);
            cairo_close_path(cr);
        }
        break;
    case BadgeEmblem::Single:
        cairo_arc(cr, cx, cy - s * 0.35, s * 0.42, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + s * 0.95, s * 0.8, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Moon:
        // The outer arc passes the left side, and the inner one returns along a smaller circle
        // shifted right by 0.45 s. On the left their edges lie at 0.95 s and 0.30 s from the
        // centre, so the crescent is about 0.65 s thick there and opens to the right.
        cairo_arc(cr, cx, cy, s * 0.95, 0.35 * M_PI, 1.65 * M_PI);
        cairo_arc_negative(cr, cx + s * 0.45, cy - s * 0.1, s * 0.75, 1.45 * M_PI, 0.55 * M_PI);
        cairo_close_path(cr);
        break;
    case BadgeEmblem::Arrow:
        cairo_move_to(cr, cx, cy - s);
        cairo_line_to(cr, cx + s * 0.85, cy - s * 0.05);
        cairo_line_to(cr, cx + s * 0.35, cy - s * 0.05);
        cairo_line_to(cr, cx + s * 0.35, cy + s);
        cairo_line_to(cr, cx - s * 0.35, cy + s);
        cairo_line_to(cr, cx - s * 0.35, cy - s * 0.05);
        cairo_line_to(cr, cx - s * 0.85, cy - s * 0.05);
        cairo_close_path(cr);
        break;
    }
}

// The clock's hands, the candy's stripe: the marks an emblem's outline cannot carry.
void emblemDetail(cairo_t* cr, BadgeEmblem e, double cx, double cy, double s, Rgb ink) {
    // The clock is the one emblem with a detail; for the others this returns without touching the
    // context, so badge() can call it for any row.
    if (e != BadgeEmblem::Clock) return;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.6);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * 0.45, cy + s * 0.2);
    setRgb(cr, ink);
    cairo_set_line_width(cr, s * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// One tail with a swallow-tail end. The top edge stays at x while lean shifts the bottom, and the
// middle bottom point is pulled up by 0.45 w to cut the notch: a tail 20 wide is notched 9 deep.
void ribbon(cairo_t* cr, double x, double top, double w, double len, double lean, Rgb colour, Rgb ink) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, top);
    cairo_line_to(cr, x + w / 2, top);
    cairo_line_to(cr, x + w / 2 + lean, top + len);
    cairo_line_to(cr, x + lean, top + len - w * 0.45);
    cairo_line_to(cr, x - w / 2 + lean, top + len);
    cairo_close_path(cr);
    fillInk(cr, colour, 2.2, ink);
}

// Paints from back to front: tails, scalloped ring, disc, emblem, highlights. Sizes follow the
// shorter side; a 100 by 100 picture gives centre (50, 44) and r = 40, with the tails starting at
// y 56 and ending at y 96. The centre lies above the middle to leave room for them.
void badge(cairo_t* cr, int w, int h, const Achievement& row, bool locked) {
    const Rgb colour = hex(row.colour);
    const BadgeLook look = locked ? BadgeLook{kLockedRing, kLockedDisc, kLockedMark, kLockedInk}
                                  : BadgeLook{colour, lighten(colour, 0.72), kWhite, kInk};
    const double cx = w / 2.0, cy = h * 0.44, r = std::min(w, h) * 0.4;
    // the tails hang behind the medal
    ribbon(cr, cx - r * 0.42, cy + r * 0.3, r * 0.46, r * 1.0, -r * 0.18, darken(look.ring, 0.12), look.ink);
    // The second tail mirrors the first, its lean with the opposite sign so that the two spread
    // apart. Their tops begin inside the ring's radius, and the ring painted next covers them.
    ribbon(cr, cx + r * 0.42, cy + r * 0.3, r * 0.46, r * 1.0, r * 0.18, darken(look.ring, 0.12), look.ink);
    fluffyCircle(cr, cx, cy, r, r, 16, 0.06, 0);
    if (locked)
        fillInk(cr, look.ring, 2.6, look.ink);
    else
        fillInkVertical(cr, cy - r, cy + r, lighten(look.ring, 0.25), darken(look.ring, 0.1), 2.6, look.ink);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
    if (locked) {
        fillInk(cr, look.disc, 2.0, look.ink);
    } else {
        // The gradient's centre is moved up and left, on the same side as the shine added at the
        // end. The path is kept after the fill because the outline below is stroked along it.
        setRadial(cr, cx - r * 0.2, cy - r * 0.25, r * 0.9, lighten(look.disc, 0.5), look.disc);
        cairo_fill_preserve(cr);
        setRgb(cr, look.ink);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    // At 0.46 r the emblem fits the disc of 0.74 r: even a corner 1.25 s out is only about 0.58 r
    // from the centre.
    emblemPath(cr, row.emblem, cx, cy, r * 0.46);
    fillInk(cr, locked ? look.mark : kBadgeGold, 2.4, look.ink);
    // Has to follow the emblem's fill, which would otherwise paint over the clock's hands.
    emblemDetail(cr, row.emblem, cx, cy, r * 0.46, look.ink);
    if (!locked) {
        shine(cr, cx - r * 0.25, cy - r * 0.45, r * 0.4, r * 0.18, 0.5);
        sparkle(cr, cx + r * 0.78, cy - r * 0.72, r * 0.16, kWhite, 0.9);
    }
}

// The plate an achievement is announced on: a dark pill with a gold rim, the
// badge's place at its left.
void toastPlate(cairo_t* cr, int w, int h) {
    // A corner radius of half the plate's height makes the ends full half circles: for h = 64 the
    // plate is 58 high and the radius 29. The inset of 3 keeps the rim, stroked on the edge,
    // inside the picture.
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
    fillInkVertical(cr, 3, h - 3, hex(0x3a3f6a), hex(0x24284a), 3, kBadgeGold);
    roundedRect(cr, 9, 9, w - 18, h - 18, (h - 18) / 2.0);
    setRgb(cr, kWhite, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The achievements page: a warm dawn sky and a tray for the badges.
void achievementsPage(cairo_t* cr, int w, int h) {
    // The width follows w, but the heights are fixed: the tray runs from y 96 to y 676, so a
    // picture shorter than that would cut it off.
    polkaSky(cr, w, h, hex(0xf6e2c4), hex(0xfdf6ea), kWhite);
    hills(cr, w, 735, 14, 500, 0.5, hex(0xf3e6d0), hex(0xeedcc0), h);
    softTray(cr, 24, 96, w - 48, 580, hex(0xe3bf83));
}

void entryButton(cairo_t* cr, int w, int h, ButtonState s) {
    // The medal is placed from the returned face and not from w and h, so it stays on the face
    // wherever drawButtonBody puts it for the state.
    ButtonFace f = drawButtonBody(cr, w, h, hex(0xe8a83c), s, 14);
    const double cx = f.x + 26, cy = f.y + f.h / 2;
    // words are the game's (PictureWords.h); a small medal stands before them
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 2, 12, 0, 2 * M_PI);
    fillInk(cr, kBadgeGold, 1.8);
    star(cr, cx, cy - 2, 7, 3, 5, 0);
    fillInk(cr, kWhite, 1.2);
}

}  // namespace

void addBadges(Registry& reg) {
    for (const Achievement& row : ACHIEVEMENTS) {
        // Captures a reference to the table's own element, not to a copy made for the loop, so the
        // table has to live for as long as the registered painters may be called.
        reg.add(row.badge, [&row](cairo_t* cr, int w, int h) { badge(cr, w, h, row, false); });
        reg.add(row.badgeLocked, [&row](cairo_t* cr, int w, int h) { badge(cr, w, h, row, true); });
    }
    // The state is captured by value, since s is gone once the loop has moved on.
    for (ButtonState s : kButtonStates)
        reg.add("r/achievements" + std::string(stateSuffix(s)) + ".png",
                [s](cairo_t* cr, int w, int h) { entryButton(cr, w, h, s); });
    reg.add("r/achievement_toast.png", toastPlate);
    reg.add("r/achievements_page.png", achievementsPage);
}

}  // namespace artgen
