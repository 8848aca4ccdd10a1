/*
 * Turns a stage's timetable and the battle clock into a warning banner and a progress line. Each
 * big wave gets a half-open span of clock values, and both the shown and the begins tests rest on
 * it, so they agree. Nothing is kept between calls, and drawWaveWarning draws whatever the clock,
 * so its caller asks warningShown first.
 */
#include "battlescreen/WaveWarning.h"

#include <algorithm>

#include "platform/Platform.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"

namespace {
constexpr int BANNER_Y = 132;  // just under the top bar, above where most units walk
constexpr unsigned BANNER_TEXT = rgb(255, 240, 200), BANNER_TEXT_PULSE = rgb(255, 200, 90);
constexpr unsigned TRACK = rgb(24, 28, 61), DONE = rgb(150, 200, 255), WAVE_MARK = rgb(255, 110, 90),
                   BOSS_MARK = rgb(255, 214, 90);

template <typename F>
void eachWave(const WaveTimetable& table, F&& f) {
    for (int wave : table.bigWaves) f(wave);
}

// Clamped, so a clock past the boss stays at the right end; a boss of 0 or less puts everything
// there. With boss 3600, t 1800 gives 16 + 260 = 276.
int along(int t, int boss) {
    const double share = boss > 0 ? std::clamp(static_cast<double>(t) / boss, 0.0, 1.0) : 1.0;
    return PROGRESS_LEFT + static_cast<int>((PROGRESS_RIGHT - PROGRESS_LEFT) * share);
}
}  // namespace

// Wave 1000 gives [760, 1000); wave 100 gives [0, 150), ending after the wave itself.
WarningSpan warningSpan(int wave) {
    return {std::max(0, wave - WAVE_WARNING_LEAD), std::max(wave, WAVE_WARNING_SHORTEST)};
}

bool warningShown(const WaveTimetable& table, int t) {
    bool shown = false;
    eachWave(table, [&](int wave) {
        const WarningSpan span = warningSpan(wave);
        shown = shown || (t >= span.begin && t < span.end);
    });
    return shown;
}

// Overlapping spans begin once: waves 1000 and 1100 give 760 only. A clock that has not moved
// begins nothing.
bool warningBegins(const WaveTimetable& table, int before, int now) {
    // At the battle's start (clock 0) nothing has been shown yet.
    return now > before && warningShown(table, now) && (before == 0 || !warningShown(table, before));
}

void drawWaveWarning(int t) {
    Platform& p = platform();
    p.drawImage(0, BANNER_Y, TextureHandler::getInstance().get(tex::WAVE_WARNING), true);
    // the words pulse between two warm tones, readable at any moment
    const unsigned colour = (t / 20) % 2 == 0 ? BANNER_TEXT : BANNER_TEXT_PULSE;
    drawTextBox(textbox::WAVE_WARNING, 292, BANNER_Y + 14, colour, tr("A horde is coming!"));
}

void drawScriptProgress(const WaveTimetable& table, int t) {
    Platform& p = platform();
    p.drawBox(PROGRESS_LEFT, PROGRESS_TOP, PROGRESS_RIGHT, PROGRESS_BOTTOM, TRACK, true);
    const int now = along(t, table.boss);
    if (now > PROGRESS_LEFT) p.drawBox(PROGRESS_LEFT, PROGRESS_TOP, now, PROGRESS_BOTTOM, DONE, true);
    // Marks follow the fill, which would otherwise cover them.
    eachWave(table, [&](int wave) {
        const int x = along(wave, table.boss);
        p.drawBox(x - 1, PROGRESS_TOP - 2, x + 2, PROGRESS_BOTTOM + 2, WAVE_MARK, true);
    });
    p.drawBox(PROGRESS_RIGHT - 3, PROGRESS_TOP - 3, PROGRESS_RIGHT + 3, PROGRESS_BOTTOM + 3, BOSS_MARK, true);
}
