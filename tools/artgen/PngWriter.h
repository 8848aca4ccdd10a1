#pragma once
#include <cairo.h>

namespace artgen {

// Writes an ARGB32 image surface as an 8-bit RGBA PNG. Cairo's own writer
// compresses hard and spends most of the generator's time doing it; this one
// trades a little file size for speed. Same pixels, same bytes.
bool writePng(cairo_surface_t* surface, const char* path);

}  // namespace artgen
