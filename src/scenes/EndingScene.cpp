#include "scenes/EndingScene.h"

#include <algorithm>
#include <string>

#include "assets/FontHandler.h"
#include "assets/StageTable.h"
#include "assets/TextBoxes.h"
#include "assets/TextureHandler.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "platform/FontFaces.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "scenes/ChapterEndings.h"
#include "text/Text.h"

namespace {
constexpr unsigned WHITE = rgb(255, 255, 255);
constexpr unsigned GOLD = rgb(255, 226, 140);
constexpr unsigned RIM = rgb(40, 30, 60);
constexpr int CLOSE_FRAMES = 360;                                           // the story's close stands alone this long
constexpr int ROLL_STEP = 44;                                               // between the credits' lines
constexpr double ROLL_SPEED = 1.5;                                          // pixels a frame
constexpr int FIELD_DRIFT = 4;                                              // frames a pixel of the battlefield
constexpr int CREDIT_LINES = static_cast<int>(std::size(CREDITS)) * 2 + 2;  // each part, who, fonts, thanks
constexpr int CREDITS_TOP = 560;  // under the close, before the roll moves the column up

int lastStageOf(int chapter) {
    int last = 0;
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (STAGES[i].chapter == chapter) last = i;
    return last;
}

// The faces the words are drawn in, as their table names them.
std::string fontNames() {
    std::string names;
    for (const FontFace& face : FONT_FACES) names += (names.empty() ? "" : ", ") + std::string(face.family);
    return names;
}
}  // namespace

// Until the thanks, the column's last line, stand at the middle of the screen.
int EndingScene::rollFrames() {
    return CLOSE_FRAMES + static_cast<int>((CREDITS_TOP + CREDIT_LINES * ROLL_STEP - SCREEN_HEIGHT / 2) / ROLL_SPEED);
}

void EndingScene::open(int chapter) {
    shown = chapter;
    frames = 0;
    done = false;
    Input::getInstance().pageChanged();
}

void EndingScene::frame() {
    const Input& input = Input::getInstance();
    if (input.pressed(Action::Back)) done = true;
    if (input.pressed(Action::Confirm) || input.clickReleased()) {
        if (frames >= rollFrames()) done = true;
        frames = rollFrames();
    }
    if (done) SoundPlayer::getInstance().play(SoundId::UiClick);
    draw();
    if (frames < rollFrames()) ++frames;
}

void EndingScene::draw() const {
    Platform& p = platform();
    const Stage& field = STAGES[lastStageOf(shown)];
    const int handle = TextureHandler::getInstance().preview(field.background);
    const int drift = (frames / FIELD_DRIFT) % (2048 - SCREEN_WIDTH);
    p.drawImagePart(0, 0, drift, 0, SCREEN_WIDTH, SCREEN_HEIGHT, handle, false);
    p.setBlendMode(BLEND_DARKEN, 150);
    p.drawBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, rgb(0, 0, 0), true);
    p.setBlendMode(BLEND_NONE, 0);

    // One column: the title, the close, then the credits, moving up once the close has been read.
    const ChapterEnding* ending = chapterEnding(shown);
    const int rolled = frames > CLOSE_FRAMES ? static_cast<int>((frames - CLOSE_FRAMES) * ROLL_SPEED) : 0;
    drawCaption(textbox::ENDING_TITLE, SCREEN_WIDTH / 2, 150 - rolled, GOLD, RIM,
                sentence(tr("The end of chapter %d"), shown));
    if (ending) drawTextBox(textbox::ENDING_CLOSE, 112, 250 - rolled, WHITE, tr(ending->close));
    int y = CREDITS_TOP - rolled;
    for (const CreditLine& line : CREDITS) {
        drawCaption(textbox::CREDIT_PART, SCREEN_WIDTH / 2, y, GOLD, RIM, tr(line.part));
        drawCaption(textbox::CREDIT_WHO, SCREEN_WIDTH / 2, y + ROLL_STEP - 8, WHITE, RIM, tr(line.who));
        y += 2 * ROLL_STEP;
    }
    drawCaption(textbox::CREDIT_FONTS, SCREEN_WIDTH / 2, y, WHITE, RIM, sentence(tr("Fonts: %s"), fontNames().c_str()));
    const int thanksY = std::max(y + ROLL_STEP * 2, SCREEN_HEIGHT / 2);
    drawCaption(textbox::ENDING_TITLE, SCREEN_WIDTH / 2, thanksY, GOLD, RIM, tr("Thank you for playing!"));
    if (frames >= rollFrames())
        drawCaption(textbox::CREDIT_WHO, SCREEN_WIDTH / 2, SCREEN_HEIGHT - 60, WHITE, RIM,
                    tr("Click, Enter or A: back to the stage select"));
}
