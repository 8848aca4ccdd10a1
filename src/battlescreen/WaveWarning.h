#pragma once
#include "battle/WaveTimetable.h"

// The warning before each big wave of a stage's script and the thin line of
// the script's progress toward its boss, both read from the stage's timetable.
// Clock values are the battle's updates.

// Shown this long before a big wave: four seconds at normal speed, two at double.
inline constexpr int WAVE_WARNING_LEAD = 240;
// A wave at the very start is still announced for this long.
inline constexpr int WAVE_WARNING_SHORTEST = 150;

// The clock values [begin, end) over which the warning of big wave i shows.
struct WarningSpan {
    int begin, end;
};
WarningSpan warningSpan(int wave);

// Whether a warning shows at clock t.
bool warningShown(const WaveTimetable& table, int t);
// Whether the frame that took the clock from before to now brings a warning
// onto the screen, and so should sound it.
bool warningBegins(const WaveTimetable& table, int before, int now);

// The banner, blinking gently, across the upper field.
void drawWaveWarning(int t);
// The line along the top bar's foot: the script's clock against the boss's
// entry, a mark at each big wave.
void drawScriptProgress(const WaveTimetable& table, int t);

// Where the line runs, screen pixels.
inline constexpr int PROGRESS_LEFT = 16, PROGRESS_RIGHT = 536, PROGRESS_TOP = 119, PROGRESS_BOTTOM = 122;
