/*
 * Draws the allies' figures as layers of cairo shapes, in units where the head has a radius of 20
 * and y points down. A Look says what an ally wears and holds and a Pose how it stands; drawChibi
 * turns the pose into a Frame and calls the part painters from back to front, each later part
 * hiding the joints of the earlier ones. allyInfo finds the look for a row of the ally table,
 * walkPose makes the pose for a step of the walk, and drawPortrait fits a figure into a framed
 * box. The parts share the cairo context, and colours, line widths and caps set by one stay in
 * force for the next unless saved and restored.
 */
#include "Characters.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Hair cap and head gear take their radii from this, but the fringe, eyes and mouth use fixed
// offsets from the head's centre. Changing it means adjusting those by hand as well.
constexpr double kHeadR = 20;
constexpr double kBlushAlpha = 0.45;
constexpr Rgb kBlush = hex(0xff8fa3);

// Where the moving upper part of the figure is. The pose's bob shifts head and body together,
// while feet and shadow do not read the frame and so stay on the ground.
struct Frame {
    double hx, hy;  // head centre
    // The body is 25 high from here. At rest this is 9 while the head reaches down to 12, so the
    // chin covers the neck edge.
    double by;      // body top
};

void inked(cairo_t* cr, Rgb fill, const Pose& p, double alpha = 1) { fillInk(cr, fill, p.ink, kInk, alpha); }

// Adds a path only. The restore undoes the transform but keeps the path, as cairo does not count
// the path in its saved state, so the caller's stroke has an even width and is not turned.
void rotatedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
}

