#include "platform/sdl/SdlFramePixels.h"

#include <algorithm>

// QUENMIRE_PLAIN_PIXELS builds the plain path alone, so CI can test it on an SSE2 machine.
#if defined(__SSE2__) && !defined(QUENMIRE_PLAIN_PIXELS)
#define FRAME_SSE2 1
#include <emmintrin.h>
#endif

namespace {
constexpr std::uint32_t LANES = 0x00FF00FFu;  // red and blue, 16 bits each

// x / 255 for every product x of two bytes, in each 16-bit lane.
inline std::uint32_t div255(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & LANES)) >> 8) & LANES; }

// Each lane clamped at 255 after adding two bytes.
inline std::uint32_t saturate(std::uint32_t x) { return (x | (((x >> 8) & 0x00010001u) * 0xFFu)) & LANES; }

// SDL's generated ADD blitter: src premultiplied by its alpha times the mod, added, clamped.
inline std::uint32_t addPixel(std::uint32_t s, std::uint32_t d, std::uint32_t mod) {
    const std::uint32_t a = div255((s >> 24) * mod);
    const std::uint32_t rb = div255((s & LANES) * a), g = div255(((s >> 8) & 0xFFu) * a);
    return (d & 0xFF000000u) | saturate((d & LANES) + rb) | saturate(((d >> 8) & 0xFFu) + g) << 8;
}

// SDL's generated BLEND blitter: src premultiplied, plus dst * (255 - a) / 255.
inline std::uint32_t modulatedBlendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t mod) {
    const std::uint32_t a = div255((s >> 24) * mod), keep = 255 - a;
    const std::uint32_t rb = div255((s & LANES) * a) + div255((d & LANES) * keep);
    const std::uint32_t g = div255(((s >> 8) & 0xFFu) * a) + div255(((d >> 8) & 0xFFu) * keep);
    return (d & 0xFF000000u) | rb | g << 8;
}

#ifdef FRAME_SSE2
// x / 255 in 16-bit lanes, as div255 does, for x <= 255 * 255.
inline __m128i div255Lanes(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

// addPixel over n pixels, four at a time in 16-bit lanes where it can.
void addSpan(const std::uint32_t* src, std::uint32_t* dst, int n, std::uint32_t mod) {
    int x = 0;
#ifdef FRAME_SSE2
    const __m128i zero = _mm_setzero_si128(), mods = _mm_set1_epi16(static_cast<short>(mod));
    const __m128i colourMask = _mm_set1_epi32(0x00FFFFFF);
    // Lanes b, g, r, a of two pixels, each premultiplied by its alpha times the mod.
    auto premultiplied = [&](__m128i s) {
        const __m128i a = div255Lanes(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF), mods));
        return div255Lanes(_mm_mullo_epi16(s, a));
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        auto* at = reinterpret_cast<__m128i*>(dst + x);
        const __m128i add =
            _mm_packus_epi16(premultiplied(_mm_unpacklo_epi8(s, zero)), premultiplied(_mm_unpackhi_epi8(s, zero)));
        _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), _mm_and_si128(add, colourMask)));
    }
#endif
    for (; x < n; ++x) dst[x] = addPixel(src[x], dst[x], mod);
}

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

namespace {
// The part of the box inside the frame; false when none is.
bool clipBox(const PixelRows& frame, int& x, int& y, int& width, int& height) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, frame.width), bottom = std::min(y + height, frame.height);
    x = left, y = top, width = right - left, height = bottom - top;
    return width > 0 && height > 0;
}

// `pixel(d)` over a box of the frame, and `four(d)` on four pixels at a time where it can.
template <class Pixel, class Four>
void eachBoxPixel(PixelRows frame, int x, int y, int width, int height, Pixel pixel, Four four) {
    (void)four;
    for (int row = 0; row < height; ++row) {
        std::uint32_t* dst = frame.pixels + static_cast<long>(y + row) * frame.pitch + x;
        int i = 0;
#ifdef FRAME_SSE2
        for (; i + 4 <= width; i += 4) {
            auto* at = reinterpret_cast<__m128i*>(dst + i);
            _mm_storeu_si128(at, four(_mm_loadu_si128(at)));
        }
#endif
        for (; i < width; ++i) dst[i] = pixel(dst[i]);
    }
}
}  // namespace

void addBoxPixels(PixelRows frame, int x, int y, int width, int height, unsigned colour, int strength) {
    if (strength <= 0 || !clipBox(frame, x, y, width, height)) return;
    const std::uint32_t a = static_cast<std::uint32_t>(std::min(strength, 255));
    const std::uint32_t addRB = div255((colour & LANES) * a), addG = div255(((colour >> 8) & 0xFFu) * a);
    auto pixel = [=](std::uint32_t d) {
        return (d & 0xFF000000u) | saturate((d & LANES) + addRB) | saturate(((d >> 8) & 0xFFu) + addG) << 8;
    };
#ifdef FRAME_SSE2
    const __m128i add = _mm_set1_epi32(static_cast<int>(addRB | addG << 8));
    eachBoxPixel(frame, x, y, width, height, pixel, [add](__m128i d) { return _mm_adds_epu8(d, add); });
#else
    eachBoxPixel(frame, x, y, width, height, pixel, 0);
#endif
}

