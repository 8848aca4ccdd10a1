#pragma once
// Shared drawing vocabulary of the generator: colours, a seeded random
// source, rounded shapes, gradients and outlined text in the game's font.
#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace artgen {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// The outline colour of everything: a deep plum reads softer than black.
inline constexpr Rgb kInk = hex(0x3a2a48);
inline constexpr Rgb kWhite = {1, 1, 1};

void setRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// Deterministic across platforms and runs, unlike the standard distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(double lo, double hi);
    int below(int n);

private:
    std::uint64_t state_;
};

// Paths (no fill or stroke).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
// A closed blob whose rim alternates between r and r * (1 + bump), for fur and clouds.
void fluffyCircle(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bump, double phase);
void heart(cairo_t* cr, double cx, double cy, double size);

// Fill the current path and outline it, keeping nothing.
void fillInk(cairo_t* cr, Rgb fill, double lineWidth, Rgb ink = kInk, double alpha = 1.0);
// The same with a pattern, which it takes over and frees.
void fillPatternInk(cairo_t* cr, cairo_pattern_t* pattern, double lineWidth);
// The same with a top-to-bottom gradient over [y0, y1].
void fillInkVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double lineWidth, Rgb ink = kInk);
void setVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a0 = 1, double a1 = 1);
void setHorizontal(cairo_t* cr, double x0, double x1, Rgb left, Rgb right, double a0 = 1, double a1 = 1);
void setRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double a0 = 1, double a1 = 1);
// A soft round glow that fades to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A glossy highlight: a white ellipse fading downward.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Text in the game's font. (x, y) is the centre of the ink box for Centre,
// the left end of it for Left.
enum class Align { Left, Centre };
struct TextStyle {
    double size = 24;
    Rgb fill = kWhite;
    Rgb outline = kInk;
    double outlineWidth = 0;  // 0: no outline
    double alpha = 1;
    bool shadow = false;  // a soft drop shadow under the outline
};
void text(cairo_t* cr, std::string_view s, double x, double y, const TextStyle& style, Align align = Align::Centre);
// Sets the font and appends the text's outline to the current path, placed as text() places it.
void textPath(cairo_t* cr, std::string_view s, double x, double y, double size, Align align = Align::Centre);
double textWidth(cairo_t* cr, std::string_view s, double size);
// Shrinks the font so the text fits maxWidth.
double fitSize(cairo_t* cr, std::string_view s, double size, double maxWidth);

// Runs `draw` with the group painted at `alpha` afterwards (for see-through units).
template <class F>
void withAlpha(cairo_t* cr, double alpha, F&& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Runs `draw` with the state saved and restored around it.
template <class F>
void isolated(cairo_t* cr, F&& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

}  // namespace artgen