// Grows from the stem at (x, y) along angle, a negative angle pointing up to the right. width is
// the distance of the control points and not of the edge: the curve reaches three quarters of it,
// so a width of 6 gives a leaf 9 across. Adds a path for the caller to fill.
void leaf(cairo_t* cr, double x, double y, double len, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.75, -width, len, 0);
    cairo_curve_to(cr, len * 0.75, width, len * 0.3, width, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// An upright ear's outline, mirrored about x = 0: from the base out through two
// control points to the tip on the axis.
struct EarCurve {
    // Callers fill this by position, so the order of the fields matters. {7, 4, 5, -4, 2, -12,
    // -13} is an ear 14 wide at its base, 4 below the origin, with its tip 13 above it.
    double baseX, baseY, c1x, c1y, c2x, c2y, tipY;
};

// The second curve is the first one mirrored, with its control points swapped because it runs back
// from the tip. Closing the path draws the straight base.
void earPath(cairo_t* cr, const EarCurve& e) {
    cairo_move_to(cr, -e.baseX, e.baseY);
    cairo_curve_to(cr, -e.c1x, e.c1y, -e.c2x, e.c2y, 0, e.tipY);
    cairo_curve_to(cr, e.c2x, e.c2y, e.c1x, e.c1y, e.baseX, e.baseY);
    cairo_close_path(cr);
}

// An ear standing at (x, y) leaning by `angle`, in `colour` with a pink inside.
void ear(cairo_t* cr, double x, double y, double angle, const EarCurve& outer, const EarCurve& inner, Rgb colour,
         Rgb inside, const Pose& p) {
    // Both outlines are drawn in the ear's own turned axes, so the inside leans with the ear. It
    // goes on second and without ink, leaving a border of the ear's colour. No new path is started
    // for it, so inked must leave none behind.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    earPath(cr, outer);
    inked(cr, colour, p);
    earPath(cr, inner);
    setRgb(cr, inside);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- pieces behind the body -------------------------------------------------

void drawBackHair(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // Just the hair that hangs behind the head, for the three styles with some; the fringe and the
    // spikes belong to drawHairCap. Sway moves the loose ends and leaves the roots still: at sway
    // 1 the ponytail's end goes from 28 to 31 behind the head's centre.
    Rgb hair = L.hair;
    switch (L.hairStyle) {
    case Hair::Long:
        cairo_new_path(cr);
        cairo_move_to(cr, f.hx - 18, f.hy - 4);
        cairo_curve_to(cr, f.hx - 26, f.hy + 14, f.hx - 24 - p.sway * 2, f.hy + 34, f.hx - 14 - p.sway * 2, f.hy + 38);
        cairo_curve_to(cr, f.hx - 6, f.hy + 36, f.hx + 2, f.hy + 30, f.hx + 6, f.hy + 14);
        cairo_line_to(cr, f.hx + 6, f.hy - 6);
        cairo_close_path(cr);
        fillInkVertical(cr, f.hy, f.hy + 38, hair, darken(hair, 0.12), p.ink);
        break;
    case Hair::Twintails:
        // Both tails get the same sway on top of their own tilt, so they swing to the same side
        // together instead of mirroring each other.
        for (int side = 0; side < 2; ++side) {
            double sx = side == 0 ? f.hx - 19 : f.hx + 15;
            double tilt = (side == 0 ? 0.35 : -0.15) + p.sway * 0.08;
            rotatedEllipse(cr, sx, f.hy + 12, 6.5, 15, tilt);
            fillInkVertical(cr, f.hy, f.hy + 28, hair, darken(hair, 0.12), p.ink);
        }
        break;
    case Hair::Ponytail:
        cairo_new_path(cr);
        cairo_move_to(cr, f.hx - 14, f.hy - 12);
        cairo_curve_to(cr, f.hx - 32, f.hy - 14, f.hx - 34 - p.sway * 3, f.hy + 6, f.hx - 28 - p.sway * 3, f.hy + 16);
        cairo_curve_to(cr, f.hx - 24, f.hy + 6, f.hx - 20, f.hy - 2, f.hx - 12, f.hy - 4);
        cairo_close_path(cr);
        inked(cr, hair, p);
        break;
    default:
        break;
    }
}

void drawBackItem(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // Whatever is worn on the back is painted first, so that hair, arms and body cover where it is
    // attached.
    switch (L.back) {
    case Back::Cape: {
        Rgb c = L.accent;
        cairo_new_path(cr);
        cairo_move_to(cr, -8, f.by + 1);
        // The top edge is fixed at the shoulders and the sway drags the hem: its rear corner lies
        // at x -31 for sway 1 and at -23 for sway -1.
        cairo_curve_to(cr, -16, f.by + 8, -24 - p.sway * 3, f.by + 20, -27 - p.sway * 4, f.by + 28);
        cairo_curve_to(cr, -18, f.by + 31, -6, f.by + 30, 4, f.by + 26);
        cairo_line_to(cr, 6, f.by + 2);
        cairo_close_path(cr);
        fillInkVertical(cr, f.by, f.by + 30, c, darken(c, 0.2), p.ink);
        break;
    }
    case Back::AngelWings:
        for (int side = 0; side < 2; ++side) {
            double dir = side == 0 ? -1 : 1;
            // The wing roots sit at x -10 and -2, around a point behind the body's middle, because
            // the figure is turned to the right. dir mirrors the x offsets and the turn alike, so
            // the two wings rise and dip together.
            double wx = dir * 4 - 6;
            cairo_save(cr);
            cairo_translate(cr, wx, f.by + 4);
            cairo_rotate(cr, dir * (0.15 + p.sway * 0.1));
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, dir * 14, -26, dir * 36, -30, dir * 44, -20);
            cairo_curve_to(cr, dir * 38, -14, dir * 40, -10, dir * 36, -4);
            cairo_curve_to(cr, dir * 30, 0, dir * 32, 4, dir * 26, 8);
            cairo_curve_to(cr, dir * 18, 12, dir * 12, 10, 0, 6);
            cairo_close_path(cr);
            Rgb wing = side == 0 ? hex(0xeef2ff) : hex(0xffffff);
            inked(cr, wing, p);
            setRgb(cr, hex(0xc9d4f2));
            cairo_set_line_width(cr, p.ink * 0.7);
            // Three feather lines, longer and higher with each step: the first runs from 6 to 20
            // out from the root, the third from 18 to 36.
            for (int k = 1; k <= 3; ++k) {
                cairo_move_to(cr, dir * 6 * k, -2 - k * 2);
                cairo_line_to(cr, dir * (12 + 8 * k), -4 - k * 3);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
        break;
    case Back::FairyWings:
        // two pairs of see-through wings, raised behind the shoulders
        for (int k = 0; k < 2; ++k) {
            // Each wing is built along the positive x axis and then turned by pi + a, which points
            // it backwards, and upwards when a is positive. The sway makes them beat: the upper
            // wing's a goes from 0.35 to 1.15 and the lower one's from -0.35 to 0.45.
            double a = (k == 0 ? 0.75 : 0.05) + p.sway * 0.4;
            double len = k == 0 ? 44 : 32;
            cairo_save(cr);
            cairo_translate(cr, -8, f.by + 1);
            cairo_rotate(cr, M_PI + a);
            ellipse(cr, len * 0.55, 0, len * 0.58, len * 0.3);
            setRadial(cr, len * 0.2, 0, len, kWhite, L.accent, 0.9, 0.75);
            cairo_fill_preserve(cr);
            setRgb(cr, darken(L.accent, 0.5), 0.9);
            cairo_set_line_width(cr, p.ink);
            cairo_stroke(cr);
            ellipse(cr, len * 0.62, -len * 0.05, len * 0.28, len * 0.1);
            setRgb(cr, kWhite, 0.8);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        break;
    // The storm cloud has no part here, as it lies in front of the body; drawChibi paints it later
    // through drawStormCloud.
    case Back::StormCloud:
    case Back::None:
        break;
    }
}

// ---- body ---------------------------------------------------------------------

void drawFeet(cairo_t* cr, const Look& L, const Pose& p, bool front) {
    // Called twice by drawChibi, with the body in between, so one foot is behind the hem and the
    // other before it. At step 1 the feet stand at x 10 and -10 with the back one lifted by 2; at
    // step -1 they meet at x 0 with the front one lifted.
    Rgb boot = darken(L.outfit, 0.45);
    double x = front ? 5 + p.step * 5 : -5 - p.step * 5;
    double lift = front ? std::max(0.0, -p.step) * 2 : std::max(0.0, p.step) * 2;
    ellipse(cr, x, 40 - lift, 6.5, 4.5);
    inked(cr, front ? boot : darken(boot, 0.15), p);
}

void drawBody(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // A bell shape, 18 wide at the neck and 34 near the hem. The widths are mirrored about x = 0,
    // not about the head, whose centre lies 2 further forward.
    double t = f.by, b = f.by + 25;
    cairo_new_path(cr);
    cairo_move_to(cr, -9, t);
    cairo_curve_to(cr, -12, t + 8, -17, b - 7, -17, b - 2);
    cairo_curve_to(cr, -17, b + 2, 17, b + 2, 17, b - 2);
    cairo_curve_to(cr, 17, b - 7, 12, t + 8, 9, t);
    cairo_close_path(cr);
    fillInkVertical(cr, t, b, lighten(L.outfit, 0.22), L.outfit, p.ink);
    // hem trim
    cairo_save(cr);
    // The trim copies the bend of the bottom edge slightly higher and narrower (16.4 against 17),
    // so it stays within the body's outline.
    cairo_move_to(cr, -16.4, b - 3.5);
    cairo_curve_to(cr, -16, b - 0.5, 16, b - 0.5, 16.4, b - 3.5);
    setRgb(cr, L.accent);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // collar
    cairo_new_path(cr);
    cairo_move_to(cr, -8, t + 0.5);
    cairo_curve_to(cr, -4, t + 6, 4, t + 6, 8, t + 0.5);
    cairo_close_path(cr);
    inked(cr, lighten(L.accent, 0.35), p);
    // a little button
    ellipse(cr, 3, t + 12, 1.6, 1.6);
    setRgb(cr, lighten(L.accent, 0.2));
    cairo_fill(cr);
}

void drawBackArm(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // Drawn before the body, which covers all but about 2.5 units of it. It moves back by 2 as the
    // step goes to 1, while the front hand moves forward.
    ellipse(cr, -12 - p.step * 2, f.by + 12, 4.5, 5.5);
    inked(cr, darken(L.outfit, 0.12), p);
}

// ---- head ---------------------------------------------------------------------

void drawHead(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    cairo_new_path(cr);
    cairo_arc(cr, f.hx, f.hy, kHeadR, 0, 2 * M_PI);
    // The light centre is 6 forward and 4 up from the middle, which rounds the head towards the
    // side it faces.
    cairo_pattern_t* pat = cairo_pattern_create_radial(f.hx + 6, f.hy - 4, 2, f.hx, f.hy, kHeadR);
    Rgb s = L.skin, s2 = darken(L.skin, 0.06);
    cairo_pattern_add_color_stop_rgb(pat, 0, s.r, s.g, s.b);
    cairo_pattern_add_color_stop_rgb(pat, 1, s2.r, s2.g, s2.b);
    fillPatternInk(cr, pat, p.ink);
}

void drawHairCap(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    double hx = f.hx, hy = f.hy, R = kHeadR + 1.5;
    cairo_new_path(cr);
    // The angle where the cap ends at the back of the head, a little below its centre: with R =
    // 21.5 it is about 157 degrees, the point (-19.8, 8.3) from the centre. The arc runs from
    // there over the crown to the front; the fringe then works its way back and its last curve
    // ends on this same point, so the outline closes without a step.
    double a0 = std::atan2(9.0, -R);
    cairo_arc(cr, hx, hy, R, a0, 2 * M_PI - 0.12);
    // bangs: scallops pointing down across the forehead, front to back
    cairo_curve_to(cr, hx + 18, hy - 1, hx + 16, hy + 2, hx + 15, hy + 3);
    cairo_curve_to(cr, hx + 12, hy - 3, hx + 9, hy - 4, hx + 7, hy - 3);
    // The hair is painted after the face, so this lock, ending at (hx + 4, hy + 5), falls across
    // the rear eye, which is centred at (hx + 3, hy + 5).
    cairo_curve_to(cr, hx + 6, hy + 1, hx + 5, hy + 3, hx + 4, hy + 5);
    cairo_curve_to(cr, hx + 1, hy - 2, hx - 2, hy - 4, hx - 5, hy - 3);
    cairo_curve_to(cr, hx - 6, hy, hx - 7, hy + 2, hx - 8, hy + 4);
    cairo_curve_to(cr, hx - 9, hy + 8, hx - 11, hy + 11, hx - 12, hy + 14);
    cairo_curve_to(cr, hx - 15, hy + 12, hx - 18, hy + 11, hx + R * std::cos(a0), hy + R * std::sin(a0));
    cairo_close_path(cr);
    fillInkVertical(cr, hy - R, hy + 10, lighten(L.hair, 0.12), L.hair, p.ink);
    // a soft shine band on the hair
    cairo_save(cr);
    cairo_new_path(cr);
    // The arc covers the upper back of the cap, 6 inside its edge. The save and restore keep the
    // round line cap from reaching later strokes.
    cairo_arc(cr, hx - 1, hy - 2, R - 6, M_PI * 1.2, M_PI * 1.55);
    setRgb(cr, kWhite, 0.45);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (L.hairStyle == Hair::Spiky) {
        for (int i = 0; i < 3; ++i) {
            // Three spikes from the back of the head to just past the top, at about 216, 256 and
            // 295 degrees. Each has its feet on the cap's edge and its tip 8 beyond it, set
            // slightly back from the middle so that the hair sweeps backwards.
            double a = M_PI * (1.2 + i * 0.22);
            double x0 = hx + R * std::cos(a - 0.14), y0 = hy + R * std::sin(a - 0.14);
            double x1 = hx + (R + 8) * std::cos(a - 0.05), y1 = hy + (R + 8) * std::sin(a - 0.05);
            double x2 = hx + R * std::cos(a + 0.14), y2 = hy + R * std::sin(a + 0.14);
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_line_to(cr, x2, y2);
            cairo_close_path(cr);
            inked(cr, L.hair, p);
            // hide the seam where the spike meets the cap
            cairo_move_to(cr, x0 + (x2 - x0) * 0.1, y0 + (y2 - y0) * 0.1);
            cairo_line_to(cr, x2 - (x2 - x0) * 0.1, y2 - (y2 - y0) * 0.1);
            setRgb(cr, L.hair);
            cairo_set_line_width(cr, p.ink * 1.6);
            cairo_stroke(cr);
        }
    }
}

void drawEye(cairo_t* cr, const Look& L, const Pose& p, double x, double y, Face face) {
    // Sad and Joy replace the open eye with a single curve and return early; the remaining faces
    // share the open eye below. As y points down, the sad arc, from 0.15 pi to 0.85 pi, sags, and
    // the joyful one, from 1.1 pi to 1.9 pi, arches up.
    cairo_new_path(cr);
    if (face == Face::Sad) {
        cairo_arc(cr, x, y - 1.5, 3.2, M_PI * 0.15, M_PI * 0.85);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, p.ink * 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // a tear
        cairo_new_path(cr);
        cairo_move_to(cr, x + 1, y + 2);
        cairo_curve_to(cr, x + 3.5, y + 5.5, x + 3, y + 8, x + 1, y + 8);
        cairo_curve_to(cr, x - 1, y + 8, x - 1.5, y + 5.5, x + 1, y + 2);
        setRgb(cr, hex(0x7fc8ff));
        cairo_fill(cr);
        return;
    }
    if (face == Face::Joy) {
        cairo_arc(cr, x, y + 1.5, 3.2, M_PI * 1.1, M_PI * 1.9);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, p.ink * 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    // Smug narrows the eye by its height alone. Gradient and highlights are placed by ry, so they
    // move in with it: the large highlight is 1.68 above the centre of a full eye and 1.04 above
    // that of a narrowed one.
    double ry = face == Face::Smug ? 2.6 : 4.2;
    ellipse(cr, x, y, 2.9, ry);
    setVertical(cr, y - ry, y + ry, darken(L.eye, 0.45), L.eye);
    cairo_fill(cr);
    // The same ellipse again, because cairo_fill has used up the first one.
    ellipse(cr, x, y, 2.9, ry);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, p.ink * 0.6);
    cairo_stroke(cr);
    ellipse(cr, x - 0.7, y - ry * 0.4, 1.2, 1.4);
    setRgb(cr, kWhite);
    cairo_fill(cr);
    ellipse(cr, x + 0.9, y + ry * 0.45, 0.6, 0.6);
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // The figure looks to the right, so both eyes, the mouth and the cheeks are set forward of the
    // head's centre, and the cheek on the far side is narrower.
    double ex1 = f.hx + 3, ex2 = f.hx + 13, ey = f.hy + 5;
    drawEye(cr, L, p, ex1, ey, p.face);
    drawEye(cr, L, p, ex2, ey, p.face);
    // Set after the eyes, which leave their own values behind. The width and round cap serve the
    // brows and also the mouth curves further down, since a fill does not change them; the colour
    // does get replaced by the blush, so the mouth sets it again.
    setRgb(cr, kInk);
    cairo_set_line_width(cr, p.ink * 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The brows slope down towards the nose, and d sets how steeply: the inner ends lie 5.1 above
    // the eyes' centre when determined and 4.0 when angry, while the outer ends stay near 7.
    if (p.face == Face::Determined || p.face == Face::Angry) {
        double d = p.face == Face::Angry ? 2.5 : 1.4;
        cairo_move_to(cr, ex1 - 3, ey - 6.5 - d * 0.3);
        cairo_line_to(cr, ex1 + 3, ey - 6.5 + d);
        cairo_move_to(cr, ex2 + 3, ey - 6.5 - d * 0.3);
        cairo_line_to(cr, ex2 - 3, ey - 6.5 + d);
        cairo_stroke(cr);
    }
    ellipse(cr, f.hx - 2, f.hy + 11, 3.2, 1.9);
    ellipse(cr, f.hx + 17.5, f.hy + 11, 2.4, 1.9);
    setRgb(cr, kBlush, kBlushAlpha);
    cairo_fill(cr);
    double mx = f.hx + 8.5, my = f.hy + 12;
    // Joy is an open, filled mouth; Angry and Sad turn the corners down; any other face gets the
    // small smile.
    cairo_new_path(cr);
    if (p.face == Face::Joy) {
        cairo_move_to(cr, mx - 3, my - 0.5);
        cairo_curve_to(cr, mx - 2.5, my + 4.5, mx + 2.5, my + 4.5, mx + 3, my - 0.5);
        cairo_close_path(cr);
        fillInk(cr, hex(0xe0566e), p.ink * 0.7);
    } else if (p.face == Face::Angry || p.face == Face::Sad) {
        cairo_move_to(cr, mx - 2.2, my + 1.5);
        cairo_curve_to(cr, mx - 1, my - 0.5, mx + 1, my - 0.5, mx + 2.2, my + 1.5);
        setRgb(cr, kInk);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, mx - 2.2, my);
        cairo_curve_to(cr, mx - 1, my + 2.2, mx + 1, my + 2.2, mx + 2.2, my);
        setRgb(cr, kInk);
        cairo_stroke(cr);
    }
}

// ---- head gear ------------------------------------------------------------------

// Pieces that sit behind the head.
void drawGearBehind(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // drawGearFront draws the rest of these pieces. What is painted here is covered by the head
    // and hair, so just the part outside them remains in view.
    switch (L.gear) {
    case Gear::SunCrown: {
        // The rays run from radius 23 to 32, well clear of the head's 20, so the whole zigzag
        // stays visible; the sway turns the star a little.
        star(cr, f.hx - 1, f.hy - 2, kHeadR + 12, kHeadR + 3, 12, p.sway * 0.05);
        setRadial(cr, f.hx, f.hy, kHeadR + 12, lighten(L.gearColour, 0.5), L.gearColour);
        cairo_fill_preserve(cr);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, p.ink * 0.9);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        break;
    }
    case Gear::CatHood:
        // the hood's back half, so the head sits inside it
        cairo_new_path(cr);
        cairo_arc(cr, f.hx - 1, f.hy - 1, kHeadR + 4, 0, 2 * M_PI);
        inked(cr, darken(L.gearColour, 0.1), p);
        break;
    case Gear::BunnyEars: {
        double s = p.sway * 0.1;
        // The rear ear only. The front one is drawn in drawGearFront, over the hair, and leans
        // with the sway in the same direction.
        rotatedEllipse(cr, f.hx - 9, f.hy - 27, 5.5, 14, -0.45 + s);
        inked(cr, darken(L.gearColour, 0.08), p);
        break;
    }
    case Gear::Halo:
        break;
    default:
        break;
    }
}

void drawGearFront(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    // Runs after the hair cap, so these pieces lie on top of the hair. Within a case the later
    // shapes cover the joints of the earlier ones, so the order inside each case counts too.
    double hx = f.hx, hy = f.hy;
    switch (L.gear) {
    case Gear::CatHood: {
        // hood ring around the face opening, with a fur trim and pointed ears
        Rgb c = L.gearColour;
        // The ears come before the hood, which then hides their bases. They stand 10 to either
        // side of the hood's centre at hx - 1.
        for (int side = 0; side < 2; ++side) {
            double ex = hx + (side == 0 ? -11 : 9), ey = hy - 19;
            double tilt = side == 0 ? -0.35 : 0.3;
            ear(cr, ex, ey, tilt + p.sway * 0.04, {7, 4, 5, -4, 2, -12, -13}, {3.5, 2, 2, -4, 1, -8, -8.5}, c,
                hex(0xffc2d4), p);
        }
        cairo_new_path(cr);
        // Circle and ellipse are one path, and the even-odd rule leaves the ellipse open, so the
        // face shows through the hood. The opening is shifted forward and down to where the face
        // is. The rule stays set on the context, so it has to go back to winding, or later
        // overlapping shapes would get holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(cr, hx - 1, hy - 1, kHeadR + 4, 0, 2 * M_PI);
        ellipse(cr, hx + 4.5, hy + 4, 15.5, 15);
        fillInkVertical(cr, hy - 24, hy + 20, lighten(c, 0.2), c, p.ink);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        ellipse(cr, hx + 4.5, hy + 4, 15.5, 15);
        setRgb(cr, kWhite);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
        // snowflake pin
        cairo_save(cr);
        cairo_translate(cr, hx - 13, hy - 6);
        setRgb(cr, kWhite);
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Three lines through the centre make the six arms. The rotation adds up from one pass to
        // the next, and cairo fixes each point when it is added, so the earlier lines stay put and
        // one stroke draws them all.
        for (int i = 0; i < 3; ++i) {
            cairo_rotate(cr, M_PI / 3);
            cairo_move_to(cr, -4, 0);
            cairo_line_to(cr, 4, 0);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    }
    case Gear::Sprout: {
        double sx = hx + 2, sy = hy - kHeadR - 0.5;
        double s = p.sway * 2;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy + 2);
        cairo_curve_to(cr, sx, sy - 4, sx + s, sy - 7, sx + s, sy - 9);
        // An outlined line is made by stroking twice: first in ink and wider, then in colour on
        // the kept path. Here the ink line is p.ink wider, so half of p.ink shows on either side.
        // Several other pieces use the same method.
        setRgb(cr, kInk);
        cairo_set_line_width(cr, p.ink + 2.2);
        cairo_stroke_preserve(cr);
        setRgb(cr, hex(0x5aa85e));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // Both leaves start at the stem's end, sy - 9 and moved by the same s, so they stay
        // attached as it sways. The angles send one up to the right and the other up to the left.
        leaf(cr, sx + s, sy - 9, 15, 6, -0.5);
        inked(cr, L.gearColour, p);
        leaf(cr, sx + s, sy - 9, 13, 5.5, M_PI + 0.55);
        inked(cr, darken(L.gearColour, 0.08), p);
        // flower clip
        for (int i = 0; i < 5; ++i) {
            // Petals of radius 2.6 on a circle of 3.2 overlap their neighbours; the yellow dot
            // then covers the middle.
            double a = i * 2 * M_PI / 5;
            ellipse(cr, hx - 12 + 3.2 * std::cos(a), hy - 10 + 3.2 * std::sin(a), 2.6, 2.6);
            inked(cr, hex(0xffb3c8), p);
        }
        ellipse(cr, hx - 12, hy - 10, 1.8, 1.8);
        setRgb(cr, hex(0xffe27a));
        cairo_fill(cr);
        break;
    }
    case Gear::SunCrown: {
        cairo_new_path(cr);
        // The crown's foot lies at hy - 17, inside the hair cap's radius of 21.5, so it sits in
        // the hair and does not hover above it.
        double cx = hx - 1, cy = hy - kHeadR + 1;
        cairo_move_to(cr, cx - 9, cy + 2);
        cairo_line_to(cr, cx - 10, cy - 7);
        cairo_line_to(cr, cx - 5, cy - 2);
        cairo_line_to(cr, cx, cy - 10);
        cairo_line_to(cr, cx + 5, cy - 2);
        cairo_line_to(cr, cx + 10, cy - 7);
        cairo_line_to(cr, cx + 9, cy + 2);
        cairo_close_path(cr);
        fillInkVertical(cr, cy - 10, cy + 2, hex(0xfff3a0), hex(0xf5b82e), p.ink);
        ellipse(cr, cx, cy - 1.5, 1.8, 1.8);
        setRgb(cr, hex(0xff5a6e));
        cairo_fill(cr);
        break;
    }
    case Gear::BunnyEars: {
        double s = p.sway * 0.12;
        ear(cr, hx + 4, hy - 16, 0.12 + s, {4.5, 2, 7, -10, 6, -24, -27}, {2, 0, 3.5, -9, 3, -19, -22}, L.gearColour,
            hex(0xffb8cf), p);
        // headband
        cairo_new_path(cr);
        // Comes after the ear, so the band runs across its lower part and appears to hold it.
        cairo_arc(cr, hx, hy, kHeadR + 0.5, M_PI * 1.12, M_PI * 1.72);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 4.2 + p.ink);
        cairo_stroke_preserve(cr);
        setRgb(cr, L.accent);
        cairo_set_line_width(cr, 4.2);
        cairo_stroke(cr);
        break;
    }
    case Gear::WitchHat: {
        // The brim is painted after the cone and the band to cover the cone's flat foot. Sway
        // moves the drooping tip alone: s is added to the points around it and not to the ones by
        // the brim.
        double bx = hx - 1, by = hy - 13;
        double s = p.sway * 2;
        Rgb c = L.gearColour;
        // cone with a tip that droops backwards
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 14, by);
        cairo_curve_to(cr, bx - 10, by - 14, bx - 6, by - 24, bx - 6 + s, by - 30);
        cairo_curve_to(cr, bx - 10 + s, by - 33, bx - 16 + s, by - 31, bx - 20 + s, by - 27);
        cairo_curve_to(cr, bx - 12 + s, by - 27, bx - 2, by - 22, bx + 2, by - 26);
        cairo_curve_to(cr, bx + 6, by - 18, bx + 10, by - 8, bx + 14, by);
        cairo_close_path(cr);
        fillInkVertical(cr, by - 32, by, lighten(c, 0.15), c, p.ink);
        // band
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 13.5, by - 2);
        cairo_curve_to(cr, bx - 5, by - 5, bx + 5, by - 5, bx + 13.5, by - 2);
        cairo_line_to(cr, bx + 12, by - 6);
        cairo_curve_to(cr, bx + 4, by - 9, bx - 4, by - 9, bx - 12, by - 6);
        cairo_close_path(cr);
        inked(cr, L.accent, p);
        // brim
        rotatedEllipse(cr, bx, by + 1, 24, 5.5, -0.06);
        inked(cr, darken(c, 0.1), p);
        // emblem: a crescent, or a bolt for the storm witch
        if (L.back == Back::StormCloud) {
            cairo_new_path(cr);
            cairo_move_to(cr, bx + 1, by - 16);
            cairo_line_to(cr, bx - 3, by - 9);
            cairo_line_to(cr, bx, by - 9);
            cairo_line_to(cr, bx - 2, by - 3);
            cairo_line_to(cr, bx + 4, by - 11);
            cairo_line_to(cr, bx + 1, by - 11);
            cairo_close_path(cr);
            fillInk(cr, hex(0xffe14d), p.ink * 0.6);
        } else {
            cairo_new_path(cr);
            // The second circle, moved up and forward, bites into the first: even-odd leaves their
            // overlap unfilled. The rule has to be put back afterwards, as for the hood.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_arc(cr, bx, by - 13, 4.2, 0, 2 * M_PI);
            cairo_arc(cr, bx + 2, by - 14, 3.6, 0, 2 * M_PI);
            setRgb(cr, hex(0xffe27a));
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        break;
    }
    case Gear::Headband: {
        // knot at the back of the head with two tails streaming behind
        double kx = hx - 18, ky = hy - 9;
        // The two tails take the sway with opposite signs, 3 and -2, so they flutter against each
        // other. The knot drawn after them hides where they start.
        for (int k = 0; k < 2; ++k) {
            double s = p.sway * (k == 0 ? 3 : -2);
            double dy = k == 0 ? -2 : 4;
            cairo_new_path(cr);
            cairo_move_to(cr, kx, ky + dy * 0.3);
            cairo_curve_to(cr, kx - 6, ky + dy - 2 + s, kx - 12, ky + dy + 2 - s, kx - 18, ky + dy + s);
            cairo_line_to(cr, kx - 16, ky + dy + 5 + s);
            cairo_curve_to(cr, kx - 11, ky + dy + 6 - s, kx - 6, ky + dy + 2 + s, kx, ky + 3);
            cairo_close_path(cr);
            inked(cr, darken(L.gearColour, k * 0.08), p);
        }
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy + 2, kHeadR + 0.3, M_PI * 1.08, M_PI * 1.9);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 5 + p.ink);
        cairo_stroke_preserve(cr);
        setRgb(cr, L.gearColour);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        ellipse(cr, kx + 1, ky + 1, 3.2, 3.2);
        inked(cr, L.gearColour, p);
        // emblem on the forehead
        star(cr, hx + 9, hy - 14, 3.4, 1.5, 5, 0.2);
        setRgb(cr, L.accent);
        cairo_fill(cr);
        break;
    }
    case Gear::Halo:
        rotatedEllipse(cr, hx, hy - kHeadR - 7, 13, 4, -0.08);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 4 + p.ink);
        cairo_stroke(cr);
        // Rebuilt because the ink stroke consumed the first ellipse. With widths of 4 + p.ink and
        // 4, half of p.ink is left on both the inner and the outer side of the ring.
        rotatedEllipse(cr, hx, hy - kHeadR - 7, 13, 4, -0.08);
        setRgb(cr, hex(0xffe066));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case Gear::IceCrown: {
        double cx = hx, cy = hy - kHeadR + 2;
        // Offsets and heights of the five spikes, read in pairs; the loop's count has to match
        // both arrays. The middle spike is 17 high and tops out at hy - 35. The band below is
        // drawn last and crosses their feet.
        const double xs[] = {-11, -6, 0, 6, 11};
        const double hs[] = {8, 12, 17, 12, 8};
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + xs[i] - 3, cy + 2);
            cairo_line_to(cr, cx + xs[i], cy - hs[i]);
            cairo_line_to(cr, cx + xs[i] + 3, cy + 2);
            cairo_close_path(cr);
            fillInkVertical(cr, cy - hs[i], cy + 2, hex(0xffffff), hex(0x9fd8ff), p.ink * 0.8);
        }
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy, kHeadR + 0.5, M_PI * 1.2, M_PI * 1.8);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 4 + p.ink);
        cairo_stroke_preserve(cr);
        setRgb(cr, hex(0xbfe6ff));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    }
    case Gear::FairyBow: {
        double x = hx - 10, y = hy - 15;
        // d mirrors one loop of the bow to the other side. The knot goes on afterwards, over the
        // point where both meet.
        for (int side = 0; side < 2; ++side) {
            double d = side == 0 ? -1 : 1;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + d * 4, y - 7, x + d * 9, y - 4, x + d * 8, y);
            cairo_curve_to(cr, x + d * 9, y + 4, x + d * 4, y + 7, x, y);
            cairo_close_path(cr);
            inked(cr, L.gearColour, p);
        }
        ellipse(cr, x, y, 2.2, 2.2);
        inked(cr, darken(L.gearColour, 0.1), p);
        break;
    }
    case Gear::Helmet: {
        // a round cap of hammered metal with a brim and a short crest on top
        cairo_new_path(cr);
        // Slightly less than a half circle, closed by a straight line about 1.4 above the arc's
        // centre. The brim, at least 4 thick and drawn next at hy - 1, hides that line.
        cairo_arc(cr, hx, hy - 1, kHeadR + 2.5, M_PI * 1.02, M_PI * 1.98);
        cairo_close_path(cr);
        fillInkVertical(cr, hy - kHeadR - 3, hy, lighten(L.gearColour, 0.35), L.gearColour, p.ink);
        cairo_new_path(cr);
        cairo_move_to(cr, hx - kHeadR - 4, hy - 1);
        cairo_line_to(cr, hx + kHeadR + 4, hy - 1);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 4 + p.ink);
        cairo_stroke_preserve(cr);
        setRgb(cr, L.accent);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 5, hy - kHeadR - 2);
        cairo_curve_to(cr, hx - 2 - p.sway, hy - kHeadR - 12, hx + 6 - p.sway, hy - kHeadR - 12, hx + 7,
                       hy - kHeadR - 1);
        cairo_close_path(cr);
        inked(cr, L.accent, p);
        break;
    }
    case Gear::Earmuffs: {
        // a band over the head and a fluffy muff over each ear
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy + 1, kHeadR + 1, M_PI * 1.12, M_PI * 1.88);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 3 + p.ink);
        cairo_stroke_preserve(cr);
        setRgb(cr, L.accent);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The muffs are centred 19 from the head's middle, one inside its edge, so each covers
        // part of the cheek as well as sticking out beyond it.
        for (int side = 0; side < 2; ++side) {
            const double ex = side == 0 ? hx - kHeadR + 1 : hx + kHeadR - 1;
            ellipse(cr, ex, hy + 2, 6.5, 7.5);
            fillInkVertical(cr, hy - 6, hy + 10, kWhite, L.gearColour, p.ink);
        }
        break;
    }
    case Gear::None:
        break;
    }
}