void darkenBoxPixels(PixelRows frame, int x, int y, int width, int height, unsigned colour, int strength) {
    if (!clipBox(frame, x, y, width, height)) return;
    const std::uint32_t a = static_cast<std::uint32_t>(std::clamp(strength, 0, 255)), inva = 255 - a;
    const std::uint32_t addRB = div255((colour & LANES) * a), addG = div255(((colour >> 8) & 0xFFu) * a);
    auto pixel = [=](std::uint32_t d) {
        const std::uint32_t rb = div255((d & LANES) * inva) + addRB;
        const std::uint32_t g = (div255(((d >> 8) & 0xFFu) * inva) << 8) + (addG << 8);
        return (d & 0xFF000000u) | rb | g;
    };
#ifdef FRAME_SSE2
    // Lanes b, g, r, a: x / 255 == (x + 1 + (x >> 8)) >> 8 stays within 16 bits for x <= 255 * 255.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i times =
        _mm_set_epi16(0, static_cast<short>(inva), static_cast<short>(inva), static_cast<short>(inva), 0,
                      static_cast<short>(inva), static_cast<short>(inva), static_cast<short>(inva));
    const __m128i add = _mm_set1_epi32(static_cast<int>(addRB | addG << 8));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto scaled = [&](__m128i lanes) {
        const __m128i x = _mm_mullo_epi16(lanes, times);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    eachBoxPixel(frame, x, y, width, height, pixel, [&](__m128i d) {
        const __m128i kept = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(d, zero)), scaled(_mm_unpackhi_epi8(d, zero)));
        return _mm_or_si128(_mm_add_epi8(kept, add), _mm_and_si128(d, alphaMask));
    });
#else
    eachBoxPixel(frame, x, y, width, height, pixel, 0);
#endif
}

void addImagePixels(PixelRows frame, ConstPixelRows image, BlitBox box, int alphaMod) {
    if (alphaMod <= 0) return;
    const std::uint32_t mod = static_cast<std::uint32_t>(std::min(alphaMod, 255));
    if (!clip(frame, image, box)) return;
    for (int y = 0; y < box.height; ++y)
        addSpan(image.pixels + static_cast<long>(box.srcY + y) * image.pitch + box.srcX,
                frame.pixels + static_cast<long>(box.y + y) * frame.pitch + box.x, box.width, mod);
}

PixelRuns pixelRunsOf(ConstPixelRows image) {
    PixelRuns r;
    r.rowStart.reserve(static_cast<std::size_t>(image.height) + 1);
    for (int y = 0; y < image.height; ++y) {
        r.rowStart.push_back(static_cast<int>(r.runs.size()));
        const std::uint32_t* row = image.pixels + static_cast<long>(y) * image.pitch;
        for (int x = 0; x < image.width;) {
            const std::uint32_t a = row[x] >> 24;
            int end = x + 1;
            if (a == 0) {
                while (end < image.width && (row[end] >> 24) == 0) ++end;
            } else {
                const bool opaque = a == 255;
                while (end < image.width && (row[end] >> 24) != 0 && ((row[end] >> 24) == 255) == opaque) ++end;
                r.runs.push_back({x, end, opaque});
            }
            x = end;
        }
    }
    r.rowStart.push_back(static_cast<int>(r.runs.size()));
    return r;
}

namespace {
// SDL's per-pixel blend (alpha mod 255): d + floor((s - d) * a / 256), which is
// floor((d * (256 - a) + s * a) / 256), never negative; alpha 0 keeps, 255 copies.
inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, keep = 256 - a;
    const std::uint32_t rb = (((d & LANES) * keep + (s & LANES) * a) >> 8) & LANES;
    const std::uint32_t g = (((d >> 8) & 0xFFu) * keep + ((s >> 8) & 0xFFu) * a) >> 8;
    const std::uint32_t mixed = (d & 0xFF000000u) | rb | g << 8;
    return a == 0 ? d : a == 255 ? s : mixed;
}

// blendPixel over n pixels. The compiler's own vectorising of blendPixel needs 32-bit
// multiplies, which SSE2 lacks; in 16-bit lanes four pixels take a few instructions.
void blendSpan(const std::uint32_t* src, std::uint32_t* dst, int n) {
    int x = 0;
#ifdef FRAME_SSE2
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), two56 = _mm_set1_epi16(256);
    const __m128i colourMask = _mm_set1_epi32(0x00FFFFFF);
    // Lanes b, g, r, a of two pixels: d * (256 - a) + s * a, at most 255 * 256.
    auto mix = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(two56, a)), _mm_mullo_epi16(s, a));
        return _mm_srli_epi16(sum, 8);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i low = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        const __m128i mixed =
            _mm_or_si128(_mm_and_si128(_mm_packus_epi16(low, high), colourMask), _mm_andnot_si128(colourMask, d));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i keepD = _mm_cmpeq_epi32(alpha, zero), takeS = _mm_cmpeq_epi32(alpha, full);
        __m128i out = _mm_or_si128(_mm_and_si128(keepD, d), _mm_andnot_si128(keepD, mixed));
        out = _mm_or_si128(_mm_and_si128(takeS, s), _mm_andnot_si128(takeS, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
    }
#endif
    for (; x < n; ++x) dst[x] = blendPixel(src[x], dst[x]);
}

