/*
 * Draws rings outside buttons and boxes, each built from nested one-pixel frames. The button
 * versions turn position and size into corners, and drawFocusFrame picks the clear ring or the
 * usual dark and bright one from the player's options each time it draws.
 */
#include "assets/FocusRing.h"

#include "base/AccessOptions.h"
#include "platform/Screen.h"

namespace {
constexpr int RING_WIDTH = 3;  // pixels outside the button
// The clear ring's bands, from the button out: black, yellow, black.
constexpr int CLEAR_INNER = 2, CLEAR_BAND = 5, CLEAR_OUTER = 2;
constexpr unsigned CLEAR_DARK = rgb(0, 0, 0), CLEAR_BRIGHT = rgb(255, 230, 0);

// Draws the frames from `from` up to but not including `to`, so adjoining bands can share a bound
// without overlapping.
void frames(int x1, int y1, int x2, int y2, int from, int to, unsigned colour) {
    for (int i = from; i < to; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, colour, false);
}
}  // namespace

void drawClearRing(int x1, int y1, int x2, int y2, int gap) {
    // With a gap of 1, band is 3 and outer is 8: black at 1 and 2, yellow at 3 to 7, black at 8
    // and 9.
    const int band = gap + CLEAR_INNER, outer = band + CLEAR_BAND;
    frames(x1, y1, x2, y2, gap, band, CLEAR_DARK);
    frames(x1, y1, x2, y2, band, outer, CLEAR_BRIGHT);
    frames(x1, y1, x2, y2, outer, outer + CLEAR_OUTER, CLEAR_DARK);
}

void drawClearRing(const Button& b, int gap) {
    drawClearRing(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
                  static_cast<int>(b.y + b.height), gap);
}

void drawFocusRing(const Button& b) {
    if (b.width >= SCREEN_WIDTH) return;
    drawFocusFrame(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
                   static_cast<int>(b.y + b.height), 1);
}

void drawFocusFrame(int x1, int y1, int x2, int y2, int gap) {
    if (accessOptions().clearFocus) {
        drawClearRing(x1, y1, x2, y2, gap);
        return;
    }
    // With a gap of 1 the dark ring covers 1 to 4 and the rim 5 and 6.
    const int dark = gap + FOCUS_RING_DARK_WIDTH;
    frames(x1, y1, x2, y2, gap, dark, FOCUS_RING_COLOUR);
    frames(x1, y1, x2, y2, dark, dark + FOCUS_RING_RIM_WIDTH, FOCUS_RING_RIM);
}

void drawRingAround(const Button& b, int gap, unsigned colour) {
    frames(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
           static_cast<int>(b.y + b.height), gap, gap + RING_WIDTH, colour);
}
