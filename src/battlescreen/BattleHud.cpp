/*
 * Draws the fixed parts of the battle display: the top bar, the magic number and the covers over
 * cooling skills. Each function takes the values it shows and keeps nothing between frames.
 */
#include "battlescreen/BattleHud.h"

#include "platform/Platform.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/PictureWords.h"
#include "assets/TextureHandler.h"
#include "assets/TextureTable.h"
#include "assets/TextureIds.h"
#include "battlescreen/PanelSlots.h"

namespace {
constexpr unsigned MAGIC_COLOUR = rgb(200, 226, 255);
}  // namespace

void drawTopBar() {
    const TextureHandler& textures = TextureHandler::getInstance();
    // The band goes down first because the bar is drawn over it from the same corner.
    platform().drawImage(0, 0, textures.get(tex::TOP_BAND), true);
    platform().drawImage(0, 0, textures.get(tex::TOP_BAR), true);
}

void drawMagicReadout(int magic) {
    // Magic is held in tenths, so 1234 reads as 123.
    drawTextBox(textbox::MAGIC_READOUT, MAGIC_TEXT_X, MAGIC_TEXT_Y, MAGIC_COLOUR,
                sentence(tr("Magic:%3d"), magic / 10));
}

void drawCooldownCovers(const std::array<int, 100>& skillCooldown) {
    Platform& p = platform();
    const int cover = TextureHandler::getInstance().get(tex::COOLDOWN_COVER);
    for (const PanelSlot& slot : PANEL_SLOTS)
        if (skillCooldown[slot.type] > 0) {
            // The cover goes before its words, which would otherwise be hidden beneath it.
            p.drawImage(slot.skillX, slot.skillY, cover, true);
            drawPictureWords(textureRow(tex::COOLDOWN_COVER)->path, slot.skillX, slot.skillY);
        }
}
