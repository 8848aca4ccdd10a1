// The stage select's endless page: the field and the difficulty to play on,
// the start, and the furthest wave reached at each difficulty.
#include <string>

#include "assets/ButtonIds.h"
#include "assets/TextBoxes.h"
#include "base/SoundPlayer.h"
#include "platform/Platform.h"
#include "replay/EndlessRecords.h"
#include "save/SaveData.h"
#include "scenes/EndlessChoice.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuTables.h"
#include "text/Text.h"

namespace {
constexpr unsigned LABEL = rgb(255, 255, 255), NOTE = rgb(60, 70, 110);
// These are indexes into the stage select's tray, so stageButtonSpot gives the plates and the
// records note the positions the stage buttons use; place 0 is at x 30, y 195.
constexpr int FIELD_PLACE = 0, DIFFICULTY_PLACE = 1, START_PLACE = 2, RECORDS_PLACE = 3;

// A plate's words, centred on its lines as a player's stage's name is.
void label(int place, const std::string& words) {
    const TraySpot spot = stageButtonSpot(place);
    // Capped at the lines the box has, so that overlong words can't push the start further up than
    // a full box would.
    const int lines = std::min(linesInBox(textbox::STAGE_NAME, words), textbox::STAGE_NAME.lines);
    // 50 is half of STAGE_BUTTON_H, and each line moves the start up by half a line step: two
    // lines start one whole step above the middle, less 4 pixels more.
    drawTextBox(textbox::STAGE_NAME, spot.x + textbox::STAGE_NAME_X,
                spot.y + 50 - lines * textbox::STAGE_NAME.lineStep / 2 - 4, LABEL, words);
}

void note(int place, const std::string& words) {
    const TraySpot spot = stageButtonSpot(place);
    drawTextBox(textbox::CUSTOM_PAGE_NOTE, spot.x + 10, spot.y + 6, NOTE, words);
}
}  // namespace

bool MenuScene::isEndlessButton(int button) {
    return button == btn::ENDLESS_FIELD || button == btn::ENDLESS_DIFFICULTY || button == btn::ENDLESS_START;
}

// The difficulty is read from the save at the time of the call; the page keeps no copy of its own.
EndlessSetup MenuScene::chosenEndless() const { return {0, endlessField, save.getDifficulty()}; }

void MenuScene::addEndlessButtons() {
    if (!endlessOpen(save)) return;
    // The field outlives a page change, so it is checked against the save here, before
    // drawEndlessPage and chosenEndless use it unchecked.
    if (!chapterOpen(save, stageRow(endlessField).chapter)) endlessField = 1;
    for (auto [place, id] :
         {std::pair{FIELD_PLACE, btn::ENDLESS_FIELD}, std::pair{DIFFICULTY_PLACE, btn::ENDLESS_DIFFICULTY},
          std::pair{START_PLACE, btn::ENDLESS_START}}) {
        const TraySpot spot = stageButtonSpot(place);
        menuLayer.addButton(spot.x, spot.y, id);
    }
}

void MenuScene::handleEndlessClick(int clicked) {
    // Past this line the button is one of the three endless ones, which is why the last else can
    // stand for START.
    if (!isEndlessButton(clicked) || !endlessOpen(save)) return;
    if (clicked == btn::ENDLESS_FIELD) {
        endlessField = nextEndlessField(save, endlessField);
        SoundPlayer::getInstance().play(SoundId::UiClick);
        hoverFrames = 0;  // the new field's picture slides in
    } else if (clicked == btn::ENDLESS_DIFFICULTY) {
        // Steps 0, 1, 2, 3 and back to 0, staying inside DIFFICULTY_ROWS, which drawEndlessPage
        // indexes with it.
        save.setDifficulty((save.getDifficulty() + 1) % 4);
        SoundPlayer::getInstance().play(SoundId::DifficultyChosen);
    } else {
        // Only the marker is stored; the field and difficulty come separately from chosenEndless.
        chosenStage = ENDLESS_CHOSEN;
        SoundPlayer::getInstance().play(SoundId::StageChosen);
    }
}

void MenuScene::drawEndlessPage() {
    if (!endlessOpen(save)) {
        note(FIELD_PLACE, tr("The endless battle opens once the last stage of chapter 1 is won, on any difficulty."));
        return;
    }
    label(FIELD_PLACE, sentence(tr("Field: %s"), tr(stageRow(endlessField).name)));
    label(DIFFICULTY_PLACE, sentence(tr("Difficulty: %s"), tr(DIFFICULTY_ROWS[save.getDifficulty()].name)));
    label(START_PLACE, tr("Start the endless battle"));
    std::string bests = tr("Furthest waves:");
    // d indexes both the records and DIFFICULTY_ROWS, so ENDLESS_DIFFICULTIES must not exceed that
    // table's 4 rows.
    for (int d = 0; d < ENDLESS_DIFFICULTIES; ++d) {
        // With no records given, the wave counts as 0 and the line reads "none yet".
        const int wave = shownEndless ? shownEndless->bestWave(d) : 0;
        bests += '\n';
        bests += wave > 0 ? sentence(tr("%s: wave %d"), tr(DIFFICULTY_ROWS[d].name), wave)
                          : sentence(tr("%s: none yet"), tr(DIFFICULTY_ROWS[d].name));
    }
    note(RECORDS_PLACE, bests);
}
