#pragma once
#include "assets/Button.h"
#include "platform/Platform.h"

// The pad's mark: a thick dark ring with a bright rim outside it, so one of
// the two stands out (3:1 or more) against any colour it rings, light page or
// dark panel.
inline constexpr unsigned FOCUS_RING_COLOUR = rgb(34, 18, 56);
inline constexpr unsigned FOCUS_RING_RIM = rgb(255, 214, 64);
inline constexpr int FOCUS_RING_DARK_WIDTH = 4, FOCUS_RING_RIM_WIDTH = 2;

// The pad's mark on a button: a ring just outside it, or the clear ring when the
// player asked for it. None around a button as wide as the screen (the title
// page's), which has no edge to show.
void drawFocusRing(const Button& button);
// The clear focus ring: a wide yellow band between two black ones, `gap` pixels
// outside the button, plain on any picture.
void drawClearRing(const Button& button, int gap);
void drawClearRing(int x1, int y1, int x2, int y2, int gap);
// The pad's mark around a box, `gap` pixels outside it (the clear ring when asked for).
void drawFocusFrame(int x1, int y1, int x2, int y2, int gap);
// Three one-pixel frames around a button, the first `gap` pixels outside it.
void drawRingAround(const Button& button, int gap, unsigned colour);
