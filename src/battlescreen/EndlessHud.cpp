/*
 * Draws the endless battle's status strip: the current wave number, then pictures of the kinds in
 * the upcoming wave. Positions are worked out from left to right before anything is drawn, because
 * the backing box must be sized to the icons and lie beneath them.
 */
#include "battlescreen/EndlessHud.h"

#include <algorithm>

#include "assets/TextBoxes.h"
#include "battle/Battle.h"
#include "battle/CharacterTypes.h"
#include "battlescreen/UnitDrawing.h"
#include "platform/Platform.h"
#include "text/Text.h"

namespace {
constexpr unsigned BACKING = rgb(0, 0, 0), WAVE_TEXT = rgb(255, 240, 200), NEXT_TEXT = rgb(150, 200, 255),
                   BOSS_RING = rgb(255, 214, 90);
constexpr int PAD = 8, ICON_STEP = ENDLESS_ICON + 6;
}  // namespace

void drawEndlessHud(const Battle& battle, const UnitPictures& pictures) {
    Platform& p = platform();
    const endless::Wave& next = battle.endless.upcoming();
    const std::vector<int> kinds = next.kindsSent();
    const int shown = std::min(static_cast<int>(kinds.size()), ENDLESS_ICONS);
    const int waveRight = ENDLESS_HUD_LEFT + PAD + textbox::ENDLESS_WAVE.width;
    const int iconsLeft = waveRight + textbox::ENDLESS_NEXT.width;
    // Each icon takes 36 pixels, so three kinds put the edge 116 past iconsLeft.
    const int right = iconsLeft + shown * ICON_STEP + PAD;
    p.setBlendMode(BLEND_DARKEN, 150);
    p.drawBox(ENDLESS_HUD_LEFT, ENDLESS_HUD_TOP, right, ENDLESS_HUD_BOTTOM, BACKING, true);
    p.setBlendMode(BLEND_NONE, 0);
    const int middle = (ENDLESS_HUD_TOP + ENDLESS_HUD_BOTTOM) / 2;
    drawTextBox(textbox::ENDLESS_WAVE, ENDLESS_HUD_LEFT + PAD, middle - 14, WAVE_TEXT,
                sentence(tr("Wave %d"), battle.endless.waveNumber()));
    drawTextBox(textbox::ENDLESS_NEXT, waveRight, middle - 10, NEXT_TEXT, tr("Next:"));
    for (int i = 0; i < shown; ++i) {
        const CharacterType* row = findUnitType(kinds[i]);
        const int handle = pictures.frame(kinds[i], 0);
        // A skipped kind leaves its place empty, since positions follow the index.
        if (!row || handle < 0) continue;
        const int cx = iconsLeft + i * ICON_STEP + ENDLESS_ICON / 2;
        // Dividing by the longer side keeps proportions: a 60 by 40 frame gets scale 0.5 and is
        // drawn 30 by 20.
        const double scale = static_cast<double>(ENDLESS_ICON) / std::max(row->frameWidth, row->frameHeight);
        // The ring's radius of 17 just spans the strip's height of 34.
        if (kinds[i] == next.boss)
            p.drawEllipse(cx, middle, ENDLESS_ICON / 2 + 2, ENDLESS_ICON / 2 + 2, BOSS_RING, false);
        p.drawImageRotated(cx, middle, scale, 0.0, handle, true);
    }
}
