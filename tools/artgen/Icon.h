#pragma once
// The game's icon, for the window and the desktop: the player's snow hut on a
// round sky badge.
#include <cairo.h>

#include <filesystem>

namespace artgen {

// The icon filling a size x size surface from the origin. Small sizes drop the
// fine detail and keep every line at least a pixel wide.
void drawIcon(cairo_t* cr, int size);

// The same icon as a vector picture (Cairo's SVG surface), 256 x 256.
bool writeIconSvg(const std::filesystem::path& file);

}  // namespace artgen