// The per-pixel blend run by run: opaque runs are copies, empty stretches skipped.
void blendByRuns(PixelRows frame, ConstPixelRows image, BlitBox b, const PixelRuns& runs) {
    if (!clip(frame, image, b)) return;
    const int left = b.srcX, right = b.srcX + b.width, height = b.height;
    for (int y = 0; y < height; ++y) {
        const int row = b.srcY + y;
        const std::uint32_t* src = image.pixels + static_cast<long>(row) * image.pitch;
        std::uint32_t* dst = frame.pixels + static_cast<long>(b.y + y) * frame.pitch + b.x - left;
        for (int i = runs.rowStart[row]; i < runs.rowStart[row + 1]; ++i) {
            const PixelRuns::Run& run = runs.runs[i];
            const int from = std::max(run.start, left), to = std::min(run.end, right);
            if (from >= to) continue;
            if (run.opaque) {
                std::copy(src + from, src + to, dst + from);
            } else {
                blendSpan(src + from, dst + from, to - from);
            }
        }
    }
}
}  // namespace

void blendImagePixels(PixelRows frame, ConstPixelRows image, BlitBox box, int alphaMod, const PixelRuns* runs) {
    if (alphaMod <= 0) return;
    if (alphaMod >= 255) {
        if (runs) {
            blendByRuns(frame, image, box, *runs);
            return;
        }
        if (!clip(frame, image, box)) return;
        for (int y = 0; y < box.height; ++y)
            blendSpan(image.pixels + static_cast<long>(box.srcY + y) * image.pitch + box.srcX,
                      frame.pixels + static_cast<long>(box.y + y) * frame.pitch + box.x, box.width);
        return;
    }
    const std::uint32_t mod = static_cast<std::uint32_t>(alphaMod);
    eachPixel(frame, image, box, [mod](std::uint32_t s, std::uint32_t d) { return modulatedBlendPixel(s, d, mod); });
}

namespace {
// Calls span(row, dst, width) with each row of the box gathered from the image's
// nearest pixels.
template <class Span>
void eachScaledRow(PixelRows frame, ConstPixelRows image, ScaledBox b, Span span) {
    if (b.width <= 0 || b.height <= 0 || b.srcW <= 0 || b.srcH <= 0 || b.x < 0 || b.y < 0 ||
        b.x + b.width > frame.width || b.y + b.height > frame.height || b.srcX < 0 || b.srcY < 0 ||
        b.srcX + b.srcW > image.width || b.srcY + b.srcH > image.height)
        return;
    const std::uint64_t stepX = (static_cast<std::uint64_t>(b.srcW) << 16) / static_cast<std::uint64_t>(b.width);
    const std::uint64_t stepY = (static_cast<std::uint64_t>(b.srcH) << 16) / static_cast<std::uint64_t>(b.height);
    std::vector<int> columns(static_cast<std::size_t>(b.width));
    for (int x = 0; x < b.width; ++x) columns[x] = b.srcX + static_cast<int>((stepX / 2 + x * stepX) >> 16);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(b.width));
    for (int y = 0; y < b.height; ++y) {
        const std::uint32_t* src =
            image.pixels + static_cast<long>(b.srcY + static_cast<int>((stepY / 2 + y * stepY) >> 16)) * image.pitch;
        for (int x = 0; x < b.width; ++x) row[x] = src[columns[x]];
        span(row.data(), frame.pixels + static_cast<long>(b.y + y) * frame.pitch + b.x, b.width);
    }
}
}  // namespace

void addScaledImagePixels(PixelRows frame, ConstPixelRows image, ScaledBox box, int alphaMod) {
    if (alphaMod <= 0) return;
    const std::uint32_t mod = static_cast<std::uint32_t>(std::min(alphaMod, 255));
    eachScaledRow(frame, image, box,
                  [mod](const std::uint32_t* src, std::uint32_t* dst, int n) { addSpan(src, dst, n, mod); });
}

void blendScaledImagePixels(PixelRows frame, ConstPixelRows image, ScaledBox box, int alphaMod) {
    if (alphaMod <= 0) return;
    const std::uint32_t mod = static_cast<std::uint32_t>(std::min(alphaMod, 255));
    eachScaledRow(frame, image, box, [mod](const std::uint32_t* src, std::uint32_t* dst, int n) {
        for (int x = 0; x < n; ++x) dst[x] = modulatedBlendPixel(src[x], dst[x], mod);
    });
}
