/*
 * Runs the result page of a won battle on a single frame counter, resultFrame. payReward() pays
 * the win and keeps the old levels and the rises, payStars() adds the candy for new stars, and the
 * drawing and the sounds then only read what these two stored. frame() takes the click, advances
 * the counter, plays the ticks for the level lines it has just passed, and draws. A rearm()
 * belongs before the payment, because build() wipes the stored levels.
 */
#include "scenes/ClearScene.h"

#include <algorithm>

#include "assets/PageImages.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "base/FindRow.h"
#include "base/SoundPlayer.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "save/SaveData.h"
#include "replay/StageStars.h"
#include "scenes/BattleRewards.h"
#include "scenes/ClearColumns.h"
#include "scenes/ResultLayout.h"
#include "scenes/ResultWaysOn.h"
#include "assets/StageTable.h"

namespace {
constexpr int SPEED_UP_FRAMES = 100;
constexpr int BACK_BUTTON_AFTER = 200;

}  // namespace

ClearScene::ClearScene(SaveData& save) : save(save) { build(); }

void ClearScene::rearm() {
    // build() only adds to the layer, so without this the old images and buttons would stay
    // beneath the new ones.
    layer.clear();
    build();
}

void ClearScene::build() {
    oldLevel.fill(0);
    leveledUp.fill(false);
    layer.addFixedImage(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, CLEAR_IMAGE);
    for (const ClearColumn& column : CLEAR_COLUMNS) layer.addFixedImage(column.x, 500, column.portrait);
    layer.addButton(0, 0, btn::FULL_SCREEN);
    resultFrame = 0;
    done = false;
    request = SceneRequest::None;
}

void ClearScene::frame() {
    // The counter is 0 only on the first frame after a build, so the jingle plays once for each
    // showing.
    if (resultFrame == 0) SoundPlayer::getInstance().play(SoundId::WinJingle);
    const int before = resultFrame;
    handleClick(layer.clickedButton());
    // Tested before the counter moves on, and after the click, so a skip that passes 200 brings
    // the buttons in the same frame.
    if (resultFrame > BACK_BUTTON_AFTER) offerBackButton();
    resultFrame += 1;
    tickNewLevelLines(before);
    draw();
}

// Each level line ticks as it appears, brighter when the ally rose a level.
// A click that skips ahead shows several at once.
void ClearScene::tickNewLevelLines(int before) const {
    for (const ClearColumn& column : CLEAR_COLUMNS) {
        // The counter went from at or below the delay to above it in this frame, the same limit
        // drawLevelLines uses, so sound and line come together. A click at 30 takes the counter to
        // 131, and the lines with delays 50, 70 and 90 all tick at once.
        const bool appears = before <= column.delay && resultFrame > column.delay;
        if (!appears || oldLevel[column.type] == 0) continue;
        SoundPlayer::getInstance().play(leveledUp[column.type] ? SoundId::LevelUp : SoundId::CandyTick);
    }
}

void ClearScene::payStars(unsigned fresh) {
    // Has to come after payReward, which sets both star fields back to zero, and needs the result
    // for its difficulty.
    newStars = fresh;
    starCandy = candyForStars(fresh, result.difficulty);
    save.addCandy(starCandy);
}

void ClearScene::payReward() {
    newStars = 0;
    starCandy = 0;
    // payWin changes the save at once, so each call pays again; the page itself only reports the
    // amounts.
    const WinReward reward = payWin(save, result.stage, result.difficulty, *random, ofCampaign);
    oldLevel = reward.oldLevel;
    leveledUp = reward.leveledUp;
    rewardCandy = reward.candy;
}

// Clicks use the buttons as they stood after the previous frame.
void ClearScene::handleClick(int clicked) {
    // The button added in build() skips 100 frames a click, until offerBackButton takes it away.
    if (clicked == btn::FULL_SCREEN) resultFrame += SPEED_UP_FRAMES;
    if (clicked == btn::BACK) done = true;
    if (const SceneRequest way = wayOnOf(clicked); way != SceneRequest::None) request = way;
    if (clicked == btn::FULL_SCREEN || clicked == btn::BACK) SoundPlayer::getInstance().play(SoundId::UiClick);
}

// Rebuilt on every frame from then on; the whole-screen button is gone.
void ClearScene::offerBackButton() {
    // Cleared each time, or every frame would add another set of buttons to the last.
    layer.clearButtons();
    addWaysOn(layer, CLEAR_SPOTS, nextStageOffered());
}

void ClearScene::draw() const {
    layer.draw();
    drawCaption(textbox::RESULT_CAPTION, SCREEN_WIDTH / 2, 188, rgb(0x4f, 0x7f, 0xb8), rgb(255, 255, 255),
                tr("The fuzzballs scatter!"));
    const int candy = save.getCandy();
    // The count before the win is worked back from the save, which already holds the payment: with
    // 84 candy now and 54 won, the line reads 30 + 54 → 84. Candy added or spent in between would
    // shift that first number.
    const int got = rewardCandy + starCandy;
    drawTextBox(textbox::CLEAR_CANDY, 100, 320, rgb(102, 119, 136),
                sentence(tr("You got %d candy! %d + %d → %d candy"), got, candy - got, got, candy));
    if (const int stars = starCount(newStars); stars > 0)
        drawTextBox(
            textbox::CLEAR_STARS, 100, 362, rgb(214, 146, 0),
            sentence(trn("%d new star! It brings %d more candy", "%d new stars! They bring %d more candy", stars),
                     stars, starCandy));
    drawLevelLines();
}

void ClearScene::drawLevelLines() const {
    for (const ClearColumn& column : CLEAR_COLUMNS) {
        const int old = oldLevel[column.type];
        // A level of 0 before the roll means an ally not recruited, which gets no line.
        if (resultFrame <= column.delay || old == 0) continue;
        if (leveledUp[column.type]) {
            const int lines = drawTextBox(textbox::CLEAR_LEVEL, column.x - 50, 550, rgb(255, 51, 51),
                                          sentence(tr("Lv %d → %d!"), old, old + 1));
            // Level 10 brings the skill's second version: named under the line (which
            // the larger text may have wrapped).
            const BoxShape shape = shapeOf(textbox::CLEAR_LEVEL);
            // The name goes at 568 under a one-line level text and one line step lower for each
            // further line, up to the lines the box can hold.
            if (old + 1 == SKILL_UPGRADE_LEVEL)
                if (const Ally* ally = findRow(ALLIES, &Ally::type, column.type))
                    drawTextBox(textbox::CLEAR_NEW_SKILL, column.x - 50,
                                568 + (std::min(lines, shape.lines) - 1) * shape.lineStep, rgb(40, 110, 40),
                                sentence(tr("New skill: %s"), tr(ally->skill.name[1])));
        } else
            drawTextBox(textbox::CLEAR_LEVEL, column.x - 30, 550, rgb(68, 68, 68), sentence(tr("Lv %d "), old));
    }
}
