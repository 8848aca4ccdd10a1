// The pause menu: resume, retry and the stage select with their keys, a
// question before progress is thrown away, and nothing of it reaches the battle.
#include <algorithm>
#include <string>
#include <vector>

#include "battlescreen/BattleAids.h"
#include "battlescreen/PauseMenu.h"
#include "battle_fixture.h"
#include "panel_support.h"
#include "support/Headless.h"
#include "support/WithAccess.h"
#include "text/Text.h"

namespace {
using PauseMenuTest = BattleTest;

// The pointer rests in the top left corner with the button up unless a test says otherwise, so a
// call with keys alone clicks nothing.
void frame(StageScene& s, const std::vector<Key>& keys = {}, int x = 0, int y = 0, bool leftDown = false) {
    sceneFrame(s, keys, x, y, leftDown);
}
// Clicks the middle of a pause menu button with three frames at one spot: up, down, up. The id
// must be in the layer the menu shows at that moment, and that layer changes when a question opens
// or closes. A failed ASSERT here returns from this helper only, so the test that called it runs
// on.
void clickOn(StageScene& s, int id) {
    const Button* b = s.pauseMenu.getLayer().find(id);
    ASSERT_NE(b, nullptr) << id;
    const int x = static_cast<int>(b->x + b->width / 2), y = static_cast<int>(b->y + b->height / 2);
    frame(s, {}, x, y, false);
    frame(s, {}, x, y, true);
    frame(s, {}, x, y, false);
}
// Keeps the layer's order, so comparing the result checks which buttons there are and also how
// they are arranged.
std::vector<int> ids(const Layer& layer) {
    std::vector<int> out;
    for (const Button& b : layer.getButtons()) out.push_back(b.id);
    return out;
}
}  // namespace

TEST_F(PauseMenuTest, OffersResumeRetryAndStageSelectAndOptionsOnlyOnceOffered) {
    StageScene s(savedSetup(1));
    frame(s);
    frame(s, {KEY_P});
    ASSERT_TRUE(s.battle.paused);
    EXPECT_EQ(ids(s.pauseMenu.getLayer()), (std::vector<int>{btn::RESUME, btn::RETRY, btn::STAGE_SELECT}));
    // The layer is read again with no frame in between, so the offer has to rebuild the buttons at
    // once, with the options before the stage select.
    s.pauseMenu.offerOptions(true);
    EXPECT_EQ(ids(s.pauseMenu.getLayer()),
              (std::vector<int>{btn::RESUME, btn::RETRY, btn::OPTIONS, btn::STAGE_SELECT}));
    clickOn(s, btn::OPTIONS);
    EXPECT_EQ(s.takeRequest(), SceneRequest::Options) << "the options page loses nothing: no question";
    EXPECT_EQ(s.takeRequest(), SceneRequest::None) << "taken once";
    EXPECT_TRUE(s.battle.paused);
    clickOn(s, btn::RESUME);
    EXPECT_FALSE(s.battle.paused);
}

// With progress at stake a way on asks first; yes passes it on, no (or a
// pause key) goes back to the menu, still paused.
TEST_F(PauseMenuTest, RetryAndStageSelectAskBeforeThrowingProgressAway) {
    struct Case {
        Key key;
        SceneRequest way;
        bool yes;       // answered with Y, else with Esc
        bool progress;  // paused after some updates, else before the first
    };
    // In the last two rows the yes flag plays no part: without progress the request comes straight
    // away and the loop moves on before any answer is given.
    const Case cases[] = {
        {KEY_R, SceneRequest::Retry, true, true},  {KEY_Q, SceneRequest::StageSelect, true, true},
        {KEY_R, SceneRequest::Retry, false, true}, {KEY_Q, SceneRequest::StageSelect, false, true},
        {KEY_R, SceneRequest::Retry, true, false}, {KEY_Q, SceneRequest::StageSelect, true, false},
    };
    for (const Case& c : cases) {
        StageScene s(savedSetup(2));
        // Without these 100 frames the pause key falls on the scene's very first frame, which is
        // the case with nothing to lose.
        if (c.progress)
            for (int i = 0; i < 100; ++i) frame(s);
        frame(s, {KEY_P});
        ASSERT_TRUE(s.battle.paused);
        const int clock = s.battle.state.frameCount;
        frame(s, {c.key});
        if (!c.progress) {
            EXPECT_EQ(s.takeRequest(), c.way) << "nothing to lose: no question";
            continue;
        }
        EXPECT_EQ(s.pauseMenu.question(), c.way);
        EXPECT_EQ(ids(s.pauseMenu.getLayer()), (std::vector<int>{btn::CONFIRM_YES, btn::CONFIRM_NO}));
        EXPECT_EQ(s.takeRequest(), SceneRequest::None) << "not before the answer";
        frame(s, {c.yes ? KEY_Y : KEY_ESCAPE});
        EXPECT_EQ(s.takeRequest(), c.yes ? c.way : SceneRequest::None);
        EXPECT_EQ(s.pauseMenu.question(), SceneRequest::None);
        EXPECT_TRUE(s.battle.paused) << "Esc while asked says no and does not resume";
        // Two frames have passed since the clock was read, the key's and the answer's, and neither
        // may advance the battle.
        EXPECT_EQ(s.battle.state.frameCount, clock);
    }
}

