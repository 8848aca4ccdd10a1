#include "battlescreen/PauseMenu.h"

#include <algorithm>

#include "assets/ButtonIds.h"
#include "assets/FontHandler.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "base/Input.h"
#include "base/PadActions.h"
#include "base/SoundPlayer.h"
#include "battlescreen/BattleAids.h"
#include "platform/Platform.h"

namespace {
// A column of buttons in the middle of the screen, the key of each at its right.
constexpr int MENU_X = 412, MENU_TOP = 280, MENU_STEP = 72;
constexpr int KEY_TEXT_X = 628, KEY_TEXT_DROP = 14;
constexpr int QUESTION_Y = 290, ANSWERS_Y = 420, YES_X = 300, NO_X = 524;
constexpr unsigned KEY_COLOUR = rgb(220, 228, 255);
constexpr unsigned QUESTION_COLOUR = rgb(255, 255, 255);
constexpr unsigned WARNING_COLOUR = rgb(255, 214, 120);

// The menu's own letters; resume and options show the keys the player bound.
struct MenuRow {
    int button;
    const char* key;  // null: the keys of action
    Action action;
};
constexpr MenuRow ROWS[] = {
    {btn::RESUME, nullptr, Action::Pause},
    {btn::RETRY, "R", Action::Count},
    {btn::OPTIONS, nullptr, Action::Options},
    {btn::STAGE_SELECT, "Q", Action::Count},
};

int font(int index) { return FontHandler::getInstance().get(index); }
void click() { SoundPlayer::getInstance().play(SoundId::UiClick); }
}  // namespace

void PauseMenu::reset() { ask(SceneRequest::None); }

void PauseMenu::offerOptions(bool offered) {
    options = offered;
    ask(asked);
}

// The layer holds the buttons of what is shown now: the menu's rows, or yes and no.
void PauseMenu::ask(SceneRequest request) {
    asked = request;
    layer.clear();
    if (asked != SceneRequest::None) {
        layer.addButton(YES_X, ANSWERS_Y, btn::CONFIRM_YES);
        layer.addButton(NO_X, ANSWERS_Y, btn::CONFIRM_NO);
        return;
    }
    int y = MENU_TOP;
    for (const MenuRow& row : ROWS) {
        if (row.button == btn::OPTIONS && !options) continue;
        layer.addButton(MENU_X, y, row.button);
        y += MENU_STEP;
    }
}

void PauseMenu::cancelQuestion() { ask(SceneRequest::None); }

SceneRequest PauseMenu::choose(SceneRequest request, bool progressAtStake) {
    click();
    if (request == SceneRequest::Options || !progressAtStake) return request;
    ask(request);
    return SceneRequest::None;
}

PauseMenu::Answer PauseMenu::read(bool progressAtStake) {
    const Input& input = Input::getInstance();
    const int clicked = layer.clickedButton();
    Answer answer;
    if (asked != SceneRequest::None) {
        // Enter (or A) says yes unless the focus is on no.
        const bool confirmed = input.pressed(Action::Confirm) && clicked != btn::CONFIRM_NO;
        if (clicked == btn::CONFIRM_YES || input.wasPressed(KEY_Y) || confirmed) {
            click();
            answer.request = asked;
            ask(SceneRequest::None);
        } else if (clicked == btn::CONFIRM_NO || input.pressed(Action::Back)) {
            click();
            ask(SceneRequest::None);
        }
        return answer;
    }
    if (clicked == btn::RESUME) {
        click();
        answer.resume = true;
    } else if (clicked == btn::RETRY || input.wasPressed(KEY_R)) {
        answer.request = choose(SceneRequest::Retry, progressAtStake);
    } else if (options && (clicked == btn::OPTIONS || input.pressed(Action::Options))) {
        answer.request = choose(SceneRequest::Options, progressAtStake);
    } else if (clicked == btn::STAGE_SELECT || input.wasPressed(KEY_Q)) {
        answer.request = choose(SceneRequest::StageSelect, progressAtStake);
    }
    return answer;
}

void PauseMenu::draw() const {
    drawPauseOverlay();
    layer.draw();
    Platform& p = platform();
    const Input& input = Input::getInstance();
    // While a pad plays, the buttons that do a row's work without the focus (the
    // rest are pressed with the focus on them).
    const bool pad = input.padPlays();
    if (asked == SceneRequest::None) {
        for (const MenuRow& row : ROWS)
            if (const Button* b = layer.find(row.button))
                p.drawString(KEY_TEXT_X, static_cast<int>(b->y) + KEY_TEXT_DROP, KEY_COLOUR, font(fontsize::PX24),
                             pad       ? std::string(padButtonFor(row.action))
                             : row.key ? std::string(row.key)
                                       : input.keysLabel(row.action));
        return;
    }
    const char* question = asked == SceneRequest::Retry ? tr("Start this stage again from the beginning?")
                                                        : tr("Back to the stage select?");
    // a question the larger text wraps pushes the warning under it down
    const int lines = drawTextBox(textbox::PAUSE_QUESTION, 300, QUESTION_Y, QUESTION_COLOUR, question);
    const BoxShape shape = shapeOf(textbox::PAUSE_QUESTION);
    drawTextBox(textbox::PAUSE_WARNING, 300, QUESTION_Y + 50 + (std::min(lines, shape.lines) - 1) * shape.lineStep,
                WARNING_COLOUR, tr("The progress of this battle will be lost"));
    p.drawString(YES_X + 70, ANSWERS_Y + 64, KEY_COLOUR, font(fontsize::PX24), pad ? "" : "Y");
    p.drawString(NO_X + 40, ANSWERS_Y + 64, KEY_COLOUR, font(fontsize::PX24),
                 pad ? padButtonFor(Action::Back) : input.keysLabel(Action::Pause));
}
