// The first battle's hints: shown the first time stage 1 is played, each gone
// at a click or once done, never touching the battle, and kept as seen in
// settings.ini until the setting is turned back on.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/Game.h"
#include "battlescreen/FirstBattleHints.h"
#include "battlescreen/StageScene.h"
#include "battle_fixture.h"
#include "panel_support.h"
#include "support/Fixtures.h"
#include "replay/StateDigest.h"
#include "save/HintSettings.h"
#include "save/Settings.h"
#include "save/SoundSettings.h"

namespace {
using HintsTest = BattleTest;

// With the pointer over the field, clear of the panel and the top bar.
void frame(StageScene& s, const std::vector<Key>& keys = {}, int x = 700, int y = 300, bool leftDown = false) {
    sceneFrame(s, keys, x, y, leftDown);
}
// Up, press, up: a press right after a release frame only brings the button back.
void clickField(StageScene& s) {
    frame(s);
    frame(s, {}, 700, 300, true);
    frame(s);
}
}  // namespace

TEST(HintsRule, OnlyStageOneAndOnlyWhileTheSettingIsOn) {
    struct Case {
        int stage;
        bool setting, shown;
    };
    const Case cases[] = {{1, true, true}, {1, false, false}, {2, true, false}, {5, true, false}, {0, true, false}};
    for (const Case& c : cases) EXPECT_EQ(FirstBattleHints::wanted(c.stage, c.setting), c.shown) << c.stage;
}

TEST(HintsRule, TheSettingIsOnUntilSavedOffAndKeepsTheOtherLines) {
    const std::string file = makeTempDir() + "/settings.ini";
    EXPECT_TRUE(hintsWanted(file)) << "a missing file: a new player";
    Settings other;
    other.setInt("music_volume", 40);
    ASSERT_TRUE(other.save(file));
    EXPECT_TRUE(hintsWanted(file));
    ASSERT_TRUE(saveHintsWanted(file, false));
    EXPECT_FALSE(hintsWanted(file));
    Settings back;
    back.load(file);
    EXPECT_EQ(back.getInt("music_volume", 0, 0, 100), 40);
    ASSERT_TRUE(saveHintsWanted(file, true));
    EXPECT_TRUE(hintsWanted(file));
}

TEST_F(HintsTest, EachHintGoesAtAClickOneAfterAnother) {
    StageScene s(savedSetup(1));
    s.hints.start(true);
    frame(s);
    EXPECT_EQ(s.hints.showing(), FirstBattleHints::SUMMON);
    for (int hint : {FirstBattleHints::MAGIC, FirstBattleHints::SKILL, FirstBattleHints::COUNT}) {
        EXPECT_FALSE(s.hints.seenThrough());
        clickField(s);
        EXPECT_EQ(s.hints.showing(), hint);
    }
    EXPECT_TRUE(s.hints.seenThrough());
}

TEST_F(HintsTest, EachHintGoesOnceThePlayerDoesWhatItSays) {
    StageScene s(savedSetup(1));
    s.hints.start(true);
    for (int i = 0; i < 30; ++i) frame(s);
    ASSERT_EQ(s.hints.showing(), FirstBattleHints::SUMMON) << "waiting does not summon";
    s.battle.state.magic = 3000;
    frame(s, {KEY_1});
    ASSERT_EQ(s.hints.showing(), FirstBattleHints::MAGIC) << "a summon";
    int frames = 0;
    while (s.hints.showing() == FirstBattleHints::MAGIC && frames < 3000) {
        frame(s);
        ++frames;
    }
    EXPECT_GT(frames, 10) << "the magic hint stays while the magic fills";
    ASSERT_EQ(s.hints.showing(), FirstBattleHints::SKILL);
    for (int i = 0; i < 50; ++i) frame(s);
    EXPECT_EQ(s.hints.showing(), FirstBattleHints::SKILL) << "waiting fires no skill";
    s.battle.state.skillCooldown[unit::TAVI] = 0;
    s.battle.state.magic = 30000;
    frame(s, {KEY_Q});
    ASSERT_GT(s.battle.tally.skillsFired, 0);
    EXPECT_EQ(s.hints.showing(), FirstBattleHints::COUNT);
}

// The same input with and without hints: the same battle, frame by frame.
TEST_F(HintsTest, HintsNeverChangeTheBattle) {
    std::vector<std::uint64_t> digests[2];
    for (bool withHints : {true, false}) {
        resetGameState();
        StageScene s(savedSetup(1));
        s.hints.start(withHints);
        for (int f = 0; f < 900; ++f) {
            std::vector<Key> keys;
            if (f % 151 == 0) keys = {KEY_1};
            if (f % 401 == 0) keys = {KEY_Q};
            frame(s, keys, 300 + f % 500, 200, f % 97 == 1);
            digests[withHints].push_back(battleDigest(s.battle));
        }
        EXPECT_FALSE(s.battle.paused);
        if (withHints) {
            EXPECT_EQ(s.hints.showing(), FirstBattleHints::COUNT) << "the clicks went through them all";
        }
    }
    EXPECT_EQ(digests[0], digests[1]);
}

TEST_F(HintsTest, ADrawnHintPointsAtThePanelAndStaysOnTheScreen) {
    StageScene s(savedSetup(1));
    s.hints.start(true);
    headless().setRecording(true);
    for (int hint = 0; hint < FirstBattleHints::COUNT; ++hint) {
        headless().calls.clear();
        frame(s);
        int texts = 0;
        for (const DrawCall& c : headless().calls) {
            if (c.op == DrawCall::TEXT && c.text.find("3") != std::string::npos && c.text.find("Hint") == 0) ++texts;
            if (c.op == DrawCall::BOX) {
                EXPECT_GE(c.x, 0);
                EXPECT_LE(c.x2, 1024);
                EXPECT_LE(c.y2, 768);
            }
        }
        EXPECT_EQ(texts, 1) << hint;
        clickField(s);
    }
}

// Through Game: the first stage 1 shows them, seeing them through writes
// hints=0, the next stage 1 shows none, and hints=1 brings them back.
TEST(HintsGame, TheFirstTimeRuleAndTheSetting) {
    resetGameState();
    const std::string dir = makeTempDir();
    const std::string settings = settingsPath(dir + "/savedata");
    Game game(dir + "/savedata");
    auto run = [&](bool down) {
        headless().setMouse(700, 300, down ? 1 : 0);
        game.frame();
    };
    game.startStage(2);
    run(false);
    EXPECT_EQ(game.getBattleScene()->hints.showing(), FirstBattleHints::COUNT) << "not stage 2";
    game.returnToMenu();
    run(false);
    game.startStage(1);
    run(false);
    EXPECT_EQ(game.getBattleScene()->hints.showing(), FirstBattleHints::SUMMON);
    for (int i = 0; i < 3; ++i) {
        run(true);
        run(false);
        run(false);
    }
    EXPECT_EQ(game.getBattleScene()->hints.showing(), FirstBattleHints::COUNT);
    EXPECT_FALSE(hintsWanted(settings));
    game.returnToMenu();
    run(false);
    game.startStage(1);
    run(false);
    EXPECT_EQ(game.getBattleScene()->hints.showing(), FirstBattleHints::COUNT) << "seen already";
    ASSERT_TRUE(saveHintsWanted(settings, true));
    game.returnToMenu();
    run(false);
    game.startStage(1);
    run(false);
    EXPECT_EQ(game.getBattleScene()->hints.showing(), FirstBattleHints::SUMMON) << "turned back on";
}
