#pragma once
#include "assets/Button.h"
#include "platform/Platform.h"

inline constexpr unsigned FOCUS_RING_COLOUR = rgb(255, 214, 64);

// The pad's mark on a button: a ring just outside it. None around a button as
// wide as the screen (the title page's), which has no edge to show.
void drawFocusRing(const Button& button);
// Three one-pixel frames around a button, the first `gap` pixels outside it.
void drawRingAround(const Button& button, int gap, unsigned colour);
