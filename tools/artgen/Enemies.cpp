// Enemies face left, the way they walk: fuzzballs, fairies, the big ones and
// the four bosses.
#include <cmath>
#include <string>

#include "Characters.h"
#include "Fuzzballs.h"
#include "Registry.h"
#include "Rim.h"
#include "Sprites.h"

namespace artgen {

namespace {

// Squash and stretch of the three-frame hop.
constexpr double kSquashX[] = {1.0, 1.07, 0.95};
// Read together with kSquashX by frame, which must be 0, 1 or 2. What one axis gains the other
// loses, so the body seems to keep its volume: frame 1 gives 1.07 * 0.92 = 0.98, frame 2 gives
// 0.95 * 1.06 = 1.01.
constexpr double kSquashY[] = {1.0, 0.92, 1.06};

// Works in the body's own space as fuzzBody sets it up: the origin is the centre of the ball and r
// its radius before squashing. The eyes at -0.42r and -0.02r and the mouth at -0.22r share one
// midline left of centre, which is what turns the face to the left.
void fuzzEyes(cairo_t* cr, const Fuzz& st, double r) {
    double ex[2] = {-0.42 * r, -0.02 * r};
    double ey = -0.08 * r;
    double rx = 0.12 * r, ry = 0.19 * r;
    for (double x : ex) {
        switch (st.eyes) {
        case Eyes::Glowing:
            glow(cr, x, ey, r * 0.32, hex(0xffe36b), 0.55);
            cairo_new_path(cr);
            cairo_move_to(cr, x - rx * 1.2, ey - ry * 0.5);
            cairo_line_to(cr, x + rx * 1.2, ey - ry * 0.1);
            cairo_line_to(cr, x + rx * 0.6, ey + ry * 0.6);
            cairo_line_to(cr, x - rx * 0.8, ey + ry * 0.5);
            cairo_close_path(cr);
            setRgb(cr, hex(0xfff07a));
            cairo_fill(cr);
            break;
        case Eyes::Sly:
            cairo_new_path(cr);
            // With y pointing down, the sweep from 1.1 pi to 1.9 pi passes through the top of the
            // circle, so this is an arched, closed lid and not a cup.
            cairo_arc(cr, x, ey + ry * 0.3, rx * 1.2, M_PI * 1.1, M_PI * 1.9);
            setRgb(cr, kInk);
            cairo_set_line_width(cr, r * 0.07);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        // Cute and Angry share these round eyes; the brows and the mouth below tell them apart.
        default:
            ellipse(cr, x, ey, rx, ry);
            setRgb(cr, kInk);
            cairo_fill(cr);
            ellipse(cr, x - rx * 0.35, ey - ry * 0.4, rx * 0.45, ry * 0.32);
            setRgb(cr, kWhite);
            cairo_fill(cr);
            // Needs no colour of its own, since the source is still the white of the larger
            // highlight.
            ellipse(cr, x + rx * 0.3, ey + ry * 0.45, rx * 0.22, ry * 0.16);
            cairo_fill(cr);
            break;
        }
    }
    // Both brows run from a high outer end (1.6 ry above the eye line) to a low inner one (1.0
    // ry), which makes the frown. They come after the loop because they have to lie over both
    // finished eyes.
    if (st.eyes == Eyes::Angry || st.eyes == Eyes::Glowing) {
        setRgb(cr, kInk);
        cairo_set_line_width(cr, r * 0.08);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, ex[0] - rx * 1.3, ey - ry * 1.6);
        cairo_line_to(cr, ex[0] + rx * 1.2, ey - ry * 1.0);
        cairo_move_to(cr, ex[1] + rx * 1.3, ey - ry * 1.6);
        cairo_line_to(cr, ex[1] - rx * 1.2, ey - ry * 1.0);
        cairo_stroke(cr);
    }
    if (st.eyes == Eyes::Cute || st.eyes == Eyes::Sly) {
        // The cheeks sit outside the eyes, at -0.52r and 0.10r. The right one is narrower because
        // it is on the side turned away.
        ellipse(cr, ex[0] - 0.1 * r, 0.14 * r, 0.1 * r, 0.06 * r);
        ellipse(cr, ex[1] + 0.12 * r, 0.14 * r, 0.08 * r, 0.06 * r);
        setRgb(cr, hex(0xff6f91), 0.45);
        cairo_fill(cr);
    }
    // mouth
    double mx = -0.22 * r, my = 0.2 * r;
    cairo_new_path(cr);
    setRgb(cr, kInk);
    // The floor keeps the mouth visible on small balls: r = 20 would give a line of only 1.0, so
    // 1.2 is used.
    cairo_set_line_width(cr, std::max(1.2, r * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (st.eyes == Eyes::Cute || st.eyes == Eyes::Sly) {
        cairo_move_to(cr, mx - 0.08 * r, my);
        cairo_curve_to(cr, mx - 0.04 * r, my + 0.07 * r, mx + 0.04 * r, my + 0.07 * r, mx + 0.08 * r, my);
        cairo_stroke(cr);
    } else {
        // a zigzag of teeth
        cairo_move_to(cr, mx - 0.14 * r, my + 0.02 * r);
        // Four steps of 0.07r carry the line from mx - 0.14r to mx + 0.14r. Odd points drop by
        // 0.08r and even ones return to my, which gives two teeth.
        for (int i = 1; i <= 4; ++i) {
            cairo_line_to(cr, mx - 0.14 * r + i * 0.07 * r, my + ((i % 2) ? 0.08 : 0.0) * r);
        }
        cairo_stroke(cr);
    }
}

void fuzzShadow(cairo_t* cr, double cx, double bottom, double r, const Fuzz& st, int frame) {
    // Must stay the same factor as in fuzzBody, or the shadow of a winged ball would no longer fit
    // its body.
    if (st.wings) r *= 0.86;
    // The width follows the squash, so the shadow spreads as the ball flattens: 0.8r at rest,
    // 0.86r in frame 1. The height stays fixed.
    ellipse(cr, cx, bottom - r * 0.06, r * 0.8 * kSquashX[frame], r * 0.12);
    setRgb(cr, kInk, 0.2);
    cairo_fill(cr);
}

// Paints from back to front: wings, fur ball, tufts, shine, face, the extra hook, crown. The
// caller draws the shadow, so that it can be left out of the rim. All frames of a set should get
// the same seed, or the tufts would jump about during the hop.
void fuzzBody(cairo_t* cr, double cx, double bottom, double r, const Fuzz& st, int frame, std::uint64_t seed) {
    if (st.wings) r *= 0.86;  // leave room for the wings inside the frame
    double ink = std::max(1.6, r * 0.07);
    isolated(cr, [&] {
        double sx = kSquashX[frame], sy = kSquashY[frame];
        // Puts the centre high enough for the lowest fur tip to stay 0.04r above the ground line
        // in every frame. With r = 50, bump = 0.16 and sy = 0.92 that is 50 * 1.16 * 0.92 + 2 =
        // 55.4 above bottom. Leaving out sy would make the ball float when squashed and sink when
        // stretched.
        double cy = bottom - r * (1 + st.bump) * sy - r * 0.04;
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, sx, sy);
        if (st.wings) {
            for (int side = 0; side < 2; ++side) {
                double d = side == 0 ? -1 : 1;
                // Gives -0.18, 0 and 0.18 radians over the three frames, so the wings turn by
                // 0.32, 0.5 and 0.68. A larger angle lowers the tip. The factor d mirrors both the
                // turn and the outline for the other side.
                double flap = (frame - 1) * 0.18;
                isolated(cr, [&] {
                    cairo_translate(cr, d * r * 0.72, -r * 0.35);
                    cairo_rotate(cr, d * (0.5 + flap));
                    cairo_new_path(cr);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, d * r * 0.15, -r * 0.5, d * r * 0.45, -r * 0.58, d * r * 0.55, -r * 0.45);
                    cairo_curve_to(cr, d * r * 0.45, -r * 0.3, d * r * 0.4, -r * 0.15, d * r * 0.3, 0);
                    cairo_close_path(cr);
                    fillInk(cr, hex(0xe8dcff), ink);
                });
            }
        }
        // Drawn after the wings so the fur hides their roots. The phase changes with the frame, so
        // the rim does not look frozen while the ball hops.
        fluffyCircle(cr, 0, 0, r, r, st.bumps, st.bump, frame * 0.13);
        // The inner circle is set up and to the left of the centre, so the light seems to come
        // from there; the shine further down lies on the same side.
        cairo_pattern_t* pat = cairo_pattern_create_radial(-r * 0.35, -r * 0.4, r * 0.1, 0, 0, r * 1.1);
        Rgb a = lighten(st.body, 0.5), b = st.body, c = darken(st.body, 0.25);
        cairo_pattern_add_color_stop_rgb(pat, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(pat, 0.55, b.r, b.g, b.b);
        cairo_pattern_add_color_stop_rgb(pat, 1, c.r, c.g, c.b);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The pattern belongs to this call from here on, so it must not be destroyed or used again
        // afterwards.
        fillPatternInk(cr, pat, ink);
        // tufts of fur inside the rim
        Rng rng(seed);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The count grows with the radius, so large balls do not look bald: r = 50 gives 45 tufts.
        int tufts = static_cast<int>(r * 0.9);
        for (int i = 0; i < tufts; ++i) {
            // Angle, distance and length are drawn in this order for each tuft. Adding, dropping
            // or moving a draw changes every tuft after it, and so the look of all the balls.
            double ang = rng.uniform(0, 2 * M_PI);
            double d = r * rng.uniform(0.55, 0.9);
            double x = d * std::cos(ang), y = d * std::sin(ang);
            double len = r * rng.uniform(0.08, 0.16);
            // y points down, so a negative sine is the upper half. The limit of 0.2 lets the light
            // tufts reach a little below the middle before the dark ones take over.
            bool light = std::sin(ang) < 0.2;
            setRgb(cr, light ? lighten(st.body, 0.6) : darken(st.body, 0.2), 0.55);
            cairo_set_line_width(cr, std::max(1.0, r * 0.035));
            cairo_move_to(cr, x, y);
            // Each hair leans 0.4 radians off the line from the centre, so the coat looks combed
            // round instead of standing straight out.
            cairo_line_to(cr, x + len * std::cos(ang + 0.4), y + len * std::sin(ang + 0.4));
            cairo_stroke(cr);
        }
        shine(cr, -r * 0.32, -r * 0.52, r * 0.3, r * 0.16, 0.55);
        fuzzEyes(cr, st, r);
        // An optional hook for details of one kind of ball. It draws in the squashed body space,
        // over the face and under the crown, and isolating it keeps its transforms and line
        // settings away from the crown.
        if (st.extra) isolated(cr, [&] { st.extra(cr, r, frame); });
        if (st.crown) {
            cairo_new_path(cr);
            // The base lies inside the ball so the crown sits on the head, and the middle point
            // reaches 1.22r above the centre. A crowned ball with bump 0.06 therefore needs about
            // 2.46r of height in the stretched frame.
            double y0 = -r * 0.82;
            cairo_move_to(cr, -r * 0.3, y0);
            cairo_line_to(cr, -r * 0.36, y0 - r * 0.32);
            cairo_line_to(cr, -r * 0.16, y0 - r * 0.14);
            cairo_line_to(cr, 0, y0 - r * 0.4);
            cairo_line_to(cr, r * 0.16, y0 - r * 0.14);
            cairo_line_to(cr, r * 0.36, y0 - r * 0.32);
            cairo_line_to(cr, r * 0.3, y0);
            cairo_close_path(cr);
            fillInkVertical(cr, y0 - r * 0.4, y0, hex(0xfff3a0), hex(0xf2b01e), ink);
            ellipse(cr, 0, y0 - r * 0.1, r * 0.06, r * 0.06);
            setRgb(cr, hex(0x5ad1ff));
            cairo_fill(cr);
        }
    });
}

// The version without a rim, for balls painted into a larger picture. Shadow and body go into one
// group that is faded as a whole, so a see-through ball does not show its own shadow or wing roots
// through the fur.
void drawFuzzball(cairo_t* cr, double cx, double bottom, double r, const Fuzz& st, int frame, std::uint64_t seed) {
    withAlpha(cr, st.alpha, [&] {
        fuzzShadow(cr, cx, bottom, r, st, frame);
        fuzzBody(cr, cx, bottom, r, st, frame, seed);
    });
}

}  // namespace

// An enemy sprite: the shadow on the ground, then the rimmed body.
void fuzzSprite(cairo_t* cr, int w, int h, const Fuzz& st, int frame, std::uint64_t seed, double size) {
    // The 3.5 pixels under the ground line hold the lower edge of the shadow, which reaches 0.06r
    // below it: 3 pixels when r is 50.
    const double cx = w / 2.0, bottom = h - 3.5, r = w * size;
    // The shadow stays outside drawRimmed so that the rim follows the body alone. It therefore
    // needs its own fade, while the body gets the same alpha through the last argument below.
    withAlpha(cr, st.alpha, [&] { fuzzShadow(cr, cx, bottom, r, st, frame); });
    drawRimmed(
        cr, w, h, [&](cairo_t* c) { fuzzBody(c, cx, bottom, r, st, frame, seed); }, st.alpha);
}

namespace {

// ---- fairies ----------------------------------------------------------------------

Look fairyLook(bool stealth) {
    // Both looks have the same bow, wings and hair style and differ only in colour. The hand item
    // and the skin are not named, so they keep the defaults of Look: empty hands and the usual
    // skin.
    if (stealth) {
        return {.outfit = hex(0xb9a6ff),
                .hair = hex(0xe6defa),
                .accent = hex(0xc4b2ff),
                .gearColour = hex(0x8f7bea),
                .eye = hex(0x6a55c9),
                .gear = Gear::FairyBow,
                .back = Back::FairyWings,
                .hairStyle = Hair::Ponytail};
    }
    return {.outfit = hex(0x53cfe0),
            .hair = hex(0xffe07a),
            .accent = hex(0x7fe6fb),
            .gearColour = hex(0xff7aa8),
            .eye = hex(0x2a8fb0),
            .gear = Gear::FairyBow,
            .back = Back::FairyWings,
            .hairStyle = Hair::Ponytail};
}

// Frame runs from 0 to 2 and becomes a sway of -1, 0 and 1, with the body shifted only in the
// middle frame. The feet hold one fixed step, since a fairy flies and has no walk cycle; for the
// same reason there is no ground shadow.
void drawFairy(cairo_t* cr, int w, int h, int frame, bool stealth) {
    drawRimmed(
        cr, w, h,
        [&](cairo_t* fc) {
            double s = w / 104.0;
            // Moving before scaling keeps the offsets of 7 and 2 in image pixels, untouched by the
            // scale and the mirroring.
            cairo_translate(fc, w / 2.0 - 7, h / 2.0 - 2);
            cairo_scale(fc, -s, s);  // face left
            Pose p;
            p.sway = frame - 1.0;
            p.bob = (frame == 1) ? -1.5 : 0;
            p.step = 0.4;
            p.shadow = false;
            p.face = stealth ? Face::Smug : Face::Smile;
            drawChibi(fc, fairyLook(stealth), p);
        },
        stealth ? 0.55 : 1.0);
}

// ---- bosses -------------------------------------------------------------------------

void bossAura(cairo_t* cr, int w, int h, Rgb aura) { glow(cr, w / 2.0, h * 0.52, w * 0.55, aura, 0.45); }

// Leaves its translation and mirrored scale set on cr. A caller that draws anything afterwards has
// to wrap the call in isolated(), as drawVelk does; the others call it last.
void drawBossChibi(cairo_t* cr, int w, int h, const Look& look, Face face, double lift = 0) {
    double s = 1.85;
    // drawChibi puts the feet at y = 44, which is 81.4 pixels at this scale. Taking that off makes
    // them land at h - 4 - lift, whatever the image height.
    cairo_translate(cr, w / 2.0 + 4, h - 4 - 44 * s - lift);
    cairo_scale(cr, -s, s);
    Pose p;
    p.face = face;
    p.ink = 1.5;
    p.armUp = true;
    drawChibi(cr, look, p);
}

void drawLightning(cairo_t* cr, double x, double y, double len) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - len * 0.25, y + len * 0.45);
    cairo_line_to(cr, x + len * 0.05, y + len * 0.42);
    cairo_line_to(cr, x - len * 0.2, y + len);
    cairo_line_to(cr, x + len * 0.28, y + len * 0.32);
    cairo_line_to(cr, x - len * 0.02, y + len * 0.35);
    cairo_line_to(cr, x + len * 0.15, y);
    cairo_close_path(cr);
    fillInk(cr, hex(0xffe14d), 2);
}

