#pragma once

class Battle;
class UnitPictures;

// An endless battle's line under the top bar, where a stage's progress goes:
// the wave running, then the kinds the next wave brings, a little picture each.
inline constexpr int ENDLESS_HUD_LEFT = 16, ENDLESS_HUD_TOP = 124, ENDLESS_HUD_BOTTOM = 158;
inline constexpr int ENDLESS_ICON = 30;   // a kind's picture fits a square this wide
inline constexpr int ENDLESS_ICONS = 10;  // at most; a wave of more kinds shows its first

void drawEndlessHud(const Battle& battle, const UnitPictures& pictures);