TEST_F(PauseMenuTest, TheNoButtonAndThePauseButtonAnswerNo) {
    StageScene s(savedSetup(1));
    // Some play must come first, or the keys below would pass their request on without asking.
    for (int i = 0; i < 50; ++i) frame(s);
    frame(s, {KEY_SPACE});
    frame(s, {KEY_Q});
    ASSERT_EQ(s.pauseMenu.question(), SceneRequest::StageSelect);
    clickOn(s, btn::CONFIRM_NO);
    EXPECT_EQ(s.pauseMenu.question(), SceneRequest::None);
    frame(s, {KEY_R});
    ASSERT_EQ(s.pauseMenu.question(), SceneRequest::Retry);
    // The pause button stands in the scene's own pause layer, not in the menu's, so clickOn cannot
    // find it and the press is made by hand.
    const Button* pause = s.pauseLayer.find(PAUSE_BUTTON);
    const int x = static_cast<int>(pause->x + pause->width / 2), y = static_cast<int>(pause->y + pause->height / 2);
    frame(s, {}, x, y, true);
    frame(s, {}, x, y, false);
    EXPECT_EQ(s.pauseMenu.question(), SceneRequest::None);
    EXPECT_TRUE(s.battle.paused);
    EXPECT_EQ(s.takeRequest(), SceneRequest::None);
}

// The menu's keys are also card and skill keys: none of them summons or fires,
// not even on the frame that resumes.
TEST_F(PauseMenuTest, KeysPressedOnTheMenuNeverReachTheBattle) {
    StageScene s(savedSetup(1));
    for (int i = 0; i < 200; ++i) frame(s);
    // Plenty of magic and a finished cooldown, so neither a lack of magic nor a skill still
    // recharging can be what keeps the keys from acting.
    s.battle.state.magic = 5000;
    s.battle.state.skillCooldown[unit::BRISA] = 0;
    frame(s, {KEY_P});
    const int magic = s.battle.state.magic;
    const int skills = s.battle.tally.skillsFired;
    // Space resumes while the card and skill keys go down on the same frame, the one moment when
    // they could slip through.
    frame(s, {KEY_SPACE, KEY_1, KEY_W});
    EXPECT_FALSE(s.battle.paused);
    EXPECT_EQ(s.battle.tally.skillsFired, skills);
    // Not an exact match: magic may grow on the resuming frame, while paying for a card would
    // lower it.
    EXPECT_GE(s.battle.state.magic, magic) << "no card was paid for";
}

TEST_F(PauseMenuTest, ARestartedSceneHasNoQuestionOrRequestLeft) {
    StageScene s(savedSetup(1));
    for (int i = 0; i < 20; ++i) frame(s);
    frame(s, {KEY_P});
    frame(s, {KEY_R});
    ASSERT_EQ(s.pauseMenu.question(), SceneRequest::Retry);
    // Restarted with the question still open and no frame run afterwards, so the restart itself
    // has to clear it.
    s.restart();
    EXPECT_EQ(s.pauseMenu.question(), SceneRequest::None);
    EXPECT_EQ(s.takeRequest(), SceneRequest::None);
}

// At both text sizes the retry question stands above its warning: with larger text
// it wraps (on this backend) and pushes the warning down below its last line.
TEST_F(PauseMenuTest, TheQuestionStandsAboveItsWarningAtBothTextSizes) {
    for (const bool large : {false, true}) {
        const WithAccess options({.largeText = large});
        StageScene s(savedSetup(1));
        for (int i = 0; i < 50; ++i) frame(s);
        frame(s, {KEY_SPACE});
        frame(s, {KEY_R});
        ASSERT_EQ(s.pauseMenu.question(), SceneRequest::Retry);
        headless().setRecording(true);
        // Cleared right before the menu is drawn directly, so the list holds the menu's own calls
        // and nothing from the frames before.
        headless().calls.clear();
        s.pauseMenu.draw();
        const std::string warning = tr("The progress of this battle will be lost");
        // The warning's top starts at -1, so a warning that is never drawn as one whole line fails
        // the last check, since any question line drawn on the screen has a bottom above zero.
        int questionLines = 0, questionBottom = 0, warningTop = -1;
        for (const DrawCall& c : headless().calls) {
            if (c.op != DrawCall::TEXT) continue;
            const int bottom = c.y + headless().fontSizes.at(static_cast<std::size_t>(c.font));
            // The warning must match whole, while the question is matched by pieces: when it
            // wraps, each drawn line is a part of the full sentence and counts as one.
            if (c.text == warning) {
                warningTop = c.y;
            } else if (std::string("Start this stage again from the beginning?").find(c.text) != std::string::npos) {
                ++questionLines;
                questionBottom = std::max(questionBottom, bottom);
            }
        }
        EXPECT_EQ(questionLines, large ? 2 : 1);
        EXPECT_GE(warningTop, questionBottom) << (large ? "with larger text" : "");
    }
}