// A stout snow yeti with curled horns and a grumpy grin.
void drawGormBody(cairo_t* cr, int w, int h) {
    // Only this centre and the ground line follow the image size; the other measures are plain
    // pixels. The club reaches cx - 84 and the back arm about cx + 80, so a narrower image would
    // cut them off. The parts are painted from back to front, and their order decides what covers
    // what.
    double cx = w / 2.0, cy = h * 0.58;
    Rgb fur = hex(0xdff3ff), furDark = hex(0x93c2e6);
    ellipse(cr, cx, h - 8, 62, 7);
    setRgb(cr, kInk, 0.2);
    cairo_fill(cr);
    // feet
    for (int i = 0; i < 2; ++i) {
        // The feet are at cx - 26 and cx + 18, a little left of centre like the face, because he
        // walks to the left.
        ellipse(cr, cx - 26 + i * 44, h - 16, 20, 11);
        fillInkVertical(cr, h - 27, h - 5, fur, furDark, 3);
    }
    // back arm
    fluffyCircle(cr, cx + 58, cy + 4, 20, 30, 10, 0.1, 0.2);
    fillInkVertical(cr, cy - 26, cy + 34, fur, furDark, 3);
    // body
    fluffyCircle(cr, cx, cy, 68, 70, 26, 0.06, 0.1);
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx - 25, cy - 35, 10, cx, cy, 80);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(pat, 0.6, fur.r, fur.g, fur.b);
    cairo_pattern_add_color_stop_rgb(pat, 1, furDark.r, furDark.g, furDark.b);
    fillPatternInk(cr, pat, 3);
    // horns
    for (int i = 0; i < 2; ++i) {
        // d sends the curl outward on each side: the left horn is rooted around cx - 34 and ends
        // at cx - 68. The two sides of the root are not mirrored, so the horns differ slightly.
        double d = i == 0 ? -1 : 1;
        double hx = cx + d * 34, hy = cy - 56;
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 9, hy + 8);
        cairo_curve_to(cr, hx - 6 + d * 4, hy - 18, hx + d * 24, hy - 30, hx + d * 34, hy - 14);
        cairo_curve_to(cr, hx + d * 22, hy - 18, hx + d * 6, hy - 8, hx + 9, hy + 6);
        cairo_close_path(cr);
        fillInkVertical(cr, hy - 30, hy + 8, hex(0xfff1cf), hex(0xd9a86a), 3);
    }
    // face patch
    ellipse(cr, cx - 14, cy - 14, 40, 32);
    fillInkVertical(cr, cy - 46, cy + 18, hex(0xbfe2ff), hex(0x8fc3ef), 2.5);
    for (int i = 0; i < 2; ++i) {
        // The eyes are at cx - 32 and cx - 4, left of the body's centre, and their highlights are
        // shifted the same way to keep the gaze to the left.
        double ex = cx - 32 + i * 28, ey = cy - 22;
        ellipse(cr, ex, ey, 6, 8);
        setRgb(cr, kInk);
        cairo_fill(cr);
        ellipse(cr, ex - 2, ey - 3, 2.2, 2.6);
        setRgb(cr, kWhite);
        cairo_fill(cr);
    }
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 44, cy - 38);
    cairo_line_to(cr, cx - 24, cy - 32);
    cairo_move_to(cr, cx + 6, cy - 38);
    cairo_line_to(cr, cx - 12, cy - 32);
    cairo_stroke(cr);
    // grin with two teeth
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 36, cy - 4);
    cairo_curve_to(cr, cx - 28, cy + 12, cx - 2, cy + 12, cx + 6, cy - 4);
    cairo_close_path(cr);
    fillInk(cr, hex(0x7a3350), 2.5);
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // The teeth hang at cx - 27 and cx - 7. They start 1.5 below the upper edge of the mouth,
        // so its outline stays visible above them.
        double tx = cx - 27 + i * 20;
        cairo_move_to(cr, tx - 4, cy - 2.5);
        cairo_line_to(cr, tx, cy + 5);
        cairo_line_to(cr, tx + 4, cy - 2.5);
        cairo_close_path(cr);
        fillInk(cr, kWhite, 1.5);
    }
    ellipse(cr, cx - 46, cy - 6, 7, 4);
    ellipse(cr, cx + 16, cy - 6, 6, 4);
    setRgb(cr, hex(0xff8fb0), 0.5);
    cairo_fill(cr);
    // belly
    ellipse(cr, cx - 4, cy + 40, 30, 20);
    // Partly see-through, so the shading of the fur still shows under the belly patch.
    setRgb(cr, kWhite, 0.7);
    cairo_fill(cr);
    // front arm raised with an icicle club
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 70, cy - 62);
    cairo_line_to(cr, cx - 58, cy - 4);
    cairo_line_to(cr, cx - 80, cy - 60);
    cairo_close_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 84, cy - 66);
    cairo_curve_to(cr, cx - 76, cy - 74, cx - 62, cy - 70, cx - 60, cy - 62);
    cairo_line_to(cr, cx - 62, cy + 6);
    cairo_line_to(cr, cx - 70, cy + 6);
    cairo_close_path(cr);
    fillInkVertical(cr, cy - 74, cy + 6, hex(0xffffff), hex(0x8fd3ff), 3);
    // The fist comes after the club and covers its lower end: the club stops at cy + 6, while the
    // fist begins near cy - 3. In the other order the club would seem to lie on top of the hand.
    fluffyCircle(cr, cx - 62, cy + 14, 17, 17, 9, 0.1, 0.3);
    fillInkVertical(cr, cy, cy + 30, fur, furDark, 3);
}