// ---- hands and what they hold ----------------------------------------------------

// Where the front hand rests: forward of the face so held things never hide it.
void handPoint(const Pose& p, const Frame& f, double& ax, double& ay) {
    // The one place that decides where the front hand is. drawFrontSleeve and drawHand both ask
    // here, so sleeve, hand and held thing stay joined. A raised arm ignores the step: with the
    // body's top at 9 the hand goes from about (17, 22) to (20, 7).
    ax = 17 + p.step * 1.5;
    ay = f.by + 13;
    if (p.armUp) {
        ax = 20;
        ay = f.by - 2;
    }
}

void drawFrontSleeve(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    double ax, ay;
    handPoint(p, f, ax, ay);
    cairo_new_path(cr);
    // The sleeve is painted before the head and the hand after it, so a raised arm passes behind
    // the head while the hand and what it holds stay in front. The ink line is 2 * p.ink wider
    // than the sleeve, which leaves a full p.ink on either side.
    cairo_move_to(cr, 6, f.by + 5);
    cairo_line_to(cr, ax, ay);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 7 + p.ink * 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setRgb(cr, lighten(L.outfit, 0.1));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void drawHand(cairo_t* cr, const Look& L, const Pose& p, const Frame& f) {
    double ax, ay;
    handPoint(p, f, ax, ay);
    double top = ay - 22;
    switch (L.held) {
    case Held::LeafStaff:
    case Held::StarWand:
    case Held::MoonWand:
    case Held::IceScepter:
    case Held::StormStaff:
    case Held::SnowflakeWand: {
        double len =
            (L.held == Held::IceScepter || L.held == Held::StormStaff || L.held == Held::SnowflakeWand) ? 28 : 18;
        // The shaft goes from just below the hand to its tip, leaning forward by 7. With the hand
        // at (17, 22) a long staff ends at (23, -6) and a short wand at (23, 4). The head of the
        // staff is then placed from that tip.
        top = ay - len;
        cairo_new_path(cr);
        cairo_move_to(cr, ax - 1, ay + 7);
        cairo_line_to(cr, ax + 6, top);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 3 + p.ink * 2);
        cairo_stroke_preserve(cr);
        setRgb(cr, L.held == Held::LeafStaff ? hex(0xa9744a) : hex(0xfff1c4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        double tx = ax + 6, ty = top;
        if (L.held == Held::LeafStaff) {
            leaf(cr, tx, ty, 11, 4.5, -1.1);
            inked(cr, hex(0x8ee07a), p);
            leaf(cr, tx, ty, 9, 4, -2.2);
            inked(cr, hex(0x6cc865), p);
        } else if (L.held == Held::StarWand) {
            star(cr, tx, ty - 2, 7.5, 3.4, 5, 0.1);
            fillInk(cr, hex(0xfff07a), p.ink);
        } else if (L.held == Held::MoonWand) {
            cairo_new_path(cr);
            // Even-odd leaves the overlap of the two circles empty. It has to stay on until
            // fillInk has painted, and is then set back for the shapes that follow.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_arc(cr, tx, ty - 3, 6.5, 0, 2 * M_PI);
            cairo_arc(cr, tx + 3, ty - 5, 5.5, 0, 2 * M_PI);
            fillInk(cr, hex(0xffe27a), p.ink);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        } else if (L.held == Held::IceScepter) {
            cairo_new_path(cr);
            cairo_move_to(cr, tx, ty - 14);
            cairo_line_to(cr, tx + 5, ty - 4);
            cairo_line_to(cr, tx, ty + 3);
            cairo_line_to(cr, tx - 5, ty - 4);
            cairo_close_path(cr);
            fillInkVertical(cr, ty - 14, ty + 3, hex(0xffffff), hex(0x7fcaff), p.ink);
        } else if (L.held == Held::SnowflakeWand) {
            // six arms, each with a twig either side
            cairo_new_path(cr);
            // Arms 9 long at steps of 60 degrees, the whole flake turned by 0.26 so that none lies
            // level. The twigs leave the arm 5.5 from the centre. All of it is one path, stroked
            // in ink and then in colour, so the ink does not cut across where the lines meet.
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3 + 0.26, c = std::cos(a), sn = std::sin(a);
                cairo_move_to(cr, tx, ty - 4);
                cairo_line_to(cr, tx + 9 * c, ty - 4 + 9 * sn);
                for (int d : {-1, 1}) {
                    cairo_move_to(cr, tx + 5.5 * c, ty - 4 + 5.5 * sn);
                    cairo_line_to(cr, tx + 5.5 * c + 3 * std::cos(a + d * 0.9),
                                  ty - 4 + 5.5 * sn + 3 * std::sin(a + d * 0.9));
                }
            }
            setRgb(cr, kInk);
            cairo_set_line_width(cr, 2 + p.ink * 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            setRgb(cr, hex(0xdff4ff));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            glow(cr, tx, ty - 4, 10, hex(0xbfe9ff), 0.6);
        } else {
            // Only the storm staff gets here; the other five kinds sharing this case are tested
            // above.
            glow(cr, tx, ty - 3, 12, hex(0xfff27a), 0.7);
            ellipse(cr, tx, ty - 3, 5, 5);
            fillInk(cr, hex(0xffe14d), p.ink);
        }
        break;
    }
    case Held::Snowball:
        ellipse(cr, ax + 3, ay - 2, 6, 6);
        fillInkVertical(cr, ay - 8, ay + 4, kWhite, hex(0xcfe8ff), p.ink);
        break;
    case Held::HeartShield:
        ellipse(cr, ax + 2, ay, 8.5, 10);
        fillInkVertical(cr, ay - 10, ay + 10, hex(0xfff0f6), hex(0xffc6dc), p.ink);
        heart(cr, ax + 2, ay + 0.5, 5);
        setRgb(cr, hex(0xff5c93));
        cairo_fill(cr);
        break;
    case Held::TowerShield: {
        // a tall shield before the body, with a rim and a boss in its middle
        roundedRect(cr, ax - 8, ay - 17, 19, 31, 6);
        fillInkVertical(cr, ay - 17, ay + 14, lighten(L.gearColour, 0.3), darken(L.gearColour, 0.15), p.ink);
        roundedRect(cr, ax - 5, ay - 14, 13, 25, 4);
        setRgb(cr, L.accent);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The boss is at the middle of the plate, which reaches from ax - 8 to ax + 11 and from ay
        // - 17 to ay + 14. If the plate changes size, this point and the inset rim have to be
        // moved with it.
        ellipse(cr, ax + 1.5, ay - 1.5, 3.5, 3.5);
        fillInk(cr, L.accent, p.ink * 0.8);
        return;  // the shield hides the hand that holds it
    }
    case Held::Trumpet: {
        cairo_new_path(cr);
        cairo_move_to(cr, ax - 2, ay - 1);
        cairo_line_to(cr, ax + 14, ay - 8);
        cairo_line_to(cr, ax + 16, ay - 1);
        cairo_close_path(cr);
        fillInk(cr, hex(0xffd447), p.ink);
        ellipse(cr, ax + 15, ay - 4.5, 2.5, 5);
        fillInk(cr, hex(0xfff1a8), p.ink);
        break;
    }
    default:
        break;
    }
    // the hand itself
    ellipse(cr, ax, ay, 4.2, 4.2);
    // Painted after the held thing, so the hand appears to grip it. A held kind with no case of
    // its own ends up here as well and gets a hand.
    inked(cr, L.held == Held::Mitten ? L.accent : L.skin, p);
    if (L.held == Held::Mitten) {
        ellipse(cr, ax, ay, 5.8, 5.8);
        inked(cr, L.accent, p);
    }
}

void drawStormCloud(cairo_t* cr, const Pose& p) {
    // The puffs form one path that is stroked before it is filled. The fill then covers the
    // contours running through the cloud and the inner half of the line, leaving an edge p.ink
    // wide round the whole shape. Filling first would show the outline of each puff. The gradient
    // spans y 18 to 50, the top and bottom of the puffs.
    cairo_new_path(cr);
    ellipse(cr, -20, 38, 16, 10);
    ellipse(cr, 0, 32, 20, 14);
    ellipse(cr, 20, 37, 16, 11);
    ellipse(cr, 2, 42, 30, 8);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, p.ink * 2);
    cairo_stroke_preserve(cr);
    setVertical(cr, 18, 50, hex(0xdcd8f2), hex(0x7a739c));
    cairo_fill(cr);
    ellipse(cr, -4, 26, 9, 4);
    setRgb(cr, kWhite, 0.7);
    cairo_fill(cr);
}

}  // namespace

