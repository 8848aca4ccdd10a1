#include "assets/StagePlateWords.h"

namespace {
void drawRow(const PictureWords& row, std::string_view words, int left, int top, bool pressed) {
    drawWords(boxFor(row, words), left + row.x, top + row.y + (pressed ? row.pressDrop : 0), row.centred, row.look,
              words);
}
}  // namespace

void drawStagePlate(const StagePlate& plate, int left, int top, bool pressed) {
    if (plate.number == 0) {
        drawRow(PLAYER_STAGE_NAME_WORDS, plate.name, left, top, pressed);
        return;
    }
    drawRow(STAGE_HEADING_WORDS, sentence(tr(STAGE_HEADING_WORDS.words), plate.number), left, top, pressed);
    drawRow(STAGE_NAME_WORDS, plate.translated ? tr(plate.name.c_str()) : plate.name, left, top, pressed);
}