void drawGorm(cairo_t* cr, int w, int h) {
    // Painted straight onto the image before the rimmed body, so the rim follows the yeti and not
    // his glow. The height of 0.58 h is the body centre used in drawGormBody.
    glow(cr, w / 2.0, h * 0.58, w * 0.55, hex(0x9fe6ff), 0.4);
    drawRimmed(cr, w, h, [&](cairo_t* fc) { drawGormBody(fc, w, h); });
}

void drawVelk(cairo_t* cr, int w, int h) {
    Look look{.outfit = hex(0x5a5cc8),
              .hair = hex(0x4fd1c5),
              .accent = hex(0xffe14d),
              .gearColour = hex(0x33367e),
              .eye = hex(0x1f9e94),
              .gear = Gear::WitchHat,
              .back = Back::StormCloud,
              .held = Held::StormStaff,
              .hairStyle = Hair::Long};
    bossAura(cr, w, h, hex(0xb4a8ff));
    drawRimmed(cr, w, h, [&](cairo_t* fc) {
        // Without isolated() the bolts would inherit the boss's mirrored scale and land in the
        // wrong place. The lift of 14 raises the feet to h - 18, which makes room for the bolts;
        // both end at h - 2.
        isolated(fc, [&] { drawBossChibi(fc, w, h, look, Face::Smug, 14); });
        drawLightning(fc, 62, h - 26, 24);
        drawLightning(fc, 112, h - 28, 26);
    });
}

