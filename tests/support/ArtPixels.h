#pragma once
// Reads the generated pictures for tests that look at their pixels: straight
// (not premultiplied) colours, compositing and the contrast of two colours.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;  // 0..1, colour not multiplied by alpha
};

// One PNG held as 8-bit straight RGBA.
class Picture {
public:
    // An empty picture (ok() false) when the file is missing or unreadable.
    static Picture load(const std::string& file);
    // A picture of the build's run folder, by its game path ("r/stage1.png").
    static Picture art(std::string_view path);

    bool ok() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba at(int x, int y) const;
    // Alpha alone, 0..255, for quick silhouette tests.
    int alpha(int x, int y) const { return pixels_[index(x, y) + 3]; }

private:
    std::size_t index(int x, int y) const { return (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4; }
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// `top` drawn with transparency over `bottom`.
Rgba over(const Rgba& top, const Rgba& bottom);

// Relative luminance of the colour (its alpha is ignored), 0 black .. 1 white.
double luminance(const Rgba& c);
// The usual contrast ratio of two luminances, 1 (same) .. 21 (black on white).
double contrastRatio(double l1, double l2);
