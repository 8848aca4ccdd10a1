// The battlefields, one per row of the stage table, 2048 x 768 each, one palette per stage. Units walk
// across y 200..600, so the ground there stays calm. Every one is opaque and
// carries the rail the magic readout sits on.
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "Registry.h"
#include "assets/StageTable.h"
#include "FieldParts.h"
#include "MireFields.h"
#include "Scenery.h"
#include "Widgets.h"

namespace artgen {

namespace {

// The picture is built back to front: sky, sun, clouds, mountains, two rows of pines, ground, then
// snow. Later calls paint over earlier ones, so moving a call changes what hides what.
void stage1(cairo_t* cr, int, int) {
    // All the scatter below draws on this one seeded generator in turn, so adding, removing or
    // reordering a random call shifts the placing of everything drawn after it, not just the item
    // changed.
    Rng rng(1);
    sky(cr, kHorizon, hex(0x4f8fd0), hex(0x9fcdf0), hex(0xe6f5ff));
    glow(cr, 1560, 190, 190, hex(0xfff4c2), 0.8);
    ellipse(cr, 1560, 190, 44, 44);
    setRgb(cr, hex(0xfffbe6));
    cairo_fill(cr);
    skyClouds(cr, rng, 7, kWhite, 0.85, 150, 215);
    mountains(cr, rng, kHorizon + 10, hex(0xa9c6ea), hex(0xf7fbff), 9);
    hills(cr, kW, kHorizon - 8, 14, 520, 1.9, hex(0xdfeefc), hex(0xdfeefc), kH);
    // Thirty trees 70 apart run from 0 to 2030, enough to fill the 2048 pixel width; the jitter of
    // 25 breaks up the even spacing.
    for (int i = 0; i < 30; ++i) {
        double x = i * 70 + rng.uniform(-25, 25);
        pineTree(cr, x, kHorizon - 2 + rng.uniform(-4, 4), rng.uniform(50, 70), hex(0x5aa39a), true);
    }
    hills(cr, kW, kHorizon + 14, 10, 620, 0.4, hex(0xf2f8ff), hex(0xe7f0fc), kH);
    // The second row stands lower, taller (80..110 against 50..70) and darker than the first,
    // which makes it read as nearer.
    for (int i = 0; i < 16; ++i) {
        double x = i * 130 + rng.uniform(-30, 30);
        pineTree(cr, x, kHorizon + 26 + rng.uniform(-4, 8), rng.uniform(80, 110), hex(0x3f8f87), true);
    }
    groundBase(cr, hex(0xf3f8ff), hex(0xd0def3));
    snowman(cr, 760, kHorizon + 22, 40);
    snowman(cr, 1830, kHorizon + 20, 36);
    drifts(cr, rng, kWhite, hex(0xb4c9e6), 0.35);
    lane(cr, kW, 455, 615, hex(0xc3d6ee), 0.35, 0.3);
    // Rooted 6 pixels below the bottom edge, so the frame cuts the bushes off at the base and they
    // look like foreground.
    for (int i = 0; i < 14; ++i) {
        snowBush(cr, i * 150 + rng.uniform(-40, 40), kH + 6, rng.uniform(28, 40), hex(0x4f9a8f), hex(0xf7fbff));
    }
    // Last, so that flakes fall in front of everything else. They start at y 130, just under the
    // rail, which ends at 124.
    snowfall(cr, kW, 130, 700, 120, rng, 0.8);
}

void stage2(cairo_t* cr, int, int) {
    Rng rng(2);
    sky(cr, kHorizon, hex(0x5d55a8), hex(0xf09a8f), hex(0xffd9a0));
    glow(cr, 1240, 300, 260, hex(0xffd27a), 0.7);
    ellipse(cr, 1240, 300, 70, 70);
    setRgb(cr, hex(0xffb35c));
    cairo_fill(cr);
    skyClouds(cr, rng, 6, hex(0xffd6e0), 0.8, 150, 230);
    // This far band is filled only to kHorizon + 20. The next one starts around kHorizon - 4 and
    // is filled to kH, so it hides the straight lower edge; keep that overlap if either is moved.
    hills(cr, kW, kHorizon - 30, 30, 700, 0.2, hex(0xb88ab8), hex(0xd9a3b3), kHorizon + 20);
    hills(cr, kW, kHorizon - 4, 14, 460, 2.0, hex(0xf0b98f), hex(0xf2c89a), kH);
    hills(cr, kW, kHorizon + 14, 8, 520, 0.6, hex(0xf7d7a6), hex(0xf6dcaa), kH);
    const Rgb roofs[] = {hex(0xe0565e), hex(0x4aa3a8), hex(0x8d6cc9), hex(0xf08a3c)};
    const Rgb walls[] = {hex(0xfff1dc), hex(0xffe3c4), hex(0xf7e8ff)};
    for (int i = 0; i < 16; ++i) {
        double x = 80 + i * 128 + rng.uniform(-24, 24);
        // About one slot in three gets a tree and the others a house. The two branches use up
        // different numbers of random values, so changing the odds also rearranges the rest of the
        // picture.
        if (rng.below(3) == 0) {
            roundTree(cr, x, kHorizon + 8, rng.uniform(60, 80), hex(0x7fbf6a));
        } else {
            house(cr, x, kHorizon + 10, rng.uniform(46, 60), rng.uniform(38, 52), walls[rng.below(3)],
                  roofs[rng.below(4)], true);
        }
    }
    groundBase(cr, hex(0xf6dcaa), hex(0xdcae7c));
    // a string of lanterns above the lane
    for (int seg = 0; seg < 8; ++seg) {
        // Each string spans 200 of its 256 pixel segment, leaving a gap of 56 before the next: the
        // first runs from 40 to 240, the second starts at 296 and the last ends at 2032.
        double x0 = seg * 256 + 40, x1 = x0 + 200, y = 360;
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, x0 + 60, y + 30, x1 - 60, y + 30, x1, y);
        setRgb(cr, hex(0x8a5a3c), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int k = 1; k < 5; ++k) {
            double t = k / 5.0;
            // The cord's two control points hang 30 below its ends, so its sag at t is 3 * 30 * t
            // * (1 - t), which is what 30 * 4 * 0.75 comes to here. At t = 0.4 that is 21.6; the
            // extra 8 is the lantern's vertical radius, so its top touches the cord. A change to
            // the curve's 30 must be made here too.
            double lx = x0 + (x1 - x0) * t, ly = y + 30 * 4 * t * (1 - t) * 0.75 + 8;
            glow(cr, lx, ly, 18, hex(0xffd27a), 0.5);
            ellipse(cr, lx, ly, 6, 8);
            fillInk(cr, k % 2 ? hex(0xff7a6b) : hex(0xffc94a), 1.5);
        }
    }
    drifts(cr, rng, hex(0xfff3dc), hex(0xc99a6c), 0.3);
    lane(cr, kW, 460, 620, hex(0xfff0d2), 0.5, 1.1);
    groundSpeckles(cr, kW, 640, 740, 40, hex(0xa9784c), 0.45, rng);
    const Rgb petals[] = {hex(0xff8fb0), hex(0xffffff), hex(0xffc94a), hex(0xc4a3ff)};
    for (int i = 0; i < 40; ++i) {
        flower(cr, rng.uniform(0, kW), rng.uniform(700, 750), rng.uniform(5, 8), petals[rng.below(4)]);
    }
}

void stage3(cairo_t* cr, int, int) {
    Rng rng(3);
    sky(cr, kHorizon, hex(0x2b275a), hex(0x5a519c), hex(0xa59bd8));
    // Starts with a new path because cairo keeps one current path per context, and leftover points
    // would otherwise be filled along with the bolt.
    auto boltPath = [cr](double x, double y) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 18, y + 40);
        cairo_line_to(cr, x - 4, y + 38);
        cairo_line_to(cr, x - 20, y + 80);
        cairo_line_to(cr, x + 14, y + 30);
        cairo_line_to(cr, x, y + 32);
        cairo_line_to(cr, x + 12, y);
        cairo_close_path(cr);
    };
    for (int i = 0; i < 4; ++i) {
        double x = 300 + i * 480 + rng.uniform(-60, 60), y = rng.uniform(180, 240);
        boltPath(x, y);
        glow(cr, x - 4, y + 40, 70, hex(0xfff2a0), 0.35);
        // Laid a second time because glow draws on the same context in between, so the first path
        // can't be counted on to be there for the fill.
        boltPath(x, y);
        setRgb(cr, hex(0xfff07a));
        cairo_fill(cr);
    }
    // Painted after the bolts, so a cloud that overlaps one hides its top and the bolt seems to
    // come out of it.
    for (int i = 0; i < 9; ++i) {
        double x = i * 240 + rng.uniform(-40, 40);
        cloud(cr, x, rng.uniform(150, 200), rng.uniform(80, 120), hex(0x7d73b8), 0.9);
    }
    // crags
    for (int i = 0; i < 14; ++i) {
        double x = i * 150 + rng.uniform(-30, 30), hgt = rng.uniform(60, 130), w = rng.uniform(50, 90);
        cairo_new_path(cr);
        cairo_move_to(cr, x - w, kHorizon + 10);
        cairo_line_to(cr, x - w * 0.4, kHorizon - hgt * 0.7);
        cairo_line_to(cr, x - w * 0.1, kHorizon - hgt);
        cairo_line_to(cr, x + w * 0.3, kHorizon - hgt * 0.6);
        cairo_line_to(cr, x + w, kHorizon + 10);
        cairo_close_path(cr);
        setVertical(cr, kHorizon - hgt, kHorizon, hex(0x6b5f9e), hex(0x4e4680));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 10);
        // A 10 pixel stroke with round joins, in the same gradient as the fill, rounds off the
        // crag's corners and widens it by 5 pixels all round. The stroke must preserve the path,
        // or the fill would have nothing left to paint.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    hills(cr, kW, kHorizon + 6, 10, 380, 0.7, hex(0xb9dfcc), hex(0xa9d2bf), kH);
    groundBase(cr, hex(0xa9d2bf), hex(0x6f9b90));
    // glowing mushrooms at the back edge
    for (int i = 0; i < 12; ++i) {
        double x = 90 + i * 170 + rng.uniform(-40, 40), y = kHorizon + rng.uniform(30, 50);
        double s = rng.uniform(10, 16);
        glow(cr, x, y - s, s * 3, hex(0xb6fff0), 0.35);
        roundedRect(cr, x - s * 0.2, y - s, s * 0.4, s, s * 0.15);
        setRgb(cr, hex(0xf4f0ff));
        cairo_fill(cr);
        cairo_new_path(cr);
        // With y pointing down, the arc from pi to 2 pi is the upper half of the circle; closing
        // it gives the cap its flat underside. It is centred on the stem's top: for s = 10 the
        // stem is 4 wide and the cap 14.
        cairo_arc(cr, x, y - s, s * 0.7, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillInk(cr, hex(0x7fe0d0), 1.5);
    }
    drifts(cr, rng, hex(0xd4f2e2), hex(0x4f7f73), 0.3);
    lane(cr, kW, 460, 620, hex(0xc9ead9), 0.4, 2.1);
    groundSpeckles(cr, kW, 640, 740, 40, hex(0x4f7f73), 0.45, rng);
    for (int i = 0; i < 16; ++i) rock(cr, i * 130 + rng.uniform(-30, 30), kH + 4, rng.uniform(24, 40), hex(0x7d72b0));
}

