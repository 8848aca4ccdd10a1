#pragma once
#include <atomic>
#include <cstdint>

// The pixels every image the game decodes may take together. Each image is
// bounded alone (PngHeader.h), but a data folder of many large images within
// that bound took the game to 4.6 GB; past this budget an image is refused as
// one that does not decode (and named so). The game's own art is about 28
// million pixels: the budget leaves it room to grow more than four times over.
class PixelBudget {
public:
    static constexpr std::int64_t IMAGES = std::int64_t{128} << 20;  // 512 MB of ARGB pixels

    explicit PixelBudget(std::int64_t limit) : left(limit) {}
    // Takes `pixels` from what is left; false, taking nothing, when they do not fit.
    // Safe from any thread.
    bool take(std::int64_t pixels);
    // Gives back pixels taken (an image let go).
    void release(std::int64_t pixels) { left += pixels; }
    std::int64_t remaining() const { return left.load(); }

    // The one budget of the game's images.
    static PixelBudget& images();

private:
    std::atomic<std::int64_t> left;
};