// The order of the calls is what makes the figure: a part must come after whatever it should hide.
// The caller sets position and scale beforehand; the origin is the body's middle, with the head's
// centre at y -8 and the feet at y 40. The context's state is saved and restored around the whole
// figure.
void drawChibi(cairo_t* cr, const Look& L, const Pose& p) {
    cairo_save(cr);
    Frame f{2, -8 + p.bob, 9 + p.bob};
    // A figure on a cloud or with fairy wings is off the ground and casts no shadow, even when the
    // pose asks for one.
    bool floating = L.back == Back::StormCloud || L.back == Back::FairyWings;
    if (p.shadow && !floating) {
        ellipse(cr, 0, 44.5, 21, 3.6);
        setRgb(cr, kInk, 0.18);
        cairo_fill(cr);
    }
    drawBackItem(cr, L, p, f);
    drawBackHair(cr, L, p, f);
    drawBackArm(cr, L, p, f);
    // On the cloud the feet are left out, and the cloud, painted after the body, hides the lower
    // hem.
    if (L.back == Back::StormCloud) {
        drawBody(cr, L, p, f);
        drawStormCloud(cr, p);
    } else {
        drawFeet(cr, L, p, false);
        drawBody(cr, L, p, f);
        drawFeet(cr, L, p, true);
    }
    drawFrontSleeve(cr, L, p, f);
    drawGearBehind(cr, L, p, f);
    drawHead(cr, L, p, f);
    drawFace(cr, L, p, f);
    drawHairCap(cr, L, p, f);
    drawGearFront(cr, L, p, f);
    // Last of all, so neither face, hair nor gear can cover what the ally holds.
    drawHand(cr, L, p, f);
    cairo_restore(cr);
}

