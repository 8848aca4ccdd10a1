#pragma once
#include <SDL.h>

// Our 0xRRGGBB colours as SDL's.
inline SDL_Color colourOf(unsigned colour, Uint8 alpha = 255) {
    return SDL_Color{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                     alpha};
}
