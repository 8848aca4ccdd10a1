#include "assets/FocusRing.h"

#include "platform/Screen.h"

namespace {
constexpr int RING_WIDTH = 3;  // pixels outside the button

void frames(int x1, int y1, int x2, int y2, int from, int to, unsigned colour) {
    for (int i = from; i < to; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, colour, false);
}
}  // namespace

void drawFocusRing(const Button& b) {
    if (b.width >= SCREEN_WIDTH) return;
    drawFocusFrame(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
                   static_cast<int>(b.y + b.height), 1);
}

void drawFocusFrame(int x1, int y1, int x2, int y2, int gap) {
    const int dark = gap + FOCUS_RING_DARK_WIDTH;
    frames(x1, y1, x2, y2, gap, dark, FOCUS_RING_COLOUR);
    frames(x1, y1, x2, y2, dark, dark + FOCUS_RING_RIM_WIDTH, FOCUS_RING_RIM);
}

void drawRingAround(const Button& b, int gap, unsigned colour) {
    frames(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
           static_cast<int>(b.y + b.height), gap, gap + RING_WIDTH, colour);
}
