// The pause: keys, the pause button and a lost focus stop the battle's clock;
// a paused frame only draws.
#include <vector>

#include "battlescreen/BattleAids.h"
#include "battlescreen/PanelSlots.h"
#include "battle/EffectKinds.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
using PauseTest = BattleTest;

void frame(StageScene& s, const std::vector<Key>& keys = {}, int x = 0, int y = 0, bool leftDown = false) {
    sceneFrame(s, keys, x, y, leftDown);
}

// What a paused frame must leave alone.
struct Snapshot {
    int frameCount, magic, cooldown;
    std::size_t allies, enemies, effects, bullets;
    double firstEnemyX;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const StageScene& s) {
    return {s.battle.state.frameCount,
            s.battle.state.magic,
            s.battle.state.skillCooldown[unit::TAVI],
            s.battle.allies.size(),
            s.battle.enemies.size(),
            s.battle.effects.size(),
            s.battle.allyBullets.size() + s.battle.enemyBullets.size(),
            s.battle.enemies.empty() ? 0.0 : s.battle.enemies.front().x};
}

// A stage some way in, with enemies walking, a skill cooling down and magic to spend.
void warmUp(StageScene& s) {
    for (int i = 0; i < 400; ++i) frame(s);
    s.battle.state.skillCooldown[unit::TAVI] = 50;
    s.battle.state.magic = 1000;
}
}  // namespace

TEST_F(PauseTest, EachPauseKeyStopsAndRestartsTheClock) {
    for (Key key : {KEY_SPACE, KEY_P, KEY_ESCAPE}) {
        StageScene s(savedSetup(3));
        warmUp(s);
        ASSERT_FALSE(s.battle.enemies.empty());
        frame(s, {key});
        EXPECT_TRUE(s.battle.paused) << key;
        const Snapshot atPause = snapshot(s);
        for (int i = 0; i < 30; ++i) frame(s);
        EXPECT_EQ(snapshot(s), atPause) << "key " << key << ": updates, magic or cooldowns ran while paused";
        frame(s, {key});
        EXPECT_FALSE(s.battle.paused) << key;
        EXPECT_EQ(s.battle.state.frameCount, atPause.frameCount + 1) << "the resuming frame is a whole update";
        EXPECT_EQ(s.battle.state.skillCooldown[unit::TAVI], atPause.cooldown - 1);
    }
}

// Cards, skills and their keys do nothing while paused; not even the click ring.
TEST_F(PauseTest, PanelIgnoresClicksAndKeysWhilePaused) {
    StageScene s(savedSetup(1));
    warmUp(s);
    s.battle.state.skillCooldown[unit::TAVI] = 0;
    frame(s, {KEY_SPACE});
    const Snapshot atPause = snapshot(s);
    for (int id : {74, 75, 107, 108}) {
        const Button* b = panelButton(s, id);
        ASSERT_NE(b, nullptr);
        const int x = static_cast<int>(b->x + b->width / 2), y = static_cast<int>(b->y + b->height / 2);
        frame(s, {}, x, y, true);
        frame(s, {}, x, y, false);
    }
    frame(s, {KEY_1, KEY_2, KEY_Q, KEY_W, KEY_TAB});
    EXPECT_EQ(snapshot(s), atPause);
    EXPECT_EQ(s.battle.speedMode, 1);
}

TEST_F(PauseTest, PauseButtonFlipsThePauseOnRelease) {
    StageScene s(savedSetup(1));
    warmUp(s);
    const Button* b = s.pauseLayer.find(PAUSE_BUTTON);
    ASSERT_NE(b, nullptr);
    // Beside the speed buttons, clear of them and of the magic display.
    for (int id : {btn::SPEED_X2, btn::SPEED_X1}) {
        const Button* speed = panelButton(s, id);
        EXPECT_TRUE(b->x >= speed->x + speed->width || b->x + b->width <= speed->x) << id;
    }
    EXPECT_LE(b->y + b->height, 65);
    const int x = static_cast<int>(b->x + b->width / 2), y = static_cast<int>(b->y + b->height / 2);
    frame(s, {}, x, y, true);
    EXPECT_FALSE(s.battle.paused) << "a press alone does not pause";
    frame(s, {}, x, y, false);
    EXPECT_TRUE(s.battle.paused);
    const int magic = s.battle.state.magic;
    frame(s, {}, x, y, false);  // a press is seen only from the up state
    frame(s, {}, x, y, true);
    frame(s, {}, x, y, false);
    EXPECT_FALSE(s.battle.paused);
    EXPECT_EQ(s.battle.state.magic, magic + 1);
    EXPECT_EQ(s.battle.state.skillCooldown[unit::TAVI], 48) << "only the first press and the resuming frame count down";
}

// Losing the focus pauses and never resumes, even with a pause key in the same frame.
TEST_F(PauseTest, LostFocusPausesOnly) {
    StageScene s(savedSetup(2));
    warmUp(s);
    headless().noteFocusLost();
    frame(s);
    EXPECT_TRUE(s.battle.paused);
    headless().noteFocusLost();
    frame(s, {KEY_SPACE});
    EXPECT_TRUE(s.battle.paused);
    frame(s, {KEY_SPACE});
    EXPECT_FALSE(s.battle.paused);
}

// The overlay is drawn over the whole frame and the pause button above it.
TEST_F(PauseTest, PausedFrameIsDrawnDimmedWithHowToResume) {
    StageScene s(savedSetup(1));
    warmUp(s);
    frame(s, {KEY_P});
    headless().setRecording(true);
    headless().calls.clear();
    frame(s);
    const std::vector<DrawCall>& calls = headless().calls;
    std::size_t stage = calls.size(), dim = calls.size(), text = calls.size(), button = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& c = calls[i];
        if (c.op == DrawCall::IMAGE && c.file == "r/stage1.png") stage = i;
        if (c.op == DrawCall::BOX && c.filled && c.blendMode == BLEND_DARKEN && c.x == 0 && c.y == 0 && c.x2 == 1024 &&
            c.y2 == 768)
            dim = i;
        if (c.op == DrawCall::TEXT && c.text.find("Space") != std::string::npos) text = i;
        if (c.op == DrawCall::IMAGE && c.file.rfind("r/pause", 0) == 0) button = i;
    }
    ASSERT_LT(stage, calls.size());
    ASSERT_LT(dim, calls.size());
    ASSERT_LT(text, calls.size());
    ASSERT_LT(button, calls.size());
    EXPECT_LT(stage, dim);
    EXPECT_LT(dim, button);
}

// A restart, as on the return to the menu, starts unpaused.
TEST_F(PauseTest, RestartLeavesThePause) {
    StageScene s(savedSetup(1));
    frame(s, {KEY_SPACE});
    ASSERT_TRUE(s.battle.paused);
    s.restart();
    EXPECT_FALSE(s.battle.paused);
    EXPECT_NE(s.pauseLayer.find(PAUSE_BUTTON), nullptr);
    EXPECT_EQ(s.pauseLayer.getButtons().size(), 1u);
}
