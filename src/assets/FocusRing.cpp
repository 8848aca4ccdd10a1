#include "assets/FocusRing.h"

#include "platform/Screen.h"

namespace {
constexpr int RING_WIDTH = 3;  // pixels outside the button
}  // namespace

void drawFocusRing(const Button& b) {
    if (b.width >= SCREEN_WIDTH) return;
    const int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
    const int x2 = static_cast<int>(b.x + b.width), y2 = static_cast<int>(b.y + b.height);
    for (int i = 1; i <= RING_WIDTH; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, FOCUS_RING_COLOUR, false);
}
