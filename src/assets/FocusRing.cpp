/*
 * Draws a button's focus ring as nested one-pixel outlines, skipping buttons at least as wide as
 * the screen.
 */
#include "assets/FocusRing.h"

#include "platform/Screen.h"

namespace {
constexpr int RING_WIDTH = 3;  // pixels outside the button
}  // namespace

void drawFocusRing(const Button& b) {
    if (b.width >= SCREEN_WIDTH) return;
    drawRingAround(b, 1, FOCUS_RING_COLOUR);
}

void drawRingAround(const Button& b, int gap, unsigned colour) {
    const int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
    const int x2 = static_cast<int>(b.x + b.width), y2 = static_cast<int>(b.y + b.height);
    // With gap 1 the offsets are 1, 2 and 3, so a left edge at 100 gets lines at 99, 98 and 97.
    for (int i = gap; i < gap + RING_WIDTH; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, colour, false);
}
