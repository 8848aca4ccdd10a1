#pragma once
#include "assets/Button.h"
#include "platform/Platform.h"

inline constexpr unsigned FOCUS_RING_COLOUR = rgb(255, 214, 64);

// The pad's mark on a button: a ring just outside it, or the clear ring when the
// player asked for it. None around a button as wide as the screen (the title
// page's), which has no edge to show.
void drawFocusRing(const Button& button);
// The clear focus ring: a wide yellow band between two black ones, `gap` pixels
// outside the button, plain on any picture.
void drawClearRing(const Button& button, int gap);
void drawClearRing(int x1, int y1, int x2, int y2, int gap);
// Three one-pixel frames around a button, the first `gap` pixels outside it.
void drawRingAround(const Button& button, int gap, unsigned colour);