namespace {
// Ties a look to the ally table by name, so the two lists need not be in the same order.
struct AllyLook {
    std::string_view name;  // the ally table's
    Look look;
};
}  // namespace

// Searches the looks by name and returns a copy. The list is static and built on the first call.
// Fields left out of a row keep the defaults of Look, and the named ones must follow the order in
// which Look declares them, or the row does not compile. A new ally in the table needs a row here.
AllyInfo allyInfo(const Ally& a) {
    // Each ally: its own hue and a head shape that tells it apart at a glance.
    // clang-format off
    static const AllyLook looks[] = {
        {"tavi",
         {.outfit = hex(0x5fb8ef), .hair = hex(0xf4f1ff), .accent = hex(0xffffff), .gearColour = hex(0x7cc9f5),
          .eye = hex(0x2f7fd0), .gear = Gear::CatHood, .held = Held::Snowball}},
        {"brisa",
         {.outfit = hex(0x6fcf8f), .hair = hex(0xc98a56), .accent = hex(0xfff4c9), .gearColour = hex(0x8be07e),
          .eye = hex(0x3c8f4f), .gear = Gear::Sprout, .held = Held::LeafStaff, .hairStyle = Hair::Long}},
        {"oriel",
         {.outfit = hex(0xffc53d), .hair = hex(0xff8a3d), .accent = hex(0xe8504f), .gearColour = hex(0xffe27a),
          .eye = hex(0xc2571b), .gear = Gear::SunCrown, .back = Back::Cape, .held = Held::StarWand,
          .hairStyle = Hair::Spiky}},
        {"pimma",
         {.outfit = hex(0xff8cc0), .hair = hex(0xffd6e4), .accent = hex(0xff5c93), .gearColour = hex(0xffffff),
          .eye = hex(0xd0437c), .gear = Gear::BunnyEars, .held = Held::HeartShield, .hairStyle = Hair::Twintails}},
        {"dessa",
         {.outfit = hex(0x9a7be6), .hair = hex(0x4b3a7a), .accent = hex(0xffd75e), .gearColour = hex(0x6a4fc4),
          .eye = hex(0x6a3fc0), .gear = Gear::WitchHat, .held = Held::MoonWand, .hairStyle = Hair::Long}},
        {"kova",
         {.outfit = hex(0xf0585a), .hair = hex(0x8c3b2e), .accent = hex(0xffcf4a), .gearColour = hex(0xffffff),
          .eye = hex(0xb8322f), .gear = Gear::Headband, .held = Held::Mitten,
          .hairStyle = Hair::Spiky}},
        {"morro",
         {.outfit = hex(0x8a6a4a), .hair = hex(0x3a2a22), .accent = hex(0xffc94a), .gearColour = hex(0x9aa7b8),
          .eye = hex(0x5a3a1e), .gear = Gear::Helmet, .held = Held::TowerShield, .hairStyle = Hair::Ponytail}},
        {"neva",
         {.outfit = hex(0xb9dcf5), .hair = hex(0xe8f3ff), .accent = hex(0x5f8fd6), .gearColour = hex(0xdbefff),
          .eye = hex(0x3f6fb8), .gear = Gear::Earmuffs, .back = Back::Cape, .held = Held::SnowflakeWand,
          .hairStyle = Hair::Long}},
    };
    // clang-format on
    for (const AllyLook& row : looks)
        if (row.name == a.name) return {a.name, row.look};
    // Reached when no row has the ally's name. Throwing here names the ally and the place to edit,
    // instead of drawing it with some other look.
    throw std::runtime_error(std::string("no look for the ally ") + a.name + " (tools/artgen/Characters.cpp)");
}

