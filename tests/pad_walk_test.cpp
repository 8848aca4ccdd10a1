// The whole game by pad buttons alone, on the headless backend: the title, the
// stage select, a battle's cards, skill, speed and pause, the candy page, and
// the focus ring shown only while the pad plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "save/HintSettings.h"
#include "save/SoundSettings.h"
#include "assets/AllyTable.h"
#include "assets/ButtonIds.h"
#include "assets/FocusRing.h"
#include "assets/PadLegend.h"
#include "base/KeyBindings.h"
#include "base/SoundPlayer.h"
#include "platform/KeyNames.h"
#include "battle/PanelPrice.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"
#include "menu_game_fixture.h"
#include "scenes/CandyRows.h"
#include "scenes/GameOverScene.h"
#include "scenes/MenuTables.h"

namespace {
class PadWalkTest : public GameOnArtTest {
protected:
    void SetUp() override {
        GameOnArtTest::SetUp();
        saveHintsWanted(settingsPath(game->saveData().getPath()), false);  // no hint holds the battle
    }
    void press(Key key) { frame(0, 0, false, {key}); }
    void idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) frame(0, 0);
    }
    bool ringDrawn() const {
        return std::any_of(headless().calls.begin(), headless().calls.end(), [](const DrawCall& c) {
            return c.op == DrawCall::BOX && !c.filled && c.colour == FOCUS_RING_COLOUR;
        });
    }
    // Into stage 1's battle from the title page.
    StageScene& intoBattle() {
        idle();
        press(KEY_PAD_A);
        EXPECT_EQ(game->menu().getPage(), PAGE_STAGES) << "A on the title page";
        idle();
        press(KEY_PAD_A);
        for (int i = 0; i < 300 && game->currentScene() != SceneId::Battle; ++i) idle();
        EXPECT_EQ(game->currentScene(), SceneId::Battle);
        return *game->getBattleScene();
    }
};
}  // namespace

TEST_F(PadWalkTest, TheDpadWalksTheStageSelectAndAStartsTheFocusedStage) {
    idle();
    press(KEY_PAD_A);
    ASSERT_EQ(game->menu().getPage(), PAGE_STAGES);
    idle();
    press(KEY_PAD_DOWN);
    press(KEY_PAD_DOWN);
    press(KEY_PAD_UP);
    EXPECT_EQ(game->menu().getLayer().hoveredButton(), STAGES[1].button) << "the focus is the hover: its preview shows";
    EXPECT_TRUE(ringDrawn());
    press(KEY_PAD_A);
    for (int i = 0; i < 300 && game->currentScene() != SceneId::Battle; ++i) idle();
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    EXPECT_EQ(game->getBattleScene()->stageNumber(), 2);
}

TEST_F(PadWalkTest, InBattleTheShouldersChooseACardASummonsItXFiresItsSkillYSwitchesSpeed) {
    StageScene& s = intoBattle();
    idle(120);  // magic for a summon and a skill
    const std::size_t allies = s.battle.allies.size();
    press(KEY_PAD_A);
    EXPECT_EQ(s.battle.allies.size(), allies + 1) << "the first card is chosen at the start";
    EXPECT_EQ(s.battle.allies.back().type, ALLIES[0].type);

    press(KEY_PAD_RIGHT_SHOULDER);
    EXPECT_EQ(s.padCardSlot(), 1);
    press(KEY_PAD_LEFT);
    press(KEY_PAD_LEFT_SHOULDER);
    const int last = s.padCardSlot();
    EXPECT_NE(last, 0) << "left of the first card is the last one on the panel";
    EXPECT_NE(s.panelLayer.find(PANEL_SLOTS[last].card), nullptr);
    press(KEY_PAD_RIGHT);
    EXPECT_EQ(s.padCardSlot(), 0) << "and round again";
    EXPECT_TRUE(ringDrawn()) << "the chosen card is marked";

    const int skillType = PANEL_SLOTS[0].type;
    for (int i = 0; i < 600 && !canPay(s.battle.state.magic, 100); ++i) idle();
    press(KEY_PAD_X);
    EXPECT_GT(s.battle.state.skillCooldown[skillType], 0) << "X fires the chosen card's skill";

    ASSERT_FALSE(s.battle.doubleSpeed());
    press(KEY_PAD_Y);
    EXPECT_TRUE(s.battle.doubleSpeed());
    press(KEY_PAD_Y);
    EXPECT_FALSE(s.battle.doubleSpeed());

    frame(300, 300);
    frame(310, 300);  // the mouse moves: the pad's marks go
    EXPECT_FALSE(ringDrawn());
}

