// The second chapter's battlefields (MireFields.h). Each keeps the first
// chapter's layout: a sky to the horizon, a far band, hills at the horizon,
// the calm ground where units walk, a lane and a foreground strip.
#include "MireFields.h"

#include <cmath>

#include "FieldParts.h"
#include "Scenery.h"

namespace artgen {

namespace {

// A wavy band of water across the field, light on its upper edge.
void brook(cairo_t* cr, double y, double width, Rgb water, double phase) {
    // The outline runs left to right along the upper edge and back along the lower one. With no
    // current point, cairo's first line_to acts as a move_to, so the path has to be empty here.
    // Both edges start 20 outside the field so that its sides show no end of the band.
    cairo_new_path(cr);
    for (double x = -20; x <= kW + 20; x += 16) cairo_line_to(cr, x, y + 12 * std::sin(x / 300 + phase));
    // The lower edge uses another wavelength and phase, so the band swells and narrows. The gap
    // stays between width - 22 and width + 22. For a width of 26 it is at least 4, so the edges
    // don't cross; a width under 22 could let them.
    for (double x = kW + 20; x >= -20; x -= 16) cairo_line_to(cr, x, y + width + 10 * std::sin(x / 260 + phase + 1));
    cairo_close_path(cr);
    // The gradient spans the furthest reach of both edges, 12 above y and 10 below y + width.
    setVertical(cr, y - 12, y + width + 10, lighten(water, 0.25), water);
    cairo_fill(cr);
    // Glints of 50 with gaps of 90 between them, placed 45 percent of the way down. They use the
    // upper edge's own sine, so a change to that wave has to be made here too. They gather in one
    // path and are stroked together below.
    for (double x = 30; x < kW; x += 140) {
        cairo_move_to(cr, x, y + width * 0.45 + 12 * std::sin(x / 300 + phase));
        cairo_line_to(cr, x + 50, y + width * 0.45 + 12 * std::sin((x + 50) / 300 + phase));
    }
    setRgb(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A few thin blades in a tuft.
void reeds(cairo_t* cr, double x, double groundY, double h, Rgb colour, Rng& rng) {
    // Roots stand 4 apart, from x - 8 to x + 8, but the tips are measured from x, so the blades
    // fan and cross. For a blade 40 high with a lean of 0.35, the tip lands 0.35 * 40 * 1.2 = 16.8
    // to the right of x. The five blades share one path and one stroke, and a path left over by
    // the caller would be stroked with them.
    for (int k = 0; k < 5; ++k) {
        const double lean = rng.uniform(-0.35, 0.35), top = h * rng.uniform(0.6, 1.0);
        cairo_move_to(cr, x + (k - 2) * 4, groundY);
        cairo_curve_to(cr, x + (k - 2) * 4, groundY - top * 0.5, x + lean * top, groundY - top * 0.8,
                       x + lean * top * 1.2, groundY - top);
    }
    setRgb(cr, colour);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A mushroom cap on a stem, glowing when `light` is more than 0.
void mushroom(cairo_t* cr, double x, double groundY, double s, Rgb cap, double light) {
    // The halo goes first so that the stem and cap lie over it. A light of 0 leaves it out
    // altogether.
    if (light > 0) glow(cr, x, groundY - s, s * 3, cap, light);
    roundedRect(cr, x - s * 0.2, groundY - s, s * 0.4, s, s * 0.15);
    setRgb(cr, hex(0xf4f0ff));
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y growing downwards, the angles from pi to 2 pi run over the top, and closing the path
    // draws the flat underside. The dome sits on the stem's top with a radius of 0.7 s, so the
    // whole mushroom is 1.7 s high: 17 for an s of 10.
    cairo_arc(cr, x, groundY - s, s * 0.7, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillInk(cr, cap, 1.5);
    ellipse(cr, x - s * 0.25, groundY - s * 1.35, s * 0.12, s * 0.09);
    setRgb(cr, kWhite, 0.7);
    cairo_fill(cr);
}

// A bare crooked tree: a trunk and a few branches, in one colour.
void bareTree(cairo_t* cr, double x, double groundY, double h, Rgb colour, Rng& rng) {
    // The trunk and its branches go into one path and are stroked at the end, so joints don't show
    // as overlaps even in a translucent colour.
    cairo_move_to(cr, x, groundY);
    cairo_curve_to(cr, x - 6, groundY - h * 0.4, x + 8, groundY - h * 0.7, x + 2, groundY - h);
    for (int k = 0; k < 4; ++k) {
        // Branches leave at 0.45, 0.58, 0.71 and 0.84 of the height, going left, right, left,
        // right. The top one can end higher than the trunk: for h = 100 its tip may reach 84 + 0.6
        // * 40 = 108.
        const double at = 0.45 + 0.13 * k, side = (k % 2) ? 1 : -1;
        const double bx = x + 2, by = groundY - h * at, len = h * rng.uniform(0.25, 0.4);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * len * 0.4, by - len * 0.1, bx + side * len * 0.7, by - len * 0.5,
                       bx + side * len, by - len * 0.6);
    }
    setRgb(cr, colour);
    // The stroke is as wide as a twentieth of the height, so a tree of 100 gets 5 and one of 300
    // gets 15.
    cairo_set_line_width(cr, h * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Bands of mist drifting across, lighter at the middle of each.
void fog(cairo_t* cr, Rng& rng, double y0, double y1, int bands, Rgb colour, double alpha) {
    for (int i = 0; i < bands; ++i) {
        // Each band is centred in its own equal share of the range. From 170 to 380 with 4 bands a
        // share is 52.5, which puts the centres at 196.25, 248.75, 301.25 and 353.75.
        const double y = y0 + (y1 - y0) * (i + 0.5) / bands, phase = rng.uniform(0, 6);
        cairo_new_path(cr);
        for (double x = -20; x <= kW + 20; x += 20) cairo_line_to(cr, x, y - 14 + 8 * std::sin(x / 210 + phase));
        // The lower edge shares the phase but not the wavelength, so the thickness drifts between
        // 28 - 16 = 12 and 28 + 16 = 44 and the edges don't meet. The 22 used for the gradient is
        // the furthest reach of an edge, 14 + 8.
        for (double x = kW + 20; x >= -20; x -= 20) cairo_line_to(cr, x, y + 14 + 8 * std::sin(x / 170 + phase));
        cairo_close_path(cr);
        setVertical(cr, y - 22, y + 22, colour, colour, 0, alpha);
        cairo_fill(cr);
    }
}

// A windmill: a tapering tower, a cap, and four sails turned by `angle`.
void windmill(cairo_t* cr, double x, double groundY, double h, double angle) {
    cairo_new_path(cr);
    // The tower narrows from 0.16 h on each side at the ground to 0.09 h at the top. The cap's
    // radius of 0.11 h makes it overhang the wall a little.
    cairo_move_to(cr, x - h * 0.16, groundY);
    cairo_line_to(cr, x - h * 0.09, groundY - h);
    cairo_line_to(cr, x + h * 0.09, groundY - h);
    cairo_line_to(cr, x + h * 0.16, groundY);
    cairo_close_path(cr);
    fillInkVertical(cr, groundY - h, groundY, hex(0xfff6e6), hex(0xe8d2b4), 2);
    cairo_new_path(cr);
    cairo_arc(cr, x, groundY - h, h * 0.11, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillInk(cr, hex(0xc8574a), 2);
    roundedRect(cr, x - h * 0.04, groundY - h * 0.28, h * 0.08, h * 0.28, 2);
    fillInk(cr, hex(0x8a5a3c), 1.5);
    // The sails are drawn round their own hub, so the move and the turn are kept inside isolated;
    // the drawing that follows still counts in field coordinates.
    isolated(cr, [&] {
        cairo_translate(cr, x, groundY - h * 0.98);
        cairo_rotate(cr, angle);
        for (int k = 0; k < 4; ++k) {
            // The turns add up, so the four passes stand at angle plus 90, 180, 270 and 360
            // degrees. A sail reaches from 0.06 h to 0.61 h from the hub. As the hub is 0.98 h up,
            // the lowest possible tip stays 0.37 h above the ground, about 44 for a mill of 120.
            cairo_rotate(cr, M_PI / 2);
            cairo_rectangle(cr, h * 0.06, -h * 0.045, h * 0.55, h * 0.09);
            fillInk(cr, hex(0xf7efe0), 1.5);
            cairo_move_to(cr, h * 0.06, 0);
            cairo_line_to(cr, h * 0.61, 0);
            setRgb(cr, hex(0x8a5a3c), 0.7);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        ellipse(cr, 0, 0, h * 0.04, h * 0.04);
        fillInk(cr, hex(0x8a5a3c), 1.5);
    });
}

// A bramble: a low dark mound with looping thorny canes and a few berries.
void bramble(cairo_t* cr, double x, double groundY, double s, Rgb leaves, Rng& rng) {
    fluffyCircle(cr, x, groundY - s * 0.35, s, s * 0.45, 11, 0.14, rng.uniform(0, 6));
    setVertical(cr, groundY - s * 0.8, groundY, lighten(leaves, 0.1), darken(leaves, 0.25));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        // A cane's centre stays within 0.6 s of x, so the loops spring from the mound and not from
        // beside it.
        const double sx = x + rng.uniform(-s, s) * 0.6, r = s * rng.uniform(0.3, 0.5);
        cairo_new_path(cr);
        // This is a little less than the upper half of a circle, so the cane's ends dip back into
        // the mound, whose top is at 0.8 s.
        cairo_arc(cr, sx, groundY - s * 0.5, r, M_PI * 1.05, M_PI * 1.95);
        setRgb(cr, hex(0x5a3a4a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Thorns start and stop short of the cane's ends. Steps of 0.22 over a span of 0.75 pi,
        // about 2.36, give 11 thorns to a cane.
        for (double a = M_PI * 1.15; a < M_PI * 1.9; a += 0.22) {
            const double px = sx + r * std::cos(a), py = groundY - s * 0.5 + r * std::sin(a);
            cairo_move_to(cr, px, py);
            // A thorn points outward by 5 and is then lifted by 3, so one at the top of the loop
            // is 8 long and straight up, while those at the sides tilt upwards. These lengths are
            // fixed and do not grow with s.
            cairo_line_to(cr, px + 5 * std::cos(a), py + 5 * std::sin(a) - 3);
        }
        // Stroking the cane emptied the path but left the colour set, so the thorns take the
        // cane's colour with a thinner line.
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 4; ++k) {
        ellipse(cr, x + rng.uniform(-s, s) * 0.7, groundY - s * rng.uniform(0.2, 0.7), 4, 4);
        fillInk(cr, k % 2 ? hex(0x6a2a7a) : hex(0xd04a6a), 1);
    }
}

// A flat-topped butte of layered rock.
void butte(cairo_t* cr, double x, double baseY, double w, double h, Rgb rock) {
    cairo_new_path(cr);
    // The right shoulder is slightly wider and lower than the left, 0.47 w and 0.65 h against 0.45
    // w and 0.7 h, which keeps the butte from looking mirrored.
    cairo_move_to(cr, x - w * 0.6, baseY);
    cairo_line_to(cr, x - w * 0.45, baseY - h * 0.7);
    cairo_line_to(cr, x - w * 0.38, baseY - h);
    cairo_line_to(cr, x + w * 0.38, baseY - h);
    cairo_line_to(cr, x + w * 0.47, baseY - h * 0.65);
    cairo_line_to(cr, x + w * 0.6, baseY);
    cairo_close_path(cr);
    setVertical(cr, baseY - h, baseY, lighten(rock, 0.1), darken(rock, 0.15));
    // The outline has to survive the fill, because the clip below is made from the same path.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The layers lie a quarter, a half and three quarters of the way down, each 0.05 h thick. They
    // are drawn 2 w wide, far past the rock, and the clip trims them to its slopes.
    for (int k = 1; k < 4; ++k) {
        cairo_rectangle(cr, x - w, baseY - h + h * k / 4.0, 2 * w, h * 0.05);
        setRgb(cr, darken(rock, 0.2), 0.35);
        cairo_fill(cr);
    }
    // The shaded side starts just right of the middle and runs past the rock's edge, again relying
    // on the clip.
    cairo_rectangle(cr, x + w * 0.1, baseY - h, w, h);
    setRgb(cr, darken(rock, 0.3), 0.18);
    cairo_fill(cr);
    // Restoring lifts the clip. Without it, later drawing on the field would show only inside this
    // butte.
    cairo_restore(cr);
}

// A spout of smoke rising from (x, y) and leaning with the wind.
void smoke(cairo_t* cr, double x, double y, double s, Rgb colour, double alpha) {
    for (int k = 0; k < 6; ++k) {
        // The puffs go from t = 0 to 1, growing and thinning as they climb. For s = 40 and alpha
        // 0.7 the last is 64 to the right and 88 up, its half-width grown from 12 to 26 and its
        // alpha down to 0.28.
        const double t = k / 5.0;
        fluffyCircle(cr, x + t * s * 1.6, y - t * s * 2.2, s * (0.3 + 0.35 * t), s * (0.25 + 0.3 * t), 7, 0.12, k);
        setRgb(cr, colour, alpha * (1 - 0.6 * t));
        cairo_fill(cr);
    }
}

// A broken arch of old stone.
void ruinedArch(cairo_t* cr, double x, double groundY, double w, double h, Rgb stone) {
    cairo_new_path(cr);
    // One outline makes the left leg and the broken curve: up the outside, over the outer arc to
    // just past the top, across the break, back along the inner arc and down the inside. The radii
    // 0.5 w and 0.3 w give the stone a thickness of 0.2 w.
    cairo_move_to(cr, x - w / 2, groundY);
    cairo_line_to(cr, x - w / 2, groundY - h * 0.6);
    cairo_arc(cr, x, groundY - h * 0.6, w / 2, M_PI, M_PI * 1.55);
    // This point lies between the two radii, 0.38 w above the arc's centre, and makes the broken
    // end jagged instead of a clean cut.
    cairo_line_to(cr, x + w * 0.06, groundY - h * 0.6 - w * 0.38);
    // The inner arc has to run backwards. A plain cairo_arc from 1.6 pi to pi would add a full
    // turn to the end angle and sweep round underneath.
    cairo_arc_negative(cr, x, groundY - h * 0.6, w * 0.3, M_PI * 1.6, M_PI);
    cairo_line_to(cr, x - w * 0.3, groundY);
    cairo_close_path(cr);
    fillInkVertical(cr, groundY - h, groundY, lighten(stone, 0.15), darken(stone, 0.1), 2);
    // The stump stands where the right leg would be, from 0.3 w to 0.5 w. It is 0.45 h tall while
    // the curve starts at 0.6 h, so for h = 150 it stops at 67.5, short of 90, and the gap stays
    // open.
    roundedRect(cr, x + w * 0.3, groundY - h * 0.45, w * 0.2, h * 0.45, 3);
    fillInkVertical(cr, groundY - h * 0.45, groundY, lighten(stone, 0.15), darken(stone, 0.1), 2);
}

// A five-pointed fallen star half sunk in the ground, still glowing.
void fallenStar(cairo_t* cr, double x, double groundY, double s, Rgb colour) {
    glow(cr, x, groundY - s * 0.4, s * 2.2, colour, 0.45);
    isolated(cr, [&] {
        // The clip ends exactly at groundY, which cuts off the star's lower part and makes it look
        // sunk. The glow is drawn before the clip and so still spills over the ground.
        cairo_rectangle(cr, x - s * 2, groundY - s * 3, s * 4, s * 3);
        cairo_clip(cr);
        star(cr, x, groundY - s * 0.3, s, s * 0.45, 5, 0.3);
        fillInk(cr, lighten(colour, 0.4), 2);
    });
}

// A lantern hanging from a crook, and its light.
void lantern(cairo_t* cr, double x, double y, double s, Rgb light) {
    // y is the top of the lantern's body, not its middle: the body hangs 1.8 s below it and the
    // hook rises 0.6 s above. The light is therefore centred at y + s, close to the flame.
    glow(cr, x, y + s, s * 5, light, 0.55);
    cairo_move_to(cr, x, y - s * 0.6);
    cairo_line_to(cr, x, y);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, x - s * 0.6, y, s * 1.2, s * 1.8, s * 0.4);
    fillInk(cr, lighten(light, 0.5), 2);
    ellipse(cr, x, y + s * 0.95, s * 0.28, s * 0.45);
    setRgb(cr, kWhite, 0.9);
    cairo_fill(cr);
}

}  // namespace

// The two sizes are left unnamed because the layout comes from kW, kH and kHorizon. As in the
// other stages, things are painted from back to front, so the order of the calls decides what
// covers what.
void stage6(cairo_t* cr, int, int) {
    // The stage has a generator of its own, so the draws of other stages don't affect it. Within
    // the stage the draws form one sequence: one more in the middle changes the values handed to
    // what comes after.
    Rng rng(6);
    sky(cr, kHorizon, hex(0x5fa8d8), hex(0xa8dcef), hex(0xeafaf2));
    glow(cr, 420, 185, 170, hex(0xfff6c8), 0.7);
    ellipse(cr, 420, 185, 40, 40);
    setRgb(cr, hex(0xfffbe6));
    cairo_fill(cr);
    skyClouds(cr, rng, 6, kWhite, 0.8, 150, 220);
    mountains(cr, rng, kHorizon + 10, hex(0x9cc4d8), hex(0xf4fbff), 8);
    hills(cr, kW, kHorizon - 6, 14, 480, 1.1, hex(0xa8dc9a), hex(0x9fd48e), kH);
    // Trees stand 150 apart from 60 to 2010. A shift of up to 30 either way leaves 90 to 210
    // between neighbours, so the row looks uneven but keeps its order and has no great holes.
    for (int i = 0; i < 14; ++i)
        roundTree(cr, 60 + i * 150 + rng.uniform(-30, 30), kHorizon + 4, rng.uniform(60, 85), hex(0x7fc47a));
    groundBase(cr, hex(0xbfe6a6), hex(0x8cc27c));
    brook(cr, kHorizon + 40, 26, hex(0x6fb8e0), 0.4);
    // the last of the snow, in patches on the grass
    for (int i = 0; i < 12; ++i) {
        // The highest patch reaches 640 - 14 = 626, just below the 620 given to lane, so the snow
        // keeps off it.
        ellipse(cr, rng.uniform(0, kW), rng.uniform(640, 720), rng.uniform(40, 80), rng.uniform(8, 14));
        setRgb(cr, kWhite, 0.75);
        cairo_fill(cr);
    }
    drifts(cr, rng, hex(0xe6f7d6), hex(0x6fa862), 0.3);
    lane(cr, kW, 460, 620, hex(0xdff3c8), 0.45, 0.8);
    // Every third flower, beginning with the first, takes the second colour: 17 of the 50.
    for (int i = 0; i < 50; ++i)
        flower(cr, rng.uniform(0, kW), rng.uniform(700, 755), rng.uniform(5, 7), i % 3 ? kWhite : hex(0xffe27a));
    // Foreground pieces are rooted a little below the bottom edge, here by 4, so that no strip of
    // ground shows beneath them.
    for (int i = 0; i < 10; ++i) rock(cr, i * 210 + rng.uniform(-40, 40), kH + 4, rng.uniform(22, 34), hex(0x9aa8b4));
}

void stage7(cairo_t* cr, int, int) {
    Rng rng(7);
    sky(cr, kHorizon, hex(0x2f6a4a), hex(0x5e9e62), hex(0xb8dca0));
    // far trunks in the green dusk, then the canopy over them
    for (int i = 0; i < 22; ++i) {
        const double x = i * 96 + rng.uniform(-20, 20), w = rng.uniform(18, 30);
        // The height of kHorizon - 100 is counted from the top at 120, so the trunks end at
        // kHorizon + 20.
        roundedRect(cr, x - w / 2, 120, w, kHorizon - 100, 6);
        setRgb(cr, hex(0x4a6e44), 0.8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 18; ++i) {
        // Crowns have a half-width of 110 and stand at most 120 + 60 = 180 apart, so neighbours
        // overlap into a closed canopy. Their centres lie between 140 and 170 with a half-height
        // of 60, high enough to hide the trunks' tops at 120.
        fluffyCircle(cr, i * 120 + rng.uniform(-30, 30), 150 + rng.uniform(-10, 20), 110, 60, 10, 0.12, i);
        setRgb(cr, hex(0x3f7a3e), 0.9);
        cairo_fill(cr);
    }
    hills(cr, kW, kHorizon + 4, 10, 360, 0.5, hex(0x7fb86a), hex(0x6aa65a), kH);
    // The nearer trunks are wider and inked, and come after the hills so that they stand in front
    // of them. The ellipse of moss is laid over each foot to soften its straight end.
    for (int i = 0; i < 9; ++i) {
        const double x = 100 + i * 240 + rng.uniform(-40, 40), w = rng.uniform(34, 48);
        roundedRect(cr, x - w / 2, 125, w, kHorizon + 20 - 125, 8);
        fillInkVertical(cr, 125, kHorizon + 20, hex(0x8a6a4a), hex(0x6a4e36), 2);
        ellipse(cr, x, kHorizon + 10, w * 0.9, 10);
        setRgb(cr, hex(0x8fcf6a), 0.9);
        cairo_fill(cr);
    }
    groundBase(cr, hex(0x8cc46e), hex(0x5a8c4a));
    for (int i = 0; i < 10; ++i)
        mushroom(cr, 80 + i * 200 + rng.uniform(-40, 40), kHorizon + rng.uniform(36, 52), rng.uniform(10, 14),
                 i % 2 ? hex(0xe0604a) : hex(0xf0a040), 0);
    drifts(cr, rng, hex(0xb8e69a), hex(0x467a3a), 0.3);
    lane(cr, kW, 460, 620, hex(0xc4e8a4), 0.4, 1.4);
    groundSpeckles(cr, kW, 640, 740, 50, hex(0x3e6e34), 0.45, rng);
    // The fireflies stay between 150 and 320, up among the trunks, and are painted after them so
    // that their light lies on top.
    for (int i = 0; i < 30; ++i) glow(cr, rng.uniform(0, kW), rng.uniform(150, 320), 10, hex(0xf8ff9a), 0.7);
    for (int i = 0; i < 14; ++i)
        snowBush(cr, i * 150 + rng.uniform(-40, 40), kH + 6, rng.uniform(28, 40), hex(0x4f8f46), hex(0x7fc46a));
}

void stage8(cairo_t* cr, int, int) {
    Rng rng(8);
    sky(cr, kHorizon, hex(0x6a7090), hex(0xa4a8c0), hex(0xd6d8e2));
    glow(cr, 1500, 200, 140, hex(0xf4f0e0), 0.45);
    ellipse(cr, 1500, 200, 36, 36);
    setRgb(cr, hex(0xf4f2ea), 0.8);
    cairo_fill(cr);
    hills(cr, kW, kHorizon - 20, 16, 620, 2.2, hex(0x8a90a8), hex(0x9a9fb4), kHorizon + 20);
    // The trees go between two rows of hills: in front of the far row above, and behind the near
    // row that follows, which covers what it overlaps of their feet.
    for (int i = 0; i < 10; ++i)
        bareTree(cr, 80 + i * 210 + rng.uniform(-50, 50), kHorizon + 6, rng.uniform(90, 140), hex(0x5a5e74), rng);
    hills(cr, kW, kHorizon + 6, 8, 420, 0.9, hex(0x9aa48a), hex(0x8a9478), kH);
    groundBase(cr, hex(0x9ea88c), hex(0x6c7660));
    // dark pools among the tussocks
    for (int i = 0; i < 7; ++i) {
        // y is drawn once and kept, because the pool's shape and its gradient have to share it;
        // the gradient's 14 on either side is the pool's half-height.
        const double x = 150 + i * 290 + rng.uniform(-50, 50), y = kHorizon + rng.uniform(40, 70);
        ellipse(cr, x, y, rng.uniform(80, 130), 14);
        setVertical(cr, y - 14, y + 14, hex(0x5a6478), hex(0x7a8498));
        cairo_fill(cr);
    }
    // Reeds come after the pools and over the same stretch of ground, so some of them stand in
    // front of the water.
    for (int i = 0; i < 24; ++i) reeds(cr, rng.uniform(0, kW), kHorizon + rng.uniform(30, 60), 40, hex(0x6a7050), rng);
    drifts(cr, rng, hex(0xc4cab4), hex(0x525c48), 0.28);
    lane(cr, kW, 460, 620, hex(0xb8c0a8), 0.4, 2.6);
    for (int i = 0; i < 30; ++i) reeds(cr, rng.uniform(0, kW), kH + 2, 60, hex(0x5a6040), rng);
    // Mist comes last so that it veils everything beneath. The two ranges leave the middle clear:
    // the bands are centred no lower than about 354 in the first and at 640 and 720 in the second,
    // outside the 460 to 620 given to lane.
    fog(cr, rng, 170, 380, 4, hex(0xeef0f6), 0.55);
    fog(cr, rng, 600, 760, 2, hex(0xeef0f6), 0.35);
}

void stage9(cairo_t* cr, int, int) {
    Rng rng(9);
    sky(cr, kHorizon, hex(0x6a3a7a), hex(0xe8785a), hex(0xffc878));
    glow(cr, 1020, 290, 260, hex(0xffd27a), 0.75);
    ellipse(cr, 1020, 290, 66, 66);
    setRgb(cr, hex(0xffa85a));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = 120 + i * 380 + rng.uniform(-60, 60);
        // The sun is already painted, so a butte that reaches it stands in front of it.
        butte(cr, x, kHorizon + 10, rng.uniform(180, 260), rng.uniform(90, 150), hex(0xb8643e));
    }
    hills(cr, kW, kHorizon + 4, 10, 460, 1.3, hex(0xe8a868), hex(0xd89458), kH);
    groundBase(cr, hex(0xeab074), hex(0xc07a48));
    for (int i = 0; i < 8; ++i) {
        const double x = 60 + i * 260 + rng.uniform(-40, 40), h = rng.uniform(40, 60);
        // The cactus has its foot at kHorizon + 50, and its arm is placed by shares of h. For h =
        // 50 the crosspiece lies 27 to 35 above the foot, and the upright part goes from 32.5 to
        // 47.5, so the two overlap and join at the elbow.
        roundedRect(cr, x - 7, kHorizon + 50 - h, 14, h, 7);
        roundedRect(cr, x + 4, kHorizon + 50 - h * 0.7, 16, 8, 4);
        roundedRect(cr, x + 12, kHorizon + 50 - h * 0.95, 8, h * 0.3, 4);
        fillInk(cr, hex(0x6a9a58), 1.5);
    }
    drifts(cr, rng, hex(0xfcd49a), hex(0xa0603a), 0.3);
    lane(cr, kW, 460, 620, hex(0xffdca8), 0.45, 0.2);
    groundSpeckles(cr, kW, 640, 740, 50, hex(0x9a5a34), 0.45, rng);
    for (int i = 0; i < 16; ++i) rock(cr, i * 130 + rng.uniform(-30, 30), kH + 4, rng.uniform(24, 40), hex(0xa85c3a));
}

void stage10(cairo_t* cr, int, int) {
    Rng rng(10);
    sky(cr, kHorizon, hex(0x3e8ad8), hex(0x8cc8f4), hex(0xe8f6ff));
    skyClouds(cr, rng, 9, kWhite, 0.95, 140, 230);
    hills(cr, kW, kHorizon - 26, 30, 640, 0.6, hex(0x8cc478), hex(0x9ccc84), kHorizon + 20);
    hills(cr, kW, kHorizon - 2, 16, 420, 2.4, hex(0xa8d884), hex(0xa2d27e), kH);
    // The angle grows by 0.4 from mill to mill, so neighbours don't have their sails in step.
    for (int i = 0; i < 5; ++i) windmill(cr, 180 + i * 420 + rng.uniform(-50, 50), kHorizon + 8, 120, i * 0.4);
    groundBase(cr, hex(0xb4e08c), hex(0x7cb85c));
    // hedgerows across the downs
    for (int i = 0; i < 16; ++i) {
        // A clump is about 140 wide and they stand 130 apart, so they mostly run together. The
        // shift can part two of them by up to 170, which leaves an occasional gap in the hedge.
        fluffyCircle(cr, i * 130 + rng.uniform(-20, 20), kHorizon + 40, 70, 14, 9, 0.2, i);
        setRgb(cr, hex(0x5e9e4a));
        cairo_fill(cr);
    }
    drifts(cr, rng, hex(0xdcf4b8), hex(0x5a9444), 0.3);
    lane(cr, kW, 460, 620, hex(0xe4f6c4), 0.45, 1.9);
    // The 4 given to rng.below further down has to match the length of this list, since the result
    // is used as an index into it.
    const Rgb petals[] = {hex(0xffffff), hex(0xffd84a), hex(0xff8fb0), hex(0xb49aff)};
    for (int i = 0; i < 60; ++i)
        flower(cr, rng.uniform(0, kW), rng.uniform(690, 755), rng.uniform(5, 8), petals[rng.below(4)]);
}

void stage11(cairo_t* cr, int, int) {
    Rng rng(11);
    sky(cr, kHorizon, hex(0x4a3a6a), hex(0x8a6a8e), hex(0xd8b0a8));
    skyClouds(cr, rng, 5, hex(0xe0b8c8), 0.6, 150, 210);
    hills(cr, kW, kHorizon - 24, 26, 560, 1.7, hex(0x5a6a5a), hex(0x607060), kHorizon + 20);
    // The row is painted before the nearer hills, so those cover the brambles' feet wherever they
    // overlap.
    for (int i = 0; i < 14; ++i)
        bramble(cr, i * 150 + rng.uniform(-30, 30), kHorizon + 12, rng.uniform(60, 90), hex(0x3e6a44), rng);
    hills(cr, kW, kHorizon + 10, 8, 380, 0.4, hex(0x7a9a68), hex(0x6a8a5a), kH);
    groundBase(cr, hex(0x809e6a), hex(0x4e6a44));
    drifts(cr, rng, hex(0xa8c490), hex(0x3a5234), 0.3);
    lane(cr, kW, 460, 620, hex(0xb0c898), 0.4, 0.9);
    groundSpeckles(cr, kW, 640, 740, 50, hex(0x5a3a4a), 0.4, rng);
    // These are rooted 30 below the bottom edge. A mound rises 0.8 s, so for an s of 60 to 80 only
    // its top 18 to 34 shows, with the canes looping a little higher.
    for (int i = 0; i < 12; ++i)
        bramble(cr, i * 180 + rng.uniform(-40, 40), kH + 30, rng.uniform(60, 80), hex(0x345a3a), rng);
}

void stage12(cairo_t* cr, int, int) {
    Rng rng(12);
    sky(cr, kHorizon, hex(0x141a2e), hex(0x223048), hex(0x2e4a5a));
    // the cavern's roof, hung with stalactites
    for (int i = 0; i < 40; ++i) {
        // The roots share the line at 124 and run on past the right edge, to 39 * 54 = 2106.
        // Length is kept in a variable because the tip and the end of the gradient both need it,
        // so a short one gets the full shading too.
        const double x = i * 54 + rng.uniform(-16, 16), len = rng.uniform(40, 120), w = rng.uniform(14, 28);
        cairo_move_to(cr, x - w, 124);
        cairo_line_to(cr, x, 124 + len);
        cairo_line_to(cr, x + w, 124);
        cairo_close_path(cr);
        setVertical(cr, 124, 124 + len, hex(0x3a4a62), hex(0x2a3650));
        cairo_fill(cr);
    }
    for (int i = 0; i < 12; ++i) {
        const double x = 80 + i * 180 + rng.uniform(-40, 40);
        crystal(cr, x, kHorizon + 10, rng.uniform(40, 80), rng.uniform(-0.3, 0.3), hex(0x6ad8c8));
    }
    hills(cr, kW, kHorizon + 6, 10, 380, 1.2, hex(0x3e6a70), hex(0x345c62), kH);
    groundBase(cr, hex(0x44747a), hex(0x24444a));
    // Unlike the mushrooms of stage7, these pass a light above 0 and so get a halo. The foreground
    // ones below are larger and a little dimmer, at 0.3.
    for (int i = 0; i < 12; ++i)
        mushroom(cr, 90 + i * 170 + rng.uniform(-40, 40), kHorizon + rng.uniform(30, 50), rng.uniform(12, 20),
                 i % 3 ? hex(0x7fe0d0) : hex(0xc49aff), 0.4);
    drifts(cr, rng, hex(0x6ab0b0), hex(0x1e3a40), 0.3);
    lane(cr, kW, 460, 620, hex(0x5a9a9c), 0.35, 2.4);
    for (int i = 0; i < 40; ++i)
        sparkle(cr, rng.uniform(0, kW), rng.uniform(150, 320), rng.uniform(3, 6), hex(0xb6fff0), 0.6);
    for (int i = 0; i < 14; ++i)
        mushroom(cr, i * 150 + rng.uniform(-40, 40), kH + 4, rng.uniform(18, 28), i % 2 ? hex(0x7fe0d0) : hex(0xffa0d0),
                 0.3);
}

void stage13(cairo_t* cr, int, int) {
    Rng rng(13);
    sky(cr, kHorizon, hex(0x3a1e2e), hex(0x8a3a3a), hex(0xe8805a));
    // two smoking cones on the horizon, lava running down their flanks
    for (double x : {520.0, 1520.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 360, kHorizon + 10);
        cairo_line_to(cr, x - 70, kHorizon - 170);
        cairo_line_to(cr, x + 70, kHorizon - 170);
        cairo_line_to(cr, x + 360, kHorizon + 10);
        cairo_close_path(cr);
        setVertical(cr, kHorizon - 170, kHorizon, hex(0x5a3444), hex(0x3e2434));
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            // The streams leave the crater at x - 40, x and x + 40 and spread to x - 100, x and x
            // + 100 at the horizon, well inside the cone's flanks there.
            const double sx = x - 40 + k * 40;
            cairo_move_to(cr, sx, kHorizon - 168);
            cairo_curve_to(cr, sx - 20 + k * 20, kHorizon - 100, sx - 40 + k * 40, kHorizon - 60, sx - 60 + k * 60,
                           kHorizon);
        }
        setRgb(cr, hex(0xff8a3a), 0.85);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The crater's glow goes over the tops of the streams, and the smoke over the glow. The
        // smoke begins 15 above the rim.
        glow(cr, x, kHorizon - 170, 90, hex(0xff9a4a), 0.6);
        smoke(cr, x, kHorizon - 185, 40, hex(0x6a5060), 0.7);
    }
    hills(cr, kW, kHorizon + 4, 12, 400, 0.3, hex(0x7a4e4e), hex(0x6a4444), kH);
    groundBase(cr, hex(0x8a5a52), hex(0x4a2e30));
    for (int i = 0; i < 12; ++i)
        rock(cr, 60 + i * 180 + rng.uniform(-40, 40), kHorizon + 40, rng.uniform(20, 30), hex(0x5a3a3e));
    drifts(cr, rng, hex(0xc08070), hex(0x3a2226), 0.3);
    lane(cr, kW, 460, 620, hex(0xc48a74), 0.35, 1.2);
    // The sparks fill the whole height from 140 to 760, lane included, so they come after it. The
    // foreground rocks follow and hide those that fall behind them.
    for (int i = 0; i < 50; ++i)
        sparkle(cr, rng.uniform(0, kW), rng.uniform(140, 760), rng.uniform(3, 6), hex(0xffb05a), 0.7);
    for (int i = 0; i < 16; ++i) rock(cr, i * 130 + rng.uniform(-30, 30), kH + 4, rng.uniform(24, 40), hex(0x4a2e34));
}

void stage14(cairo_t* cr, int, int) {
    Rng rng(14);
    sky(cr, kHorizon, hex(0x121a44), hex(0x2a3a7a), hex(0x6a7ab8));
    stars(cr, kW, kHorizon - 20, 300, rng, 0.9);
    // shooting stars with their tails
    for (int i = 0; i < 5; ++i) {
        const double x = 200 + i * 400 + rng.uniform(-60, 60), y = rng.uniform(140, 220);
        // The tail runs up and to the left of the head, so the star seems to fall to the right.
        // The sparkle is drawn afterwards and covers the tail's blunt end.
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 120, y - 40);
        setRgb(cr, hex(0xfff4c0), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        sparkle(cr, x, y, 9, hex(0xfff4c0), 1);
    }
    hills(cr, kW, kHorizon - 20, 20, 700, 0.8, hex(0x3a4a88), hex(0x4a5a98), kHorizon + 20);
    // Arches first, then pillars, so a pillar may stand in front of an arch. The hills after them
    // cover what they overlap of both.
    for (int i = 0; i < 5; ++i)
        ruinedArch(cr, 200 + i * 430 + rng.uniform(-50, 50), kHorizon + 10, 130, 150, hex(0xa8b0d0));
    for (int i = 0; i < 8; ++i)
        pillar(cr, 60 + i * 260 + rng.uniform(-40, 40), kHorizon + 14, rng.uniform(50, 110), 24);
    hills(cr, kW, kHorizon + 10, 8, 380, 0.5, hex(0x8a94b8), hex(0x7a84a8), kH);
    groundBase(cr, hex(0x8c96bc), hex(0x4e5888));
    // These need the ground beneath them already painted: their cut lower edge lies at kHorizon +
    // 50, and their glow has to fall on it.
    for (int i = 0; i < 4; ++i) fallenStar(cr, 300 + i * 480 + rng.uniform(-60, 60), kHorizon + 50, 22, hex(0xffe27a));
    drifts(cr, rng, hex(0xc4cce8), hex(0x3a4474), 0.3);
    lane(cr, kW, 460, 620, hex(0xb8c0e0), 0.35, 0.6);
    for (int i = 0; i < 40; ++i)
        sparkle(cr, rng.uniform(0, kW), rng.uniform(640, 760), rng.uniform(4, 8), hex(0xfff4c0), 0.7);
    for (int i = 0; i < 14; ++i) rock(cr, i * 150 + rng.uniform(-40, 40), kH + 4, rng.uniform(24, 36), hex(0x7a82a8));
}

void stage15(cairo_t* cr, int, int) {
    Rng rng(15);
    sky(cr, kHorizon, hex(0x1e1a3a), hex(0x4a3a6e), hex(0x7a8aa0));
    stars(cr, kW, kHorizon - 120, 90, rng, 0.6);
    hills(cr, kW, kHorizon - 16, 14, 540, 1.5, hex(0x3e4a5e), hex(0x46546a), kHorizon + 20);
    for (int i = 0; i < 12; ++i)
        bareTree(cr, 60 + i * 170 + rng.uniform(-40, 40), kHorizon + 6, rng.uniform(80, 120), hex(0x2e3446), rng);
    // the great dead tree at the far right, where the lantern hangs
    bareTree(cr, 1800, kHorizon + 20, 300, hex(0x262a3a), rng);
    lantern(cr, 1700, kHorizon - 170, 16, hex(0xc8f0a0));
    hills(cr, kW, kHorizon + 8, 8, 400, 2.1, hex(0x5a6a6a), hex(0x4a5a5c), kH);
    groundBase(cr, hex(0x5e6e6c), hex(0x2e3a40));
    for (int i = 0; i < 8; ++i) {
        const double x = 120 + i * 250 + rng.uniform(-50, 50), y = kHorizon + rng.uniform(40, 70);
        ellipse(cr, x, y, rng.uniform(80, 130), 14);
        setVertical(cr, y - 14, y + 14, hex(0x3a4a5e), hex(0x5a7088));
        cairo_fill(cr);
    }
    for (int i = 0; i < 20; ++i) reeds(cr, rng.uniform(0, kW), kHorizon + rng.uniform(30, 60), 40, hex(0x3e4a3e), rng);
    drifts(cr, rng, hex(0x8aa09a), hex(0x1e282e), 0.3);
    lane(cr, kW, 460, 620, hex(0x7a908c), 0.35, 1.6);
    // will-o'-the-wisps over the water
    for (int i = 0; i < 14; ++i) {
        // The position is drawn once so that the halo and the bright core share a centre.
        const double x = rng.uniform(0, kW), y = rng.uniform(160, 330);
        glow(cr, x, y, 22, hex(0xc8f0a0), 0.6);
        ellipse(cr, x, y, 4, 4);
        setRgb(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
    // Mist follows the wisps and dims those it crosses. The last reeds come after it and stay
    // sharp, unlike those of stage8, which are painted before the mist.
    fog(cr, rng, 200, 380, 3, hex(0xb8c4d8), 0.4);
    for (int i = 0; i < 30; ++i) reeds(cr, rng.uniform(0, kW), kH + 2, 60, hex(0x2e3a34), rng);
}

}  // namespace artgen