void drawTrudi(cairo_t* cr, int w, int h) {
    Look look{.outfit = hex(0xfff4d6),
              .hair = hex(0xffd25e),
              .accent = hex(0xf2b01e),
              .gearColour = hex(0xffe066),
              .eye = hex(0x3a9ad9),
              .gear = Gear::Halo,
              .back = Back::AngelWings,
              .held = Held::Trumpet,
              .hairStyle = Hair::Twintails};
    bossAura(cr, w, h, hex(0xfff1a8));
    drawRimmed(cr, w, h, [&](cairo_t* fc) { drawBossChibi(fc, w, h, look, Face::Joy); });
}

void drawHask(cairo_t* cr, int w, int h) {
    Rng rng(77);
    // The twinkles keep 12 pixels from the sides and stay in the upper 70 percent of the image.
    // They are drawn first, so the aura and the boss paint over them.
    for (int i = 0; i < 7; ++i) {
        sparkle(cr, rng.uniform(12, w - 12), rng.uniform(20, h * 0.7), rng.uniform(5, 9), hex(0xcfefff), 0.9);
    }
    Look look{.outfit = hex(0x3d4aa3),
              .hair = hex(0xeef7ff),
              .accent = hex(0x86c8ff),
              .gearColour = hex(0xbfe6ff),
              .eye = hex(0x4fb8f0),
              .gear = Gear::IceCrown,
              .back = Back::Cape,
              .held = Held::IceScepter,
              .hairStyle = Hair::Long};
    bossAura(cr, w, h, hex(0x8fc8ff));
    drawRimmed(cr, w, h, [&](cairo_t* fc) { drawBossChibi(fc, w, h, look, Face::Smug); });
}

