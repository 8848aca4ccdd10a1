/*
 * Shows a lost battle's result, timed by a frame counter that starts at 0 on each entry. The candy
 * is paid once in payReward, apart from the drawing, and draw then reads the balance with that pay
 * already in it. An endless battle, known by a wave above 0, is paid by another rule and gets its
 * own lines. Clicks end in done or in request for the caller to read.
 */
#include "scenes/GameOverScene.h"

#include "assets/PageImages.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "assets/ButtonIds.h"
#include "base/SoundPlayer.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "save/SaveData.h"
#include "scenes/BattleRewards.h"
#include "scenes/ResultLayout.h"
#include "scenes/ResultWaysOn.h"

namespace {
constexpr int BACK_BUTTON_AT = 30;
// Compared after the frame has been counted, unlike BACK_BUTTON_AT, which is compared before:
// hence the text from frame 11 but the buttons from frame 31.
constexpr int TEXT_AFTER = 10;
constexpr unsigned TEXT_COLOUR = rgb(136, 34, 85);
}  // namespace

GameOverScene::GameOverScene(SaveData& save) : save(save) {
    layer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, GAME_OVER_IMAGE);
}

void GameOverScene::rearm() {
    // The buttons alone are cleared, as the constructor adds the picture once. The reward and the
    // endless record stay until payReward and showEndlessRecord write them again.
    layer.clearButtons();
    resultFrame = 0;
    done = false;
    request = SceneRequest::None;
}

void GameOverScene::frame() {
    if (resultFrame == 0) SoundPlayer::getInstance().play(SoundId::LoseJingle);
    if (resultFrame == BACK_BUTTON_AT) {
        addWaysOn(layer, GAME_OVER_SPOTS, false);
    }
    const int clicked = layer.clickedButton();
    if (clicked == btn::BACK) {
        done = true;
        SoundPlayer::getInstance().play(SoundId::UiClick);
    }
    if (const SceneRequest way = wayOnOf(clicked); way != SceneRequest::None) request = way;
    resultFrame += 1;
    draw();
}

// A stage's loss draws on the random generator, so random must be set before this runs; an endless
// battle is paid by its wave and difficulty.
void GameOverScene::payReward() {
    rewardCandy =
        result.endlessWave > 0 ? payEndless(save, result.endlessWave, result.difficulty) : payLoss(save, *random);
}

void GameOverScene::draw() const {
    layer.draw();
    drawCaption(textbox::RESULT_CAPTION, SCREEN_WIDTH / 2, 198, rgb(0x7a, 0x5a, 0x94), rgb(255, 255, 255),
                tr("The snow hut melted away..."));
    if (resultFrame <= TEXT_AFTER) return;
    // The balance before is found backwards: with 120 candy now and a reward of 20 the line reads
    // 100 + 20 → 120.
    const int candy = save.getCandy();
    if (result.endlessWave > 0) {
        drawEndlessLines();
    } else {
        drawTextBox(textbox::GAME_OVER_LINE, 40, 300, TEXT_COLOUR,
                    sentence(tr("You scraped together %d candy!"), rewardCandy));
    }
    drawTextBox(textbox::GAME_OVER_LINE, 40, 350, TEXT_COLOUR,
                sentence(tr("%d + %d → %d candy"), candy - rewardCandy, rewardCandy, candy));
}

// The wave reached with the time it took, then the record at the difficulty.
void GameOverScene::drawEndlessLines() const {
    // 7530 updates are 125 seconds, shown as 2:05.
    const int seconds = result.updates / 60;
    drawTextBox(textbox::GAME_OVER_LINE, 40, 300, TEXT_COLOUR,
                sentence(tr("You held out to wave %d in %d:%02d!"), result.endlessWave, seconds / 60, seconds % 60));
    if (endlessBest == 0) return;
    // Under the card, above the ways on.
    drawTextBox(textbox::GAME_OVER_LINE, 40, 425, TEXT_COLOUR,
                endlessRecord ? std::string(tr("A new record at this difficulty!"))
                              : sentence(tr("Your best at this difficulty: wave %d"), endlessBest));
}
