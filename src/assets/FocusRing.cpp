#include "assets/FocusRing.h"

#include "base/AccessOptions.h"
#include "platform/Screen.h"

namespace {
constexpr int RING_WIDTH = 3;  // pixels outside the button
// The clear ring's bands, from the button out: black, yellow, black.
constexpr int CLEAR_INNER = 2, CLEAR_BAND = 5, CLEAR_OUTER = 2;
constexpr unsigned CLEAR_DARK = rgb(0, 0, 0), CLEAR_BRIGHT = rgb(255, 230, 0);

void frames(int x1, int y1, int x2, int y2, int from, int count, unsigned colour) {
    for (int i = from; i < from + count; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, colour, false);
}
}  // namespace

void drawClearRing(int x1, int y1, int x2, int y2, int gap) {
    frames(x1, y1, x2, y2, gap, CLEAR_INNER, CLEAR_DARK);
    frames(x1, y1, x2, y2, gap + CLEAR_INNER, CLEAR_BAND, CLEAR_BRIGHT);
    frames(x1, y1, x2, y2, gap + CLEAR_INNER + CLEAR_BAND, CLEAR_OUTER, CLEAR_DARK);
}

void drawClearRing(const Button& b, int gap) {
    drawClearRing(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
                  static_cast<int>(b.y + b.height), gap);
}

void drawFocusRing(const Button& b) {
    if (b.width >= SCREEN_WIDTH) return;
    if (accessOptions().clearFocus)
        drawClearRing(b, 1);
    else
        drawRingAround(b, 1, FOCUS_RING_COLOUR);
}

void drawRingAround(const Button& b, int gap, unsigned colour) {
    const int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
    const int x2 = static_cast<int>(b.x + b.width), y2 = static_cast<int>(b.y + b.height);
    for (int i = gap; i < gap + RING_WIDTH; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, colour, false);
}
