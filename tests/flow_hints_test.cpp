// The first battle's hints: shown the first time stage 1 is played, each gone
// at a click or once done, never touching the battle, and kept as seen in
// settings.ini until the setting is turned back on.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "app/Game.h"
#include "battlescreen/FirstBattleHints.h"
#include "battlescreen/StageScene.h"
#include "battle_fixture.h"
#include "panel_support.h"
#include "support/Fixtures.h"
#include "support/WithAccess.h"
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
    // Stage 1 with the setting on is the only case that gives true; stage 0 and the later stages
    // give false even with it on.
    for (const Case& c : cases) EXPECT_EQ(FirstBattleHints::wanted(c.stage, c.setting), c.shown) << c.stage;
}

TEST(HintsRule, TheSettingIsOnUntilSavedOffAndKeepsTheOtherLines) {
    const std::string file = makeTempDir() + "/settings.ini";
    EXPECT_TRUE(hintsWanted(file)) << "a missing file: a new player";
    // This file exists but has no line for the hints, which must count as on, just like a missing
    // file.
    Settings other;
    other.setInt("music_volume", 40);
    ASSERT_TRUE(other.save(file));
    EXPECT_TRUE(hintsWanted(file));
    ASSERT_TRUE(saveHintsWanted(file, false));
    EXPECT_FALSE(hintsWanted(file));
    // A fresh object reads the file back, so the volume of 40 has to have survived on disk when
    // the hint setting was written.
    Settings back;
    back.load(file);
    EXPECT_EQ(back.getInt("music_volume", 0, 0, 100), 40);
    ASSERT_TRUE(saveHintsWanted(file, true));
    EXPECT_TRUE(hintsWanted(file));
}

// Frames until the next hint is up, at most `limit`.
int untilAHintIsUp(StageScene& s, int limit = 2000) {
    int n = 0;
    while (s.hints.showing() == FirstBattleHints::COUNT && n < limit) {
        frame(s);
        ++n;
    }
    return n;
}

// Each hint comes a while of play after the last, holds the battle while it is
// up, and goes at a click, any key, or the pad's A or B; that press does
// nothing else (the card key closes the hint and calls no ally).
TEST_F(HintsTest, AHintHoldsTheBattleUntilAClickAKeyOrAPadButton) {
    struct Closer {
        const char* what;
        std::vector<Key> keys;
    };
    const Closer closers[] = {
        {"a click", {}}, {"a card's key", {KEY_1}}, {"the pad's A", {KEY_PAD_A}}, {"the pad's B", {KEY_PAD_B}}};
    for (const Closer& c : closers) {
        StageScene s(savedSetup(1));
        s.hints.start(true);
        s.battle.state.magic = 3000;
        untilAHintIsUp(s);
        ASSERT_EQ(s.hints.showing(), FirstBattleHints::SUMMON) << c.what;
        EXPECT_GE(s.battle.state.frameCount, FirstBattleHints::FIRST_AT) << "after the opening flash";
        frame(s);
        const int clock = s.battle.state.frameCount;
        const std::uint64_t held = battleDigest(s.battle);
        for (int i = 0; i < 300; ++i) frame(s);
        EXPECT_TRUE(s.battle.paused) << c.what;
        EXPECT_EQ(s.battle.state.frameCount, clock) << "the battle waits";
        EXPECT_EQ(battleDigest(s.battle), held);
        const std::size_t allies = s.battle.allies.size();
        if (c.keys.empty())
            clickField(s);
        else
            frame(s, c.keys);
        EXPECT_EQ(s.hints.showing(), FirstBattleHints::COUNT) << c.what;
        frame(s);
        EXPECT_FALSE(s.battle.paused) << c.what;
        EXPECT_GT(s.battle.state.frameCount, clock) << c.what;
        EXPECT_EQ(s.battle.allies.size(), allies) << c.what << " closed the hint alone";
        const int closedAt = s.battle.state.frameCount;
        untilAHintIsUp(s);
        EXPECT_EQ(s.hints.showing(), FirstBattleHints::MAGIC) << c.what;
        EXPECT_GE(s.battle.state.frameCount, closedAt + FirstBattleHints::GAP - 2) << "a while of play first";
    }
}

