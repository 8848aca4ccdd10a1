#pragma once
#include <string_view>

#include "assets/FontHandler.h"
#include "platform/Platform.h"

// A box a screen gives a text: as wide as `width` pixels and at most `lines` lines,
// `lineStep` apart, in one font of FontHandler. Long text wraps inside it (English at
// spaces, Japanese between characters); the catalogues' fit test measures every
// sentence against the box it is drawn in, at both text sizes.
struct TextBox {
    int width;
    int lines;
    int lineStep;
    int font;  // fontsize:: index
    // With larger text: the lines it takes where its screen has room below it for a
    // sentence the larger size wraps (0: its own), or, for a box whose screen has
    // no room for a line more (a row of a list, a plate), `tight`: its sentences
    // grow a step less (FontHandler::getGrown).
    int largeLines = 0;
    bool tight = false;
};

// The lines a box holds and their step at the text size chosen now: with larger text
// every sentence is larger, in the box's larger lines, as much further apart as the
// text is larger (a box of one line: the font's height apart; a tight box's keep
// their step).
struct BoxShape {
    int lines;
    int lineStep;
};
inline constexpr int LEADING = 4;  // pixels between the lines of a box of one line that grew
BoxShape shapeOf(const TextBox& box);
// The font a text is drawn in, in that box, at the text size chosen now.
int fontOf(const TextBox& box);

// Draws the text from (x, y) down, wrapped to the box; lines past its last are not drawn.
// Returns the number of lines the text needed.
int drawTextBox(const TextBox& box, int x, int y, unsigned colour, std::string_view text);
// The lines the text takes in the box, as drawTextBox would break it.
int linesInBox(const TextBox& box, std::string_view text);
// The same at the normal size, as drawWords breaks it.
int linesOfWords(const TextBox& box, std::string_view text);
// A caption under a page's title: each line of the box centred on centreX, in colour
// over a rim two pixels wide, like the words the pictures carry.
void drawCaption(const TextBox& box, int centreX, int y, unsigned colour, unsigned rim, std::string_view text);

// Words in a look of the art's lettering (platform/Platform.h), in the box's own lines
// and the normal size at any text size (the plate they stand on does not grow), wrapped to the box, their lines' middle
// at centreY: each line centred on x, or starting at x when `centred` is false.
void drawWords(const TextBox& box, int x, int centreY, bool centred, const TextLook& look, std::string_view text);