void stage4(cairo_t* cr, int, int) {
    Rng rng(4);
    sky(cr, kHorizon, hex(0x4680d6), hex(0x9fd0ff), hex(0xfff1da));
    // rainbow
    const Rgb bands[] = {hex(0xff8a8a), hex(0xffc46b), hex(0xfff08a), hex(0x9be38a), hex(0x8fc8ff), hex(0xc4a3ff)};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Radii go from 420 down to 350 in steps of 14, the same as the line width, so the bands
        // touch without gaps or overlap. The arcs stop short of a half circle, and their ends land
        // a little below the horizon, where the cloud floor is painted later.
        cairo_arc(cr, 1100, kHorizon + 120, 420 - i * 14, M_PI * 1.08, M_PI * 1.92);
        setRgb(cr, bands[i], 0.45);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    skyClouds(cr, rng, 8, kWhite, 0.9, 150, 240);
    // floating islands
    for (int i = 0; i < 4; ++i) {
        double x = 250 + i * 520 + rng.uniform(-50, 50), y = rng.uniform(175, 230);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 50, y);
        cairo_curve_to(cr, x - 30, y + 40, x + 30, y + 40, x + 50, y);
        cairo_close_path(cr);
        setRgb(cr, hex(0xc9b4e0));
        cairo_fill(cr);
        // The grass ellipse is slightly wider than the island's flat top (52 against 50 each way),
        // so it covers that straight edge. The pillar follows, to stand on the grass.
        ellipse(cr, x, y, 52, 10);
        setRgb(cr, hex(0xa9e39a));
        cairo_fill(cr);
        pillar(cr, x + 14, y, 34, 10);
    }
    for (int i = 0; i < 9; ++i)
        pillar(cr, 120 + i * 230 + rng.uniform(-30, 30), kHorizon + 16, rng.uniform(80, 120), 26);
    // the floor is cloud
    hills(cr, kW, kHorizon + 10, 6, 300, 0.3, kWhite, kWhite, kH);
    // Clouds 82 apart, each at least 50 in size, break up the floor's smooth top edge along the
    // whole width.
    for (int i = 0; i < 26; ++i) {
        double x = i * 82 + rng.uniform(-20, 20);
        cloud(cr, x, kHorizon + 6 + rng.uniform(-6, 6), rng.uniform(50, 70), kWhite, 1);
    }
    groundBase(cr, hex(0xf7f0ff), hex(0xdcc9f2));
    drifts(cr, rng, kWhite, hex(0xcdb8ec), 0.35);
    lane(cr, kW, 460, 620, hex(0xfff3c9), 0.5, 0.6);
    for (int i = 0; i < 18; ++i) {
        cloud(cr, i * 118 + rng.uniform(-30, 30), kH - 8, rng.uniform(40, 60), kWhite, 0.95);
    }
    for (int i = 0; i < 26; ++i) {
        sparkle(cr, rng.uniform(0, kW), rng.uniform(640, 760), rng.uniform(5, 9), hex(0xf5c542), 0.6);
    }
}

