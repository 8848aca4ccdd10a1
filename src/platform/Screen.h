#pragma once

// The game draws on a screen of this many pixels; a window of another size
// shows it scaled.
inline constexpr int SCREEN_WIDTH = 1024;
inline constexpr int SCREEN_HEIGHT = 768;

// A filled box over the whole screen in a blend mode and strength (a fade, a
// flash, a darkening), with blending off again afterwards.
void drawScreenBox(int blendMode, int strength, unsigned colour);
