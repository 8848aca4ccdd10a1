#include "battle/BattleHud.h"

#include "platform/Platform.h"
#include "assets/FontHandler.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "battle/PanelPrice.h"
#include "battle/PanelSlots.h"

namespace {
constexpr int MAGIC_BOX_LEFT = 60, MAGIC_BOX_TOP = 65, MAGIC_BOX_RIGHT = 400, MAGIC_BOX_BOTTOM = 114;
constexpr int MAGIC_BOX_DARKNESS = 100;
constexpr unsigned MAGIC_COLOUR = rgb(170, 187, 204);
constexpr unsigned LABEL_COLOUR = rgb(187, 187, 187);
}  // namespace

void drawMagicDisplay(int magic) {
    Platform& p = platform();
    p.setBlendMode(BLEND_DARKEN, MAGIC_BOX_DARKNESS);
    p.drawBox(MAGIC_BOX_LEFT, MAGIC_BOX_TOP, MAGIC_BOX_RIGHT, MAGIC_BOX_BOTTOM, rgb(0, 0, 0), true);
    p.setBlendMode(BLEND_NONE, 0);
    p.drawText(MAGIC_BOX_LEFT, MAGIC_BOX_TOP, MAGIC_COLOUR, FontHandler::getInstance().get(fontsize::PX48),
               "まりょく:%3d", magic / 10);
}

// The next price under every card on the panel.
void drawPanelLabels(const BattleSetup& setup, const std::array<int, 100>& alliesByType,
                     const std::array<int, 100>& skillCooldown) {
    Platform& p = platform();
    const int font = FontHandler::getInstance().get(fontsize::PX16);
    for (int i = 0; i < ALLY_COUNT; ++i) {
        const PanelSlot& slot = PANEL_SLOTS[i];
        if (setup.onPanel(i))
            p.drawText(slot.labelX, slot.labelY, LABEL_COLOUR, font, "%d",
                       shownMagic(summonPrice(slot.type, alliesByType[slot.type])));
    }
    const int cover = TextureHandler::getInstance().get(tex::COOLDOWN_COVER);
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (skillCooldown[slot.type] > 0) p.drawImage(slot.skillX, slot.skillY, cover, true);
}
