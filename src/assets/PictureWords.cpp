/*
 * Writes translated words over pictures, found by image path. Fixed pictures have rows in
 * PICTURE_WORDS, while summon cards share one layout and take their label from the ally.
 */
#include "assets/PictureWords.h"

#include "assets/AllyTable.h"

namespace {
// The ally whose summon card this is, or null.
const Ally* allyOfCard(std::string_view image) {
    // Just the card's normal image matches, not its pressed or hover one.
    for (const Ally& ally : ALLIES)
        if (image == ally.images.card[0]) return &ally;
    return nullptr;
}
}  // namespace

bool hasPictureWords(std::string_view image) {
    for (const PictureWords& row : PICTURE_WORDS)
        if (image == row.image) return true;
    return allyOfCard(image) != nullptr;
}

TextBox boxFor(const PictureWords& row, std::string_view words) {
    // A negative smaller means there is no second font, so the row's box is used even when the
    // words overflow it.
    if (row.smaller < 0 || linesOfWords(row.box, words) <= row.box.lines) return row.box;
    TextBox smaller = row.box;
    smaller.font = row.smaller;
    if (row.smallerLines > row.box.lines) {
        smaller.lines = row.smallerLines;
        smaller.lineStep = row.smallerStep;
    }
    return smaller;
}

void drawPictureWords(const PictureWords& row, std::string_view words, int left, int top, bool pressed) {
    drawWords(boxFor(row, words), left + row.x, top + row.y + (pressed ? row.pressDrop : 0), row.centred, row.look,
              words);
}

void drawPictureWords(std::string_view image, int left, int top, bool pressed) {
    // The loop does not stop at a match, so one picture can carry several pieces of text.
    for (const PictureWords& row : PICTURE_WORDS)
        if (image == row.image) drawPictureWords(row, tr(row.words), left, top, pressed);
    if (const Ally* ally = allyOfCard(image)) drawPictureWords(CARD_LABEL_WORDS, tr(ally->label), left, top, pressed);
}
