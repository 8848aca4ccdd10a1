#pragma once
// The rim every enemy sprite wears, like a sticker's: a light band around its
// silhouette edged with a thin line of ink, so it reads on snow and night sky alike.
#include <cairo.h>

#include <functional>

namespace artgen {

// Draws `body` (onto a clear w x h surface, from the sprite's own origin) with
// the rim around its silhouette. `bodyAlpha` makes the body see-through while
// the rim stays solid. `cr` must have its identity transform.
void drawRimmed(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& body, double bodyAlpha = 1);

}  // namespace artgen