// One frame of a walk that closes on itself: frame == frames gives the pose of frame 0. Of four
// frames, 0 and 2 have the legs passing (step 0, body raised by 2.2, sway 1 and -1), and 1 and 3
// have step 1 and -1 with the body down. frames must not be 0, as it is the divisor.
Pose walkPose(int frame, int frames) {
    double t = 2 * M_PI * frame / frames;
    Pose p;
    p.step = std::sin(t);
    p.bob = -2.2 * std::fabs(std::cos(t));
    p.sway = std::cos(t);
    return p;
}

void drawPortrait(cairo_t* cr, const Ally& a, double x, double y, double w, double h, Face face) {
    // allyInfo returns by value; binding the result to a const reference keeps it alive until the
    // end of this function.
    const AllyInfo& info = allyInfo(a);
    Rgb c = info.look.outfit;
    double r = std::min(w, h) * 0.18;
    cairo_save(cr);
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
    setVertical(cr, y, y + h, lighten(c, 0.7), lighten(c, 0.3));
    // The fill keeps the path so that the clip can use it. The clip confines rays and figure to
    // the rounded box until the outer restore, and the frame is drawn after that so its line is
    // not cut in half.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // soft rays behind the head
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.52, y + h * 0.55);
    // Stepping by 2 paints every other twelfth of the circle: six rays of 30 degrees with gaps of
    // the same width.
    for (int i = 0; i < 12; i += 2) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, w, i * M_PI / 6, (i + 1) * M_PI / 6);
        cairo_close_path(cr);
    }
    setRgb(cr, kWhite, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // scaled so the head and whatever it wears fit, the body cut off below
    double s = h / 66.0;
    // Adding 8 * s undoes the head's height of -8 in the figure, so its centre lands at 0.57 of
    // the box's height. In a box of 66 by 66 the scale is 1, the head reaches from about y 18 to y
    // 58, and the feet, near y 86, are clipped away.
    cairo_translate(cr, x + w * 0.46, y + h * 0.57 + 8 * s);
    cairo_scale(cr, s, s);
    Pose p;
    p.face = face;
    p.shadow = false;
    p.ink = 1.5;
    drawChibi(cr, info.look, p);
    cairo_restore(cr);
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
    setRgb(cr, kWhite);
    // White 3 wide and then ink 1.4 wide on the same path leave 0.8 of white on either side of the
    // dark line. The inset of 1.5 is half the white width, so the frame ends at the edge of the
    // box.
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

}  // namespace artgen