// One list for the sprites and for drawFuzzballKind, so a ball in a larger picture has the colour
// of its sprite. The loop in addEnemies counts to 5 by itself and must change along with it.
constexpr Rgb kFuzzColours[] = {hex(0xff9ec7), hex(0x8fd3ff), hex(0xffe066), hex(0x9be38a), hex(0xc4a3ff)};

}  // namespace

// Registers three frames, numbered from 1 in the file name but from 0 in the drawing. "kedama1"
// with "-" gives r/kedama1-1.png, while "kedama_red" with an empty separator gives
// r/kedama_red1.png. The callback holds copies, so it does not depend on this call's variables.
void addFuzzSet(Registry& reg, const std::string& stem, const std::string& sep, const Fuzz& st, std::uint64_t seed) {
    for (int f = 0; f < 3; ++f) {
        reg.add("r/" + stem + sep + std::to_string(f + 1) + ".png",
                [st, f, seed](cairo_t* cr, int w, int h) { fuzzSprite(cr, w, h, st, f, seed); });
    }
}

// kind must be 0 to 4 and frame 0 to 2, as both index tables without a check. The seed 100 + kind
// is the one addEnemies uses, so at the same radius the tufts match those of the sprite.
void drawFuzzballKind(cairo_t* cr, double cx, double bottom, double r, int kind, int frame) {
    drawFuzzball(cr, cx, bottom, r, Fuzz{.body = kFuzzColours[kind]}, frame, 100 + kind);
}

