#pragma once
#include <array>

#include "assets/ButtonIds.h"

class Layer;
struct Button;

// What the battle screen adds to help the player read it: which speed is on,
// what the magic can pay for, the hut's health and the pause. None of it
// changes the battle. Screen coordinates, no camera.

// Top bar: the pause button beside the speed buttons, the speaker, the hut gauge after it.
inline constexpr int PAUSE_BUTTON = btn::PAUSE;
inline constexpr int PAUSE_BUTTON_X = 160, PAUSE_BUTTON_Y = 0;
// The speaker (mute) button between the pause button and the gauge; Game draws it.
inline constexpr int SPEAKER_X = 240, SPEAKER_Y = 0;
// Inside the trough the top bar's backing draws for it, the hut's icon at its left.
inline constexpr int HUT_GAUGE_LEFT = 347, HUT_GAUGE_TOP = 17, HUT_GAUGE_RIGHT = 547, HUT_GAUGE_BOTTOM = 39;
// How long a refused card or skill button shakes, in drawn frames.
inline constexpr int REFUSAL_FRAMES = 18;

// How many of each card's ally are on the field, on the card's top left corner
// (none while there are none).
void drawCardCounts(const Layer& panel, const std::array<int, 100>& living);

// A lit face with a gold rim: "this one is on".
void drawSelectedButton(const Button& b);
// The speed button of the current speed lit, with a gold rim.
void drawSpeedSelection(const Layer& panel, int speedMode);
// Each recruited card dimmed, its price in the warning colour, unless the
// magic is strictly above its price; the price on the card either way.
// prices holds the next price of every ally type, in tenths.
void drawCardPrices(const Layer& panel, const std::array<int, 100>& prices, int magic);
// Each skill button dimmed unless it could fire now.
void drawSkillReadiness(const Layer& panel, const std::array<int, 100>& skillCooldown, int magic);
// The hut's health as a bar in the top bar, red below a quarter, with its
// hit points written on it.
void drawHutGauge(double hp, int maxHp);
// A refused card or skill button flashes red and shakes; framesLeft counts
// down from REFUSAL_FRAMES.
void drawRefusal(const Layer& panel, int button, int framesLeft);
// The pause button, drawn as selected while paused.
void drawPauseButton(const Layer& pauseLayer, bool paused);
// The frame dimmed under the pause menu, with its title.
void drawPauseOverlay();
