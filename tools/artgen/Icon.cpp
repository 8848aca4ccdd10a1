/*
 * Draws the snow hut badge back to front in a fixed 256-unit space, then offers it as PNG entries
 * and as an SVG file. `drawIcon` is the one drawing routine behind both: `addIcon` registers it
 * for six sizes, and `writeIconSvg` runs it on a stream surface whose output gathers in a string
 * before it goes to disk. The order of painting matters, because each layer covers part of the one
 * before it.
 */
#include "Icon.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "Draw.h"
#include "Hut.h"
#include "Registry.h"

namespace artgen {

namespace {

constexpr double kUnits = 256;  // the icon is drawn in 256 units whatever its size

void badgePath(cairo_t* cr) { roundedRect(cr, 10, 10, 236, 236, 58); }

// The sides rise straight up from the ground, as the first control point shares the corner's x,
// and meet level at the top, where the second shares its y.
void domePath(cairo_t* cr, double cx, double ground, double half, double top) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, ground);
    cairo_curve_to(cr, cx - half, top + (ground - top) * 0.3, cx - half * 0.52, top, cx, top);
    cairo_curve_to(cr, cx + half * 0.52, top, cx + half, top + (ground - top) * 0.3, cx + half, ground);
    cairo_close_path(cr);
}

}  // namespace

void drawIcon(cairo_t* cr, int size) {
    const double s = size / kUnits;
    // line widths in units that stay at least `px` device pixels wide
    auto line = [s](double units, double px) { return std::max(units, px / s); };
    // Sizes 16 and 32 lose the glow, sparkles, pennant, seams and shine.
    const bool fine = size >= 48;
    cairo_save(cr);
    cairo_scale(cr, s, s);

    // the sky badge, with snow along its bottom
    badgePath(cr);
    setVertical(cr, 10, 246, hex(0x4f8fd0), hex(0xb9e0fa));
    cairo_fill(cr);
    isolated(cr, [&] {
        badgePath(cr);
        cairo_clip(cr);
        if (fine) {
            glow(cr, 186, 62, 60, hex(0xfff4c2), 0.6);
            Rng rng(256);
            for (int i = 0; i < 7; ++i)
                sparkle(cr, rng.uniform(30, 226), rng.uniform(28, 110), rng.uniform(5, 9), kWhite, 0.9);
        }
        ellipse(cr, 128, 262, 190, 76);
        setVertical(cr, 186, 262, hex(0xf7fbff), hex(0xd4e4f6));
        cairo_fill(cr);
    });

    const double cx = 128, ground = 214, half = 92, top = 64;
    if (fine) {
        // the pennant on the dome
        cairo_move_to(cr, cx + 10, top + 6);
        cairo_line_to(cr, cx + 10, top - 40);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 7);
        // The path is preserved so that the narrower brown stroke can run over the same line,
        // leaving 1.75 units of ink on each side.
        cairo_stroke_preserve(cr);
        setRgb(cr, hex(0xb07a4c));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 12, top - 40);
        cairo_curve_to(cr, cx + 26, top - 36, cx + 36, top - 40, cx + 50, top - 31);
        cairo_curve_to(cr, cx + 36, top - 24, cx + 26, top - 26, cx + 12, top - 20);
        cairo_close_path(cr);
        fillInk(cr, hex(0xff6b8a), 3);
    }
    // the dome of packed snow
    domePath(cr, cx, ground, half, top);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillPatternInk(cr, snowDomeShade({cx - 30, top + 36, 8, cx, top + 80, 130}), line(5, 1.2));
    if (fine) {
        // snow-block seams
        isolated(cr, [&] {
            domePath(cr, cx, ground, half, top);
            cairo_clip(cr);
            setRgb(cr, hex(0x9db4dc), 0.8);
            cairo_set_line_width(cr, 2.5);
            for (int row = 0; row < 3; ++row) {
                const double y = top + 44 + row * 34;
                cairo_move_to(cr, cx - half, y + 4);
                cairo_curve_to(cr, cx - half / 2, y - 4, cx + half / 2, y - 4, cx + half, y + 4);
                for (int k = -3; k <= 3; ++k) {
                    // Odd rows shift by 15, half the step of 30, so the joints are staggered like
                    // brickwork. Joints that fall outside the dome are cut off by the clip.
                    const double x = cx + k * 30 + (row % 2) * 15;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y - 28);
                }
            }
            cairo_stroke(cr);
        });
        shine(cr, cx - 44, top + 40, 22, 14, 0.8);
    }
    // the warm doorway
    const double doorHalf = 34, doorTop = ground - 70;
    cairo_new_path(cr);
    // The arch's top lies one radius above its centre: 144 + 34 puts the centre at 178, and the
    // round top comes back to 144.
    doorwayPath(cr, cx, ground, doorHalf, doorTop + doorHalf);
    fillPatternInk(cr, doorLight({cx, ground - 16, 4, cx, ground - 28, 56}), line(4.5, 1));
    // the drift along the base, inside the badge
    isolated(cr, [&] {
        badgePath(cr);
        cairo_clip(cr);
        fluffyCircle(cr, cx, ground + 4, half + 6, 12, 12, 0.1, 0.3);
        fillInk(cr, hex(0xf4f8ff), line(4, 1));
    });

    // The outline comes last and unclipped, since half its width lies outside the badge. At size
    // 16 it is 19.2 units wide, so 9.6 go outwards and still fit in the margin of 10.
    badgePath(cr);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, line(7, 1.2));
    cairo_stroke(cr);
    cairo_restore(cr);
}

bool writeIconSvg(const std::filesystem::path& file) {
    std::string svg;
    // Cairo may deliver the document in many pieces, so each is appended. The string must outlive
    // the surface that writes to it.
    auto append = [](void* to, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(append, &svg, kUnits, kUnits);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, int(kUnits));
    cairo_destroy(cr);
    // Finishing pushes the rest of the document into the string, so the status is read after it
    // and before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn) return false;
    // Cairo names the drawing after a count of every surface the process has
    // made, which depends on what else was drawn; the file must not.
    const std::string tag = "id=\"surface";
    if (std::size_t at = svg.find(tag); at != std::string::npos) {
        const std::size_t end = svg.find('"', at + tag.size());
        // The span runs from the tag to its closing quote, so `id="surface12"` becomes
        // `id="icon"`. If the tag isn't found, the text is written unchanged.
        if (end != std::string::npos) svg.replace(at, end + 1 - at, "id=\"icon\"");
    }
    std::ofstream out(file, std::ios::binary);
    out << svg;
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers both.
    return bool(out.flush());
}

void addIcon(Registry& reg) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // The loop's size only builds the name, which has to match a manifest path. The drawing
        // takes its size from the width it is called with, so the callback captures nothing.
        reg.add("r/icon/icon_" + std::to_string(size) + ".png", [](cairo_t* cr, int w, int) { drawIcon(cr, w); });
    }
}

}  // namespace artgen