// A curtain of 14 faint strokes following the same wave, each 4 pixels below the last. They are 10
// wide, so neighbours overlap and their low alphas add up to a soft band with thin edges. `phase`
// shifts the wave, so two curtains don't run parallel.
void aurora(cairo_t* cr, double y, Rgb colour, double phase) {
    for (int k = 0; k < 14; ++k) {
        cairo_new_path(cr);
        for (double x = -20; x <= kW + 20; x += 20) {
            // On an empty path the first cairo_line_to acts as a move, which is why each stroke
            // needs the new path above. The run from -20 to kW + 20 keeps the stroke's ends out of
            // the picture.
            cairo_line_to(cr, x, y + k * 4 + 34 * std::sin(x / 260 + phase) + 14 * std::sin(x / 97 + phase * 2));
        }
        setRgb(cr, colour, 0.06 + 0.01 * (k % 3));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
}

void stage5(cairo_t* cr, int, int) {
    Rng rng(5);
    sky(cr, kHorizon, hex(0x10163d), hex(0x263889), hex(0x5872c6));
    stars(cr, kW, kHorizon - 20, 260, rng, 0.9);
    aurora(cr, 150, hex(0x7dffc8), 0.4);
    aurora(cr, 185, hex(0xff9be0), 2.3);
    glow(cr, 1680, 175, 120, hex(0xdff0ff), 0.6);
    crescent(cr, 1680, 175, 42, 0.45, hex(0xfffbe0));
    hills(cr, kW, kHorizon - 30, 24, 800, 1.0, hex(0x3b4f9c), hex(0x4a63b3), kHorizon + 20);
    // ice palace far right
    for (int i = 0; i < 5; ++i) {
        // Heights come out as 120, 160, 200, 160, 120: a symmetric group with its tallest spire in
        // the middle.
        double x = 1760 + i * 46, h = (i == 2) ? 200 : 120 + (i % 2) * 40;
        crystal(cr, x, kHorizon + 6, h, 0, hex(0x9fc9ff));
    }
    for (int i = 0; i < 18; ++i) {
        double x = i * 104 + rng.uniform(-20, 20);
        // Keeps the small crystals clear of the palace. With slots 104 apart only the last one, at
        // 1748..1788, falls in this range. A skipped slot has used its random x but not its height
        // and lean, so changing the range also alters what is scattered afterwards.
        if (x > 1700 && x < 2000) continue;
        crystal(cr, x, kHorizon + 10, rng.uniform(40, 90), rng.uniform(-0.3, 0.3), hex(0x7fb0f0));
    }
    hills(cr, kW, kHorizon + 10, 8, 360, 0.2, hex(0xeaf4ff), hex(0xd9ebff), kH);
    groundBase(cr, hex(0xd9ebff), hex(0x8fa8dc));
    drifts(cr, rng, kWhite, hex(0x6f88c4), 0.3);
    lane(cr, kW, 460, 620, hex(0xeef6ff), 0.4, 1.7);
    for (int i = 0; i < 14; ++i) {
        double x = i * 150 + rng.uniform(-40, 40);
        // Three crystals to a cluster, 14 apart: the middle one upright, the outer two leaning
        // opposite ways by 0.35.
        for (int k = 0; k < 3; ++k) {
            crystal(cr, x + (k - 1) * 14, kH + 6, rng.uniform(30, 60), (k - 1) * 0.35, hex(0x8fbcf5));
        }
    }
    for (int i = 0; i < 40; ++i) {
        sparkle(cr, rng.uniform(0, kW), rng.uniform(640, 760), rng.uniform(4, 8), kWhite, 0.8);
    }
    snowfall(cr, kW, 130, 700, 90, rng, 0.7);
}

// The rail along the top of the battlefield that the magic readout's darkened
// box (screen 60..400 x 65..114) sits on. The readout stays put while the field
// scrolls under it, so the rail is the same all along the field and seems to
// stay put too; it matches the deployment panel. The battle screen lays the
// rail again, opaque, over whatever flies up to it (r/top_band.png).
constexpr double kRailTop = 55, kRailBottom = 124;

// `alpha` affects only the gradient fill; the ink edges and the pale inner lines look the same at
// any value.
void readoutRail(cairo_t* cr, double alpha) {
    cairo_rectangle(cr, 0, kRailTop, kW, kRailBottom - kRailTop);
    setVertical(cr, kRailTop, kRailBottom, hex(0x2e3466), hex(0x1d2146), alpha, alpha);
    cairo_fill(cr);
    // One pixel inside each edge, so the 2 pixel ink lines cover exactly 55..57 and 122..124 and
    // nothing spills outside the rail.
    for (double y : {kRailTop + 1, kRailBottom - 1}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y : {kRailTop + 4, kRailBottom - 4}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    setRgb(cr, hex(0x8f97e0), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// One battlefield per stage of the game's own, keyed by its file's name
// (data/stages/<file>.stage).
struct StageField {
    // The key the lookup and the compile-time check go by; it must match the stage's file name
    // without its extension.
    std::string_view file;
    void (*draw)(cairo_t*, int, int);
};
// The first five painters are defined above, the others come from the included headers. Their two
// int arguments are the picture's size, which the five here ignore in favour of kW and kH.
constexpr StageField kStageFns[] = {
    {"stage1", stage1},   {"stage2", stage2},   {"stage3", stage3},   {"stage4", stage4},   {"stage5", stage5},
    {"stage6", stage6},   {"stage7", stage7},   {"stage8", stage8},   {"stage9", stage9},   {"stage10", stage10},
    {"stage11", stage11}, {"stage12", stage12}, {"stage13", stage13}, {"stage14", stage14}, {"stage15", stage15},
};
// Stops the build when a stage has no battlefield, rather than leaving the lookup in drawStage to
// fail at run time.
static_assert(everyStageHasRow(kStageFns, &StageField::file), "a battlefield per stage file: add its row to kStageFns");

}  // namespace

// Paints the bare field, without the rail; addStages lays that on top for the finished background.
void drawStage(cairo_t* cr, int stage) { findStageRow(kStageFns, &StageField::file, stage).draw(cr, int(kW), int(kH)); }

void addStages(Registry& reg) {
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        // `stage` is captured by value, so each entry keeps its own number after the loop has
        // moved on. The rail goes on last, over any sky or cloud that reaches it, and at 0.92 lets
        // a trace of them through.
        reg.add(stageRow(stage).background, [stage](cairo_t* cr, int, int) {
            drawStage(cr, stage);
            readoutRail(cr, 0.92);
        });
    }
    reg.add("r/top_band.png", [](cairo_t* cr, int, int) { readoutRail(cr, 1.0); });
}

}  // namespace artgen
