#pragma once
#include <array>

// The battle screen's own drawing above the field, one call per step, in the
// order drawBattle makes them. Screen coordinates, no camera.

// The top bar's backing and the readout's rail right of it across the screen,
// drawn over the field's units, bullets and effects.
void drawTopBar();
// "Magic:%3d" (in the player's language) in shown magic in the top bar's framed readout.
void drawMagicReadout(int magic);
// A cover over every skill button still cooling down. (The price of each card
// sits on the card's corner.)
void drawCooldownCovers(const std::array<int, 100>& skillCooldown);
// A white screen fading out over the first 60 updates.
void drawOpeningFlash(int frameCount);
// The screen turning white while the clear banner slides down.
void drawWinOverlay(int endFrames);
// The screen darkening while the defeat banner slides down.
void drawLoseOverlay(int endFrames);

// Where the readout's text stands.
inline constexpr int MAGIC_TEXT_X = 74, MAGIC_TEXT_Y = 65;
