/*
 * The shadow goes down first, then the translucent card; the fill keeps its path so the rim
 * strokes that same outline.
 */
#include "Paper.h"

namespace artgen {

void paperPanel(cairo_t* cr, double x, double y, double w, double h, double alpha, double drop) {
    roundedRect(cr, x + drop * 0.6, y + drop, w, h, 22);
    setRgb(cr, kInk, 0.15);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 22);
    setRgb(cr, kPaper, alpha);
    cairo_fill_preserve(cr);
    setRgb(cr, kPaperRim);
    cairo_set_line_width(cr, kPaperRimWidth);
    cairo_stroke(cr);
}

}  // namespace artgen
