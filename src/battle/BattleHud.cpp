#include "battle/BattleHud.h"

#include "platform/Platform.h"
#include "assets/FontHandler.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "battle/PanelPrice.h"
#include "save/SaveData.h"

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

// Labels follow the levels as they are now, like the rest of the drawing; the
// cards were fixed when the panel was built.
void drawPanelLabels(const std::array<int, 100>& alliesByType, const std::array<int, 100>& skillCooldown) {
    Platform& p = platform();
    const SaveData& save = SaveData::getInstance();
    const int font = FontHandler::getInstance().get(fontsize::PX16);
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (slot.always || save.get(slot.type) != 0)
            p.drawText(slot.labelX, slot.labelY, LABEL_COLOUR, font, "%d", costLabel(slot, alliesByType[slot.type]));
    const int cover = TextureHandler::getInstance().get(tex::COOLDOWN_COVER);
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (skillCooldown[slot.type] > 0) p.drawImage(slot.skillX, slot.skillY, cover, true);
}
