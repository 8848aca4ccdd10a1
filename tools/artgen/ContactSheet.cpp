/*
 * Draws the manifest images whose path contains a filter into one labelled grid and saves it as a
 * PNG. The matching entries are collected first, because their number fixes the grid and so the
 * sheet's size; each entry's file is then loaded, scaled into its cell and compared with the
 * manifest's dimensions. A file that cannot be loaded keeps its cell, gets a marker and makes the
 * exit code 1, whereas a wrong size is only marked in the label.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Draw.h"
#include "ImageManifest.h"

namespace artgen {

namespace {

constexpr int kColumns = 8;
constexpr int kCellW = 256;
constexpr int kCellH = 220;
constexpr int kBoxW = 240;
constexpr int kBoxH = 180;

// The squares come in whole steps of 10, so the clip has to trim the last ones: a width of 25 gets
// three squares, and the extra 5 units would otherwise spill onto the sheet.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const int sq = 10;
    for (int j = 0; j * sq < h; ++j) {
        for (int i = 0; i * sq < w; ++i) {
            double v = ((i + j) % 2 == 0) ? 0.80 : 0.62;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * sq, y + j * sq, sq, sq);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

int makeContactSheet(const std::string& out, const std::string& dir, const std::string& filter) {
    std::vector<const ManifestImage*> entries;
    for (const ManifestImage& image : kImages) {
        // An empty filter is found at position 0 of any path, so it selects the whole manifest.
        if (image.path.find(filter) != std::string_view::npos) entries.push_back(&image);
    }
    if (entries.empty()) {
        std::fprintf(stderr, "artgen: no image matches '%s'\n", filter.c_str());
        return 1;
    }
    int columns = std::min<int>(kColumns, static_cast<int>(entries.size()));
    // Rounds up, so 19 images in 8 columns take (19 + 7) / 8 = 3 rows.
    int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCellW, rows * kCellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.22);
    cairo_paint(cr);

    int missing = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ManifestImage& image = *entries[i];
        double cx = (i % columns) * kCellW + 8, cy = (i / columns) * kCellH + 6;
        std::string name = std::filesystem::path(std::string(image.path)).filename().string();
        std::string file = (std::filesystem::path(dir) / std::string(underArtFolder(image.path))).string();
        // Cairo hands back a surface in an error state rather than null, so the status check and
        // the destroy below also work for an unreadable file.
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        std::string label = name;
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // Fits the box without distortion but enlarges at most twofold: 480x180 gives min(0.5,
            // 1, 2) = 0.5, and a 20x20 icon gets 2, not 9.
            double s = std::min({double(kBoxW) / w, double(kBoxH) / h, 2.0});
            double dw = w * s, dh = h * s;
            double x = cx + (kBoxW - dw) / 2, y = cy + (kBoxH - dh) / 2;
            checker(cr, x, y, dw, dh);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            label += "  " + std::to_string(w) + "x" + std::to_string(h);
            if (w != image.width || h != image.height) label += " (WRONG SIZE)";
        } else {
            ++missing;
            label += "  MISSING";
        }
        cairo_surface_destroy(img);
        text(cr, label, cx + kBoxW / 2.0, cy + kBoxH + 16, {.size = 13, .fill = {0.95, 0.95, 0.95}});
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
    if (missing) std::fprintf(stderr, "artgen: %d images missing from %s\n", missing, dir.c_str());
    return ok && missing == 0 ? 0 : 1;
}

}  // namespace artgen
