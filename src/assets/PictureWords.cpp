#include "assets/PictureWords.h"

bool hasPictureWords(std::string_view image) {
    for (const PictureWords& row : PICTURE_WORDS)
        if (image == row.image) return true;
    return false;
}

TextBox boxFor(const PictureWords& row, std::string_view words) {
    if (row.smaller < 0 || linesOfWords(row.box, words) <= row.box.lines) return row.box;
    TextBox smaller = row.box;
    smaller.font = row.smaller;
    if (row.smallerLines > row.box.lines) {
        smaller.lines = row.smallerLines;
        smaller.lineStep = row.smallerStep;
    }
    return smaller;
}

void drawPictureWords(std::string_view image, int left, int top, bool pressed) {
    for (const PictureWords& row : PICTURE_WORDS)
        if (image == row.image)
            drawWords(boxFor(row, tr(row.words)), left + row.x, top + row.y + (pressed ? row.pressDrop : 0),
                      row.centred, row.look, tr(row.words));
}
