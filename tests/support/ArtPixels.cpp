/*
 * Decodes PNG files through cairo into straight RGBA bytes and does the colour arithmetic for
 * judging them. A colour from at() can be laid over another with over() and turned into a
 * luminance, and two luminances give a contrast ratio. Only load() touches cairo; the rest works
 * on plain numbers.
 */
#include "support/ArtPixels.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

Picture Picture::load(const std::string& file) {
    Picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        p.width_ = cairo_image_surface_get_width(s);
        p.height_ = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const bool hasAlpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
        p.pixels_.resize(std::size_t(p.width_) * std::size_t(p.height_) * 4);
        for (int y = 0; y < p.height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
            for (int x = 0; x < p.width_; ++x) {
                const std::uint32_t v = row[x];
                // Without an alpha format the top byte of the word is undefined, so it must not be
                // read as alpha.
                const unsigned a = hasAlpha ? v >> 24 : 255;
                unsigned c[3] = {(v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff};
                std::uint8_t* out = &p.pixels_[p.index(x, y)];
                // Cairo stores colour multiplied by alpha. This divides it out, rounding to
                // nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 would divide
                // by zero.
                for (int k = 0; k < 3; ++k)
                    out[k] = std::uint8_t(a == 0 ? 0 : std::min(255u, (c[k] * 255 + a / 2) / a));
                out[3] = std::uint8_t(a);
            }
        }
    }
    cairo_surface_destroy(s);
    return p;
}

Picture Picture::art(std::string_view path) { return load(std::string(QUENMIRE_STAGE_DIR) + "/" + std::string(path)); }

Rgba Picture::at(int x, int y) const {
    const std::uint8_t* p = &pixels_[index(x, y)];
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

Rgba over(const Rgba& top, const Rgba& bottom) {
    // Half-transparent white over opaque black: a = 0.5 + 1 * 0.5 = 1, and each channel is 0.5.
    const double a = top.a + bottom.a * (1 - top.a);
    if (a <= 0) return {};
    auto mixChannel = [&](double t, double b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mixChannel(top.r, bottom.r), mixChannel(top.g, bottom.g), mixChannel(top.b, bottom.b), a};
}

double luminance(const Rgba& c) {
    // sRGB to linear light through a table: the contrast tests ask millions of times.
    static const std::array<double, 4096> table = [] {
        std::array<double, 4096> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double v = double(i) / double(t.size() - 1);
            t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    // Rounds to the nearest entry, 0.5 to 2048; the clamp keeps the index inside the table.
    auto linear = [](double v) { return table[std::size_t(std::clamp(v, 0.0, 1.0) * 4095 + 0.5)]; };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastRatio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }
