/*
 * Draws the pad's picture first and then one translated line for each legend row, placed from that
 * row's offset within the picture, so moving the picture's origin carries the words along.
 */
#include "scenes/PadLegendDrawing.h"

#include "assets/FontHandler.h"
#include "assets/PadLegend.h"
#include "platform/Platform.h"

namespace {
constexpr unsigned WORDS_COLOUR = rgb(58, 42, 72);
constexpr int WORDS_DROP = 10;  // from a glyph's top to its words' top, 16-pixel text
}  // namespace

void drawPadLegend() {
    Platform& p = platform();
    p.drawImage(PAD_LEGEND_X, PAD_LEGEND_Y, p.loadImage(PAD_LEGEND_IMAGE), true);
    const int font = FontHandler::getInstance().get(fontsize::PX16);
    for (const PadLegendRow& row : PAD_LEGEND)
        p.drawString(PAD_LEGEND_X + row.x + PAD_GLYPH_W + PAD_WORDS_GAP, PAD_LEGEND_Y + row.y + WORDS_DROP,
                     WORDS_COLOUR, font, tr(row.words));
}
