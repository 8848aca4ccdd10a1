#include "assets/PictureWords.h"

bool hasPictureWords(std::string_view image) {
    for (const PictureWords& row : PICTURE_WORDS)
        if (image == row.image) return true;
    return false;
}

void drawPictureWords(std::string_view image, int left, int top, bool pressed) {
    for (const PictureWords& row : PICTURE_WORDS)
        if (image == row.image)
            drawWords(row.box, left + row.x, top + row.y + (pressed ? row.pressDrop : 0), row.centred, row.look,
                      tr(row.words));
}
