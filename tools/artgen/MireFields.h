#pragma once
// The second chapter's battlefields, from the thaw below Hask's palace to the
// heart of the mire: 2048 x 768 each, drawn on the pieces of FieldParts.h.
#include <cairo.h>

namespace artgen {

void stage6(cairo_t* cr, int, int);   // Meltwater Brook
void stage7(cairo_t* cr, int, int);   // Mossy Hollow
void stage8(cairo_t* cr, int, int);   // Foggy Fen
void stage9(cairo_t* cr, int, int);   // Amber Canyon
void stage10(cairo_t* cr, int, int);  // Windmill Downs
void stage11(cairo_t* cr, int, int);  // Bramble Thicket
void stage12(cairo_t* cr, int, int);  // Glowcap Caverns
void stage13(cairo_t* cr, int, int);  // Ember Ridge
void stage14(cairo_t* cr, int, int);  // Starfall Ruins
void stage15(cairo_t* cr, int, int);  // Heart of the Mire

}  // namespace artgen
