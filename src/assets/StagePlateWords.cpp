/*
 * Letters a stage's button by passing its words, with fixed layout rows, to drawPictureWords.
 */
#include "assets/StagePlateWords.h"

void drawStagePlate(const StagePlate& plate, int left, int top, bool pressed) {
    // Returning here keeps the name out of tr, whatever `translated` says.
    if (plate.number == 0) {
        drawPictureWords(PLAYER_STAGE_NAME_WORDS, plate.name, left, top, pressed);
        return;
    }
    drawPictureWords(STAGE_HEADING_WORDS, sentence(tr(STAGE_HEADING_WORDS.words), plate.number), left, top, pressed);
    drawPictureWords(STAGE_NAME_WORDS, plate.translated ? tr(plate.name.c_str()) : plate.name, left, top, pressed);
}
