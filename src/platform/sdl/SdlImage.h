#pragma once
#include <cstdint>

#include "platform/sdl/SdlFramePixels.h"

// One image handle of the SDL backend: a file the renderer holds and the cell of it
// the handle names.
struct SdlImage {
    int file;  // the renderer's number for the file's pixels, -1 while not loaded
    int x, y, w, h;
    struct {
        int x, y, w, h;
    } seen;                                 // within the cell: the box outside which every pixel is fully transparent
    const std::uint32_t* pixels = nullptr;  // owned frame: the whole file as ARGB8888, for blending ourselves
    int pitch = 0;                          // of `pixels`, in pixels
    const PixelRuns* runs = nullptr;        // of a whole file's image, not of a strip's cells
    bool opaque = false;                    // no pixel of the cell lets anything through
};