// The three one after another, and no more.
TEST_F(HintsTest, ThroughAllThreeAndSeenThrough) {
    StageScene s(savedSetup(1));
    s.hints.start(true);
    for (int hint : {FirstBattleHints::SUMMON, FirstBattleHints::MAGIC, FirstBattleHints::SKILL}) {
        untilAHintIsUp(s);
        EXPECT_EQ(s.hints.showing(), hint);
        EXPECT_FALSE(s.hints.seenThrough());
        frame(s);
        clickField(s);
    }
    EXPECT_EQ(untilAHintIsUp(s, 600), 600) << "no fourth";
    EXPECT_TRUE(s.hints.seenThrough());
    EXPECT_FALSE(s.battle.paused);
}

// A pause, not a rule change: with the hints closed as they come and the same
// summons at the same updates, the battle is the one without hints, update
// for update.
TEST_F(HintsTest, HintsNeverChangeTheBattle) {
    std::map<int, std::uint64_t> digests[2];
    for (bool withHints : {true, false}) {
        resetGameState();
        StageScene s(savedSetup(1));
        s.hints.start(withHints);
        int lastClock = -1;
        for (int f = 0; f < 3000 && s.battle.state.frameCount < 1500; ++f) {
            const int clock = s.battle.state.frameCount;
            std::vector<Key> keys;
            const bool hintUp = s.hints.showing() != FirstBattleHints::COUNT && s.hintHolds;
            if (hintUp)
                keys = {KEY_SPACE};
            else if (clock != lastClock && (clock % 151 == 100))
                keys = {KEY_1};
            lastClock = clock;
            frame(s, keys);
            digests[withHints][s.battle.state.frameCount] = battleDigest(s.battle);
        }
        EXPECT_FALSE(s.battle.paused);
        if (withHints) {
            EXPECT_TRUE(s.hints.seenThrough());
        }
    }
    EXPECT_EQ(digests[0], digests[1]);
}

// At both text sizes: the larger text wraps the first hint and its footer (on this
// backend), and the bubble grows to hold every line.
TEST_F(HintsTest, ADrawnHintPointsAtThePanelAndStaysOnTheScreenInsideItsBubble) {
    for (const bool large : {false, true}) {
        const WithAccess options({.largeText = large});
        StageScene s(savedSetup(1));
        s.hints.start(true);
        headless().setRecording(true);
        for (int hint = 0; hint < FirstBattleHints::COUNT; ++hint) {
            untilAHintIsUp(s);
            headless().calls.clear();
            frame(s);
            int footers = 0, lines = 0;
            std::optional<DrawCall> bubble;
            for (const DrawCall& c : headless().calls) {
                if (c.op == DrawCall::TEXT && c.text.find("3") != std::string::npos && c.text.find("Hint") == 0)
                    ++footers;
                if (c.op == DrawCall::BOX) {
                    EXPECT_GE(c.x, 0);
                    EXPECT_LE(c.x2, 1024);
                    EXPECT_LE(c.y2, 768);
                    if (c.filled && c.colour == BUBBLE_FILL_COLOUR && !bubble) bubble = c;
                }
                if (c.op != DrawCall::TEXT || !bubble) continue;
                ++lines;
                const int size = headless().fontSizes.at(static_cast<std::size_t>(c.font));
                EXPECT_TRUE(c.x >= bubble->x && c.x + headless().textWidth(c.font, c.text) <= bubble->x2 &&
                            c.y >= bubble->y && c.y + size <= bubble->y2)
                    << hint << (large ? " larger: " : ": ") << c.text;
            }
            EXPECT_EQ(footers, 1) << hint;
            if (hint == 0) {
                EXPECT_EQ(lines, large ? 4 : 2) << "the first hint and its footer wrap with larger text";
            }
            clickField(s);
        }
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
    EXPECT_FALSE(game.getBattleScene()->hints.ahead()) << "not stage 2";
    game.returnToMenu();
    run(false);
    game.startStage(1);
    run(false);
    for (int i = 0; i < 3; ++i) {
        for (int n = 0; n < 1000 && game.getBattleScene()->hints.showing() == FirstBattleHints::COUNT; ++n) run(false);
        EXPECT_NE(game.getBattleScene()->hints.showing(), FirstBattleHints::COUNT);
        run(false);
        run(true);
        run(false);
    }
    EXPECT_EQ(game.getBattleScene()->hints.showing(), FirstBattleHints::COUNT);
    EXPECT_FALSE(hintsWanted(settings));
    game.returnToMenu();
    run(false);
    game.startStage(1);
    run(false);
    EXPECT_FALSE(game.getBattleScene()->hints.ahead()) << "seen already";
    ASSERT_TRUE(saveHintsWanted(settings, true));
    game.returnToMenu();
    run(false);
    game.startStage(1);
    run(false);
    EXPECT_TRUE(game.getBattleScene()->hints.ahead()) << "turned back on";
}
