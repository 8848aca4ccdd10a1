/*
 * Draws the pad's picture and the translated words beside its glyphs, with a separate text box for
 * the words of the rightmost column.
 */
#include "scenes/PadLegendDrawing.h"

#include <algorithm>

#include "assets/TextBoxes.h"
#include "assets/PadLegend.h"
#include "platform/Platform.h"

namespace {
constexpr unsigned WORDS_COLOUR = rgb(58, 42, 72);
constexpr int WORDS_DROP = 10;  // from a glyph's top to its words' top, 16-pixel text
}  // namespace

void drawPadLegend() {
    Platform& p = platform();
    p.drawImage(PAD_LEGEND_X, PAD_LEGEND_Y, p.loadImage(PAD_LEGEND_IMAGE), true);
    // The largest x must be known before any words are drawn, hence two passes over the rows.
    int lastColumn = 0;
    for (const PadLegendRow& row : PAD_LEGEND) lastColumn = std::max(lastColumn, row.x);
    for (const PadLegendRow& row : PAD_LEGEND)
        drawTextBox(row.x == lastColumn ? textbox::PAD_LEGEND_LAST : textbox::PAD_LEGEND_WORDS,
                    PAD_LEGEND_X + row.x + PAD_GLYPH_W + PAD_WORDS_GAP, PAD_LEGEND_Y + row.y + WORDS_DROP, WORDS_COLOUR,
                    tr(row.words));
}