// The keyboard's arrows and Enter share the card cursor: arrows choose, Enter summons.
TEST_F(PadWalkTest, TheArrowKeysChooseACardAndEnterSummonsIt) {
    StageScene& s = intoBattle();
    idle(200);
    frame(0, 0, false, {KEY_RIGHT});
    EXPECT_EQ(s.padCardSlot(), 1);
    const std::size_t allies = s.battle.allies.size();
    frame(0, 0, false, {KEY_RETURN});
    ASSERT_EQ(s.battle.allies.size(), allies + 1);
    EXPECT_EQ(s.battle.allies.back().type, ALLIES[1].type);
    EXPECT_TRUE(ringDrawn());
}

TEST_F(PadWalkTest, StartPausesTheMenuTakesTheFocusAndBOrStartResume) {
    StageScene& s = intoBattle();
    idle(5);
    press(KEY_PAD_START);
    ASSERT_TRUE(s.battle.paused);
    idle();  // the menu's buttons are on the page from the frame after the pause
    const int clock = s.battle.state.frameCount;
    const std::size_t allies = s.battle.allies.size();
    press(KEY_PAD_A);  // the menu's first button, resume
    EXPECT_FALSE(s.battle.paused);
    EXPECT_EQ(s.battle.allies.size(), allies) << "the A that resumes summons nothing";
    press(KEY_PAD_START);
    ASSERT_TRUE(s.battle.paused);
    idle();
    EXPECT_TRUE(ringDrawn());
    press(KEY_PAD_DOWN);
    idle();
    EXPECT_EQ(s.pauseMenu.getLayer().hoveredButton(), btn::RETRY);
    press(KEY_PAD_B);
    EXPECT_FALSE(s.battle.paused) << "B resumes";
    press(KEY_PAD_START);
    press(KEY_PAD_START);
    EXPECT_FALSE(s.battle.paused);
    EXPECT_GT(s.battle.state.frameCount, clock);
}

TEST_F(PadWalkTest, TheCandyPageBuysForTheFocusedPortraitAndBGoesBack) {
    game->saveData().addCandy(50);
    idle();
    press(KEY_PAD_A);
    idle();
    // The candy page's button is the stage select's top right one.
    for (int i = 0; i < 8 && game->menu().getLayer().hoveredButton() != btn::CANDY_PAGE; ++i) press(KEY_PAD_RIGHT);
    for (int i = 0; i < 8 && game->menu().getLayer().hoveredButton() != btn::CANDY_PAGE; ++i) press(KEY_PAD_UP);
    ASSERT_EQ(game->menu().getLayer().hoveredButton(), btn::CANDY_PAGE);
    press(KEY_PAD_A);
    ASSERT_EQ(game->menu().getPage(), PAGE_CANDY);
    idle();
    const int level = game->saveData().get(ALLIES[0].type);
    press(KEY_PAD_A);
    EXPECT_EQ(game->saveData().get(ALLIES[0].type), level + 1) << "the first portrait";
    press(KEY_PAD_B);
    EXPECT_EQ(game->menu().getPage(), PAGE_STAGES);
}

// The candy page's next arrow is within the d-pad's reach: A on it turns to the
// page of the later allies, whose first portrait the focus then walks to.
TEST_F(PadWalkTest, TheDpadTurnsTheCandyPage) {
    ASSERT_GT(CANDY_PAGES, 1);
    idle();
    press(KEY_PAD_A);
    idle();
    game->menu().buildPage(PAGE_CANDY);
    idle();
    press(KEY_PAD_DOWN);
    std::string path;
    for (int i = 0; i < 12 && game->menu().getLayer().hoveredButton() != btn::CANDY_NEXT; ++i) {
        press(i < 6 ? KEY_PAD_UP : KEY_PAD_RIGHT);
        path += std::to_string(game->menu().getLayer().hoveredButton()) + " ";
    }
    ASSERT_EQ(game->menu().getLayer().hoveredButton(), btn::CANDY_NEXT) << "walked over " << path;
    press(KEY_PAD_A);
    idle();
    EXPECT_EQ(game->menu().getCandyPage(), 1);
}

