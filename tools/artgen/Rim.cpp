#include "Rim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Draw.h"

namespace artgen {

namespace {

constexpr Rgb kHalo = hex(0xfffdf6);
constexpr double kHaloReach = 2.2;  // pixels of light band beyond the body's edge
constexpr double kInkReach = 3.5;   // and a thin line of ink around that
constexpr double kMargin = 4;       // the rim and a little air, kept inside the frame

// How the figure is fitted into its frame: shrunk about the frame's centre,
// then moved sideways.
struct Fit {
    double scale = 1, shift = 0;
};

// The fitted figure on a surface `pad` pixels larger than the frame on every side.
cairo_surface_t* renderFigure(int w, int h, const std::function<void(cairo_t*)>& body, Fit fit, int pad = 0) {
    cairo_surface_t* figure = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w + 2 * pad, h + 2 * pad);
    cairo_t* fc = cairo_create(figure);
    const double scale = fit.scale;
    cairo_translate(fc, pad + w / 2.0 + fit.shift, pad + h / 2.0);
    cairo_scale(fc, scale, scale);
    cairo_translate(fc, -w / 2.0, -h / 2.0);
    body(fc);
    cairo_destroy(fc);
    cairo_surface_flush(figure);
    return figure;
}

// The solid part of the figure: soft glows and faint wisps inside it get no rim.
cairo_surface_t* silhouetteOf(cairo_surface_t* figure) {
    const int w = cairo_image_surface_get_width(figure), h = cairo_image_surface_get_height(figure);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(mask);
    const unsigned char* src = cairo_image_surface_get_data(figure);
    unsigned char* dst = cairo_image_surface_get_data(mask);
    const int srcStride = cairo_image_surface_get_stride(figure), dstStride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * srcStride);
        for (int x = 0; x < w; ++x) {
            const int a = int(row[x] >> 24);
            dst[y * dstStride + x] = static_cast<unsigned char>(std::clamp((a - 96) * 255 / 96, 0, 255));
        }
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

// How the figure must shrink and move for its silhouette to keep kMargin from
// every edge of the w x h frame: sideways it is moved first, since a unit is
// centred on its position anyway; it shrinks only when it is too big. The mask
// is the figure drawn with `pad` pixels of room around the frame.
Fit fitOf(cairo_surface_t* mask, int w, int h, int pad) {
    const int mw = cairo_image_surface_get_width(mask), mh = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int left = mw, right = -1, top = mh, bottom = -1;
    for (int y = 0; y < mh; ++y) {
        for (int x = 0; x < mw; ++x) {
            if (data[y * stride + x] == 0) continue;
            left = std::min(left, x - pad);
            right = std::max(right, x + 1 - pad);
            top = std::min(top, y - pad);
            bottom = std::max(bottom, y + 1 - pad);
        }
    }
    Fit fit;
    if (right < 0) return fit;
    const double cx = w / 2.0, cy = h / 2.0;
    auto limit = [&](double reach, double room) {
        if (reach > room) fit.scale = std::min(fit.scale, room / reach);
    };
    limit(right - left, w - 2 * kMargin);
    limit(cy - top, cy - kMargin);
    limit(bottom - cy, h - kMargin - cy);
    const double l = cx + (left - cx) * fit.scale, r = cx + (right - cx) * fit.scale;
    if (l < kMargin) fit.shift = kMargin - l;
    if (r > w - kMargin) fit.shift = (w - kMargin) - r;
    return fit;
}

// The silhouette grown by `reach` pixels in the current source colour: copies of
// its mask stamped around two circles.
void grow(cairo_t* cr, cairo_surface_t* mask, double reach) {
    for (double r : {reach * 0.5, reach}) {
        const int steps = r < 2 ? 12 : 24;
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * M_PI * i / steps;
            cairo_mask_surface(cr, mask, r * std::cos(a), r * std::sin(a));
        }
    }
}

}  // namespace

void drawRimmed(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& body, double bodyAlpha) {
    // measured first with room around it, since parts may reach past the frame
    const int pad = std::max(w, h) / 2;
    cairo_surface_t* roomy = renderFigure(w, h, body, Fit{}, pad);
    cairo_surface_t* roomyMask = silhouetteOf(roomy);
    const Fit fit = fitOf(roomyMask, w, h, pad);
    cairo_surface_destroy(roomyMask);
    cairo_surface_destroy(roomy);
    cairo_surface_t* figure = renderFigure(w, h, body, fit);
    cairo_surface_t* mask = silhouetteOf(figure);
    cairo_save(cr);
    cairo_push_group(cr);
    setRgb(cr, kInk);
    grow(cr, mask, kInkReach);
    setRgb(cr, kHalo);
    grow(cr, mask, kHaloReach);
    // the rim lies only outside the figure, so a see-through body shows the
    // ground behind it, not the rim
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_set_source_surface(cr, figure, 0, 0);
    cairo_paint_with_alpha(cr, bodyAlpha);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
    cairo_surface_destroy(figure);
}

}  // namespace artgen
