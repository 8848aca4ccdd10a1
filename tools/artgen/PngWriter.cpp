/*
 * Turns a cairo image surface into a PNG one row at a time: premultiplied pixels become straight
 * RGBA bytes in a single reused buffer, which libpng then writes out. A failure at any stage
 * returns false, and a file already opened may be left incomplete.
 */
#include "PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace artgen {

namespace {

// Cairo keeps colours premultiplied by alpha; PNG wants them straight.
void unpremultiply(const std::uint32_t* src, int width, unsigned char* dst) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t p = src[x];
        unsigned a = p >> 24;
        unsigned char* o = dst + 4 * x;
        // With zero alpha there is no colour to recover, and the divisions below would divide by
        // zero.
        if (a == 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // Adding a / 2 rounds to nearest: r = 64 at a = 128 gives (16320 + 64) / 128 = 128.
        o[0] = static_cast<unsigned char>((r * 255 + a / 2) / a);
        o[1] = static_cast<unsigned char>((g * 255 + a / 2) / a);
        o[2] = static_cast<unsigned char>((b * 255 + a / 2) / a);
        o[3] = static_cast<unsigned char>(a);
    }
}

}  // namespace

bool writePng(cairo_surface_t* surface, const char* path) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;

    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng's errors jump back here, so the row buffer is built beforehand and both outcomes
    // reach the cleanup below.
    if (ok && setjmp(png_jmpbuf(png)) != 0) {
        ok = false;  // libpng reported an error while writing
    } else if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 3);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            // Rows advance by stride, since cairo may pad them past width * 4 bytes.
            unpremultiply(reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride), width,
                          row.data());
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // fclose stands first so the file is closed even after an error; its own failure also counts,
    // as buffered data may be lost.
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}

}  // namespace artgen