// The pad's Back opens the options page from the title page; the page's own
// focus takes the d-pad (right raises the music), its controls tab shows the
// pad's legend with each button's words, and B leaves it.
TEST_F(PadWalkTest, BackOpensTheOptionsWhoseControlsTabShowsThePadsLegend) {
    idle();
    press(KEY_PAD_BACK);
    idle();
    ASSERT_EQ(game->currentScene(), SceneId::Options);
    const int music = SoundPlayer::getInstance().getMusicVolume();
    press(KEY_PAD_RIGHT);
    EXPECT_GT(SoundPlayer::getInstance().getMusicVolume(), music);
    press(KEY_PAD_UP);  // round to the last rows: back, then the controls tab
    press(KEY_PAD_UP);
    press(KEY_PAD_A);
    idle();
    const std::vector<DrawCall> images = callsOf(DrawCall::IMAGE);
    EXPECT_TRUE(
        std::any_of(images.begin(), images.end(), [](const DrawCall& c) { return c.file == PAD_LEGEND_IMAGE; }));
    for (const PadLegendRow& row : PAD_LEGEND) EXPECT_NE(findText(row.words), nullptr) << row.words;
    press(KEY_PAD_B);
    idle();
    EXPECT_EQ(game->currentScene(), SceneId::Menu);
}

// A result page: B is its BACK (to the title page), and the d-pad reaches the
// retry, which A presses.
TEST_F(PadWalkTest, OnAResultPageBGoesBackAndAPressesTheFocusedWayOn) {
    for (bool backOut : {true, false}) {
        game->showResult(BattleResult{});
        idle(40);
        ASSERT_EQ(game->currentScene(), SceneId::GameOver);
        if (backOut) {
            press(KEY_PAD_B);
            EXPECT_EQ(game->currentScene(), SceneId::Menu);
            EXPECT_EQ(game->menu().getPage(), PAGE_TITLE);
            continue;
        }
        const Layer& page = game->getGameOverScene()->getLayer();
        for (int i = 0; i < 6 && page.hoveredButton() != btn::RETRY; ++i) press(KEY_PAD_LEFT);
        ASSERT_EQ(page.hoveredButton(), btn::RETRY);
        press(KEY_PAD_A);
        EXPECT_EQ(game->currentScene(), SceneId::Battle);
    }
}

// The hints name what the player holds: the pad's buttons from a pad press, the
// keys again once a key is pressed or the mouse moves.
TEST_F(PadWalkTest, TheTitleAndPauseHintsNameThePadsButtonsWhileItPlays) {
    // the default keys of every slot's card and skill, as the ally table counts them
    std::string cards, skills;
    for (int i = 0; i < ALLY_COUNT; ++i) {
        for (auto [keys, action] : {std::pair{&cards, cardAction(i)}, std::pair{&skills, skillAction(i)}}) {
            const Key key = KeyBindings::DEFAULTS[static_cast<int>(action)];
            if (key == KEY_NONE) continue;
            if (!keys->empty()) *keys += " ";
            *keys += scancodeName(key);
        }
    }
    EXPECT_EQ(cards.substr(0, 11), "1 2 3 4 5 6") << "the number row";
    const std::string keysHint =
        "Space: pause   " + cards + ": cards   " + skills + ": skills   Tab: speed   F11: full screen   O: options";
    const std::string padHint = "Start: pause   LB RB: choose a card   A: summon   X: skill   Y: speed   Back: options";
    idle();
    EXPECT_NE(findText(keysHint), nullptr);
    press(KEY_PAD_DOWN);
    EXPECT_NE(findText(padHint), nullptr);
    EXPECT_EQ(findText(keysHint), nullptr);
    frame(0, 0, false, {KEY_DOWN});
    EXPECT_NE(findText(keysHint), nullptr) << "an arrow key";
    press(KEY_PAD_DOWN);
    frame(5, 5);
    EXPECT_NE(findText(keysHint), nullptr) << "the mouse";

    StageScene& s = intoBattle();
    idle(5);
    press(KEY_PAD_START);
    ASSERT_TRUE(s.battle.paused);
    idle();
    EXPECT_NE(findText("Start"), nullptr) << "resume";
    EXPECT_NE(findText("Back"), nullptr) << "options";
    EXPECT_EQ(findText("R"), nullptr) << "retry is pressed with the focus";
    frame(5, 5);
    EXPECT_NE(findText("Space / P / Escape"), nullptr);
    EXPECT_NE(findText("R"), nullptr);
}
