#pragma once
#include <array>

#include "battle/BattleSetup.h"

// The battle screen's own drawing above the panel, one call per step, in the
// order drawBattle makes them. Screen coordinates, no camera.

// "まりょく:%3d" in shown magic over a darkened strip.
void drawMagicDisplay(int magic);
// The next price under each recruited card and a cover over every skill
// button still cooling down.
void drawPanelLabels(const BattleSetup& setup, const std::array<int, 100>& alliesByType,
                     const std::array<int, 100>& skillCooldown);
// A white screen fading out over the first 60 updates.
void drawOpeningFlash(int frameCount);
// The screen turning white while the clear banner slides down.
void drawWinOverlay(int endFrames);
// The screen darkening while the defeat banner slides down.
void drawLoseOverlay(int endFrames);