void addEnemies(Registry& reg) {
    const auto& colours = kFuzzColours;
    for (int i = 0; i < 5; ++i) {
        addFuzzSet(reg, "kedama" + std::to_string(i + 1), "-", Fuzz{.body = colours[i]}, 100 + i);
    }
    // Fields of Fuzz that are not named keep their defaults. Each set has its own seed, 200 to 204
    // here and 100 to 104 above, so no two share a tuft pattern.
    addFuzzSet(reg, "kedama_red", "", Fuzz{.body = hex(0xe8413c), .bumps = 16, .bump = 0.16, .eyes = Eyes::Angry}, 200);
    addFuzzSet(reg, "kedama_black", "", Fuzz{.body = hex(0x3b3450), .bumps = 14, .bump = 0.24, .eyes = Eyes::Glowing},
               201);
    addFuzzSet(reg, "kedama_stealth", "",
               Fuzz{.body = hex(0xd6e4ff), .bumps = 20, .bump = 0.08, .eyes = Eyes::Sly, .alpha = 0.5}, 202);
    addFuzzSet(reg, "kedama_big", "",
               Fuzz{.body = hex(0xffb3d1), .bumps = 30, .bump = 0.06, .eyes = Eyes::Angry, .crown = true}, 203);
    // The wings make the ball 14 percent smaller in fuzzShadow and fuzzBody, so this one is less
    // wide than a wingless ball in an image of the same size.
    addFuzzSet(reg, "mob_big", "",
               Fuzz{.body = hex(0x4fa6a0), .bumps = 28, .bump = 0.08, .eyes = Eyes::Angry, .wings = true}, 204);
    // f is captured by value; a reference would point at a loop counter that is gone once the loop
    // has ended.
    for (int f = 0; f < 3; ++f) {
        reg.add("r/mob_faily" + std::to_string(f + 1) + ".png",
                [f](cairo_t* cr, int w, int h) { drawFairy(cr, w, h, f, false); });
        reg.add("r/mob_stealth" + std::to_string(f + 1) + ".png",
                [f](cairo_t* cr, int w, int h) { drawFairy(cr, w, h, f, true); });
    }
    // The bosses have a single image each, and their functions already take (cr, w, h), so they
    // are registered without a wrapper.
    reg.add("r/gorm.png", drawGorm);
    reg.add("r/velk.png", drawVelk);
    reg.add("r/trudi.png", drawTrudi);
    reg.add("r/hask.png", drawHask);
}

}  // namespace artgen
