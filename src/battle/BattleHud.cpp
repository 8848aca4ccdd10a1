/*
 * Draws the top bar, the magic figure and the skill cooldown covers in screen coordinates, keeping
 * no state between calls.
 */
#include "battle/BattleHud.h"

#include "platform/Platform.h"
#include "assets/FontHandler.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "battle/PanelSlots.h"

namespace {
constexpr unsigned MAGIC_COLOUR = rgb(200, 226, 255);
}  // namespace

void drawTopBar() { platform().drawImage(0, 0, TextureHandler::getInstance().get(tex::TOP_BAR), true); }

// Magic counts in tenths of the shown figure; the division drops the remainder, so 257 reads 25.
void drawMagicReadout(int magic) {
    platform().drawText(MAGIC_TEXT_X, MAGIC_TEXT_Y, MAGIC_COLOUR, FontHandler::getInstance().get(fontsize::PX48),
                        "まりょく:%3d", magic / 10);
}

void drawCooldownCovers(const std::array<int, 100>& skillCooldown) {
    Platform& p = platform();
    const int cover = TextureHandler::getInstance().get(tex::COOLDOWN_COVER);
    // Cooldowns are indexed by ally type, not panel position, so a slot's type must stay below
    // 100.
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (skillCooldown[slot.type] > 0) p.drawImage(slot.skillX, slot.skillY, cover, true);
}
