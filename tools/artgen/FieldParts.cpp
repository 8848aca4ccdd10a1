// The pieces every battlefield shares (FieldParts.h).
#include "FieldParts.h"

#include <cmath>

#include "Scenery.h"

namespace artgen {

// Paints the layers the battlefields share straight onto the caller's cairo context, so later
// calls cover earlier ones. Positions are in field units, with y growing downwards from the sky to
// the ground. The ridges, peaks and clouds take their variation from the caller's Rng, and each
// call advances it, so adding or reordering draws changes whatever is drawn afterwards. The ground
// is one gradient that is clear at y 340 and solid from about y 404.
void groundBase(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kHorizon + 10, 0, kH);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.15, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, kHorizon + 10, kW, kH - kHorizon);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drifts(cairo_t* cr, Rng& rng, Rgb light, Rgb shade, double alpha) {
    const double ys[] = {410, 530, 665};
    for (double y : ys) {
        // One phase serves both passes below, which keeps the light line on the crest of the
        // shaded band.
        double phase = rng.uniform(0, 6);
        cairo_new_path(cr);
        for (double x = -20; x <= kW + 20; x += 16) {
            cairo_line_to(cr, x, y + 10 * std::sin(x / 230 + phase) + 5 * std::sin(x / 71 + phase));
        }
        cairo_line_to(cr, kW + 20, y + 40);
        cairo_line_to(cr, -20, y + 40);
        cairo_close_path(cr);
        setVertical(cr, y - 10, y + 40, shade, shade, alpha, 0);
        cairo_fill(cr);
        cairo_new_path(cr);
        for (double x = -20; x <= kW + 20; x += 16) {
            cairo_line_to(cr, x, y - 2 + 10 * std::sin(x / 230 + phase) + 5 * std::sin(x / 71 + phase));
        }
        setRgb(cr, light, alpha * 1.4);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void mountains(cairo_t* cr, Rng& rng, double baseY, Rgb body, Rgb cap, int count) {
    for (int i = 0; i < count; ++i) {
        // Needs a count of at least 2, as the spacing divides by count - 1: 5 peaks start from x
        // 0, 512, 1024, 1536 and 2048 before the jitter.
        double x = i * kW / (count - 1) + rng.uniform(-60, 60);
        double h = rng.uniform(110, 170), half = h * rng.uniform(1.3, 1.7);
        cairo_new_path(cr);
        cairo_move_to(cr, x - half, baseY);
        cairo_curve_to(cr, x - half * 0.55, baseY - h * 0.55, x - 22, baseY - h, x, baseY - h);
        cairo_curve_to(cr, x + 22, baseY - h, x + half * 0.55, baseY - h * 0.55, x + half, baseY);
        cairo_close_path(cr);
        setVertical(cr, baseY - h, baseY, body, darken(body, 0.06));
        // Keeps the path, because the clip below reuses the silhouette to hold the cap inside the
        // peak.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // the snow cap: everything above a wavy line
        double cy = baseY - h * 0.62;
        cairo_new_path(cr);
        cairo_move_to(cr, x - half, baseY - h - 10);
        cairo_line_to(cr, x + half, baseY - h - 10);
        cairo_line_to(cr, x + half, cy);
        // Runs right to left, since the outline has just come down the right side.
        for (int k = 8; k >= 0; --k) {
            double px = x - half + 2 * half * k / 8;
            cairo_line_to(cr, px, cy + ((k % 2) ? 10 : -4));
        }
        cairo_close_path(cr);
        setRgb(cr, cap);
        cairo_fill(cr);
        cairo_restore(cr);
        // a shaded flank
        cairo_new_path(cr);
        // Retraces the right slope, so the shade stays within the body without the clip.
        cairo_move_to(cr, x, baseY - h);
        cairo_curve_to(cr, x + 22, baseY - h, x + half * 0.55, baseY - h * 0.55, x + half, baseY);
        cairo_line_to(cr, x + half * 0.2, baseY);
        cairo_close_path(cr);
        setRgb(cr, darken(body, 0.3), 0.12);
        cairo_fill(cr);
    }
}

void skyClouds(cairo_t* cr, Rng& rng, int count, Rgb colour, double alpha, double y0, double y1) {
    for (int i = 0; i < count; ++i) {
        // Centres each cloud in its own equal slice: 4 clouds start from x 256, 768, 1280 and
        // 1792.
        double x = (i + 0.5) * kW / count + rng.uniform(-80, 80);
        cloud(cr, x, rng.uniform(y0, y1), rng.uniform(50, 90), colour, alpha);
    }
}

}  // namespace artgen
