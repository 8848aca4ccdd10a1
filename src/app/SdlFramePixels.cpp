#include "app/SdlFramePixels.h"

#include <algorithm>

namespace {
constexpr std::uint32_t LANES = 0x00FF00FFu;  // red and blue, 16 bits each

// x / 255 for every product x of two bytes, in each 16-bit lane.
inline std::uint32_t div255(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & LANES)) >> 8) & LANES; }

// Each lane clamped at 255 after adding two bytes.
inline std::uint32_t saturate(std::uint32_t x) { return (x | (((x >> 8) & 0x00010001u) * 0xFFu)) & LANES; }

// Clips the box to the frame and to the image; false when nothing is left.
bool clip(const PixelRows& frame, const ConstPixelRows& image, BlitBox& b) {
    if (b.srcX < 0) b.x -= b.srcX, b.width += b.srcX, b.srcX = 0;
    if (b.srcY < 0) b.y -= b.srcY, b.height += b.srcY, b.srcY = 0;
    if (b.x < 0) b.srcX -= b.x, b.width += b.x, b.x = 0;
    if (b.y < 0) b.srcY -= b.y, b.height += b.y, b.y = 0;
    b.width = std::min({b.width, frame.width - b.x, image.width - b.srcX});
    b.height = std::min({b.height, frame.height - b.y, image.height - b.srcY});
    return b.width > 0 && b.height > 0;
}

// Runs `pixel(src, dst)` over the clipped box, one row at a time. Bounds in locals so
// stores through the rows cannot alias them (that would keep the loop scalar).
template <class Pixel>
void eachPixel(PixelRows frame, ConstPixelRows image, BlitBox b, Pixel pixel) {
    if (!clip(frame, image, b)) return;
    const int width = b.width, height = b.height;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = image.pixels + static_cast<long>(b.srcY + y) * image.pitch + b.srcX;
        std::uint32_t* dst = frame.pixels + static_cast<long>(b.y + y) * frame.pitch + b.x;
        for (int x = 0; x < width; ++x) dst[x] = pixel(src[x], dst[x]);
    }
}
}  // namespace

void addBoxPixels(PixelRows frame, int x, int y, int width, int height, unsigned colour, int strength) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, frame.width), bottom = std::min(y + height, frame.height);
    if (right <= left || bottom <= top || strength <= 0) return;
    const std::uint32_t a = static_cast<std::uint32_t>(std::min(strength, 255));
    const std::uint32_t addRB = div255((colour & LANES) * a), addG = div255(((colour >> 8) & 0xFFu) * a);
    const int w = right - left, h = bottom - top;
    for (int row = 0; row < h; ++row) {
        std::uint32_t* dst = frame.pixels + static_cast<long>(top + row) * frame.pitch + left;
        for (int i = 0; i < w; ++i) {
            const std::uint32_t d = dst[i];
            dst[i] = (d & 0xFF000000u) | saturate((d & LANES) + addRB) | saturate(((d >> 8) & 0xFFu) + addG) << 8;
        }
    }
}

void addImagePixels(PixelRows frame, ConstPixelRows image, BlitBox box, int alphaMod) {
    if (alphaMod <= 0) return;
    const std::uint32_t mod = static_cast<std::uint32_t>(std::min(alphaMod, 255));
    eachPixel(frame, image, box, [mod](std::uint32_t s, std::uint32_t d) {
        const std::uint32_t a = div255((s >> 24) * mod);
        const std::uint32_t rb = div255((s & LANES) * a), g = div255(((s >> 8) & 0xFFu) * a);
        return (d & 0xFF000000u) | saturate((d & LANES) + rb) | saturate(((d >> 8) & 0xFFu) + g) << 8;
    });
}

void blendImagePixels(PixelRows frame, ConstPixelRows image, BlitBox box, int alphaMod) {
    if (alphaMod <= 0) return;
    if (alphaMod >= 255) {
        eachPixel(frame, image, box, [](std::uint32_t s, std::uint32_t d) {
            // d + floor((s - d) * a / 256) == floor((d * (256 - a) + s * a) / 256), never negative.
            const std::uint32_t a = s >> 24, keep = 256 - a;
            const std::uint32_t rb = (((d & LANES) * keep + (s & LANES) * a) >> 8) & LANES;
            const std::uint32_t g = (((d >> 8) & 0xFFu) * keep + ((s >> 8) & 0xFFu) * a) >> 8;
            const std::uint32_t mixed = (d & 0xFF000000u) | rb | g << 8;
            return a == 0 ? d : a == 255 ? s : mixed;
        });
        return;
    }
    const std::uint32_t mod = static_cast<std::uint32_t>(alphaMod);
    eachPixel(frame, image, box, [mod](std::uint32_t s, std::uint32_t d) {
        const std::uint32_t a = div255((s >> 24) * mod), keep = 255 - a;
        const std::uint32_t rb = div255((s & LANES) * a) + div255((d & LANES) * keep);
        const std::uint32_t g = div255(((s >> 8) & 0xFFu) * a) + div255(((d >> 8) & 0xFFu) * keep);
        return (d & 0xFF000000u) | rb | g << 8;
    });
}
