#pragma once

// The pad's layout under the controls page's key rows: its picture and, beside
// each glyph, what the button does, in the player's language.
void drawPadLegend();
