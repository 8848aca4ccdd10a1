#pragma once
#include <cstdint>
#include <vector>

// Blends on ARGB8888 pixels with the arithmetic of SDL 2's software blitters, so the
// offscreen frame can do its heaviest draws itself and still give SDL's picture.
// The heavy loops work four pixels at a time in 16-bit lanes (SSE2), the rest two
// channels to a 32-bit word; SDL's generated blitters go a channel at a time with
// divisions. Alpha of the frame is left as it comes out: nothing reads it.

// Pixels with a row length (pitch) counted in pixels.
struct PixelRows {
    std::uint32_t* pixels;
    int width, height, pitch;
};

struct ConstPixelRows {
    const std::uint32_t* pixels;
    int width, height, pitch;
};

// Where each row of an image is opaque or partly transparent, in runs of pixels;
// fully transparent pixels lie between runs. Cut-in cards are mostly opaque or
// empty, so a plain blend copies most of them.
struct PixelRuns {
    struct Run {
        int start, end;  // [start, end) within the row
        bool opaque;
    };
    std::vector<int> rowStart;  // runs of row y are runs[rowStart[y]] .. runs[rowStart[y + 1] - 1]
    std::vector<Run> runs;
};

PixelRuns pixelRunsOf(ConstPixelRows image);

// A box of the source to land at (x, y) of the frame; clipped to both here.
struct BlitBox {
    int srcX, srcY, width, height, x, y;
};

// What SDL's ADD fill gives: each channel + colour * strength / 255, clamped at 255.
void addBoxPixels(PixelRows frame, int x, int y, int width, int height, unsigned colour, int strength);

// What SDL's BLEND fill gives: each channel * (255 - strength) / 255 + colour * strength / 255,
// both truncated.
void darkenBoxPixels(PixelRows frame, int x, int y, int width, int height, unsigned colour, int strength);

// SDL_BLENDMODE_ADD with alpha mod `alphaMod`: dst + src * (a * mod / 255) / 255, clamped.
void addImagePixels(PixelRows frame, ConstPixelRows image, BlitBox box, int alphaMod);

// SDL_BLENDMODE_BLEND with alpha mod `alphaMod`. At 255 SDL's per-pixel blitter runs
// (dst + (src - dst) * a / 256, floored); below it the generated one (premultiplied,
// divisions by 255). Both are reproduced exactly. `runs`, when given, are the image's.
void blendImagePixels(PixelRows frame, ConstPixelRows image, BlitBox box, int alphaMod,
                      const PixelRuns* runs = nullptr);

// A box of the image stretched onto (x, y, width, height) of the frame, which it must
// lie within; nearest pixels picked as SDL's scaling blitters do: with step
// (srcW << 16) / width, column i reads source column (step / 2 + i * step) >> 16, rows
// alike. Scaled, SDL blends with its generated blitters at every alpha mod, 255 included.
struct ScaledBox {
    int srcX, srcY, srcW, srcH, x, y, width, height;
};

void addScaledImagePixels(PixelRows frame, ConstPixelRows image, ScaledBox box, int alphaMod);
void blendScaledImagePixels(PixelRows frame, ConstPixelRows image, ScaledBox box, int alphaMod);
