#include "base/SceneManager.h"
#include "PanelGreedyPlayer.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
using GreedyPlayerTest = BattleTest;

// One frame as the game runs it: the player at the mouse, the input sampled,
// the stage's frame.
void playFrame(StageScene& s, PanelGreedyPlayer& player) {
    player.beforeFrame(s, headless());
    Input::getInstance().update();
    s.stageFrame();
}
}  // namespace

// Skills first, in panel order, while magic is above 100; otherwise the first
// card whose price is below magic.
TEST_F(GreedyPlayerTest, ChoosesSkillsThenTheFirstCardItCanPay) {
    struct Case {
        int magic;
        int taviCooldown, brisaCooldown;
        int livingTavis;
        bool orielRecruited;
        int choice;
    };
    const Case cases[] = {
        {100, 0, 0, 0, false, 74},   {101, 0, 0, 0, false, 107}, {101, 5, 0, 0, false, 108},
        {101, 5, 5, 0, false, 74},   {60, 5, 5, 0, false, -1},   {61, 5, 5, 0, false, 74},
        {100, 0, 0, 1, false, 75},   {150, 5, 5, 1, false, 75},  {101, 5, 5, 0, true, 109},
        {90, 5, 5, 1, true, -1},
    };
    for (const Case& c : cases) {
        SaveData::getInstance().setDefaults();
        if (c.orielRecruited) setLevel(unit::ORIEL, 1);
        StageScene s(1);
        s.battle.magic = c.magic;
        s.battle.skillCooldown[unit::TAVI] = c.taviCooldown;
        s.battle.skillCooldown[unit::BRISA] = c.brisaCooldown;
        for (int i = 0; i < c.livingTavis; ++i) s.spawn(300, 500, unit::TAVI, SIDE_ALLY);
        EXPECT_EQ(PanelGreedyPlayer().choose(s), c.choice) << "magic " << c.magic;
    }
    StageScene s(1);
    EXPECT_EQ(PanelGreedyPlayer(true).choose(s), 81);
}

// Press over the card, release over it on the next frame (the summon happens
// then), a frame with the button up, and the next press.
TEST_F(GreedyPlayerTest, ClicksThroughThePanelOneAtATime) {
    StageScene s(1);
    s.battle.magic = 400;
    s.battle.skillCooldown[unit::TAVI] = s.battle.skillCooldown[unit::BRISA] = 720;
    PanelGreedyPlayer player;
    const Button* card = panelButton(s, 74);
    const struct {
        int left;
        std::size_t allies;
    } frames[] = {{1, 1}, {-1, 2}, {0, 2}, {1, 2}, {-1, 3}};
    for (const auto& f : frames) {
        playFrame(s, player);
        EXPECT_EQ(Input::getInstance().getLeft(), f.left);
        EXPECT_EQ(s.allies.size(), f.allies);
    }
    int x = 0, y = 0;
    headless().mousePosition(x, y);
    EXPECT_EQ(x, static_cast<int>(card->x + card->width / 2));
    EXPECT_EQ(y, static_cast<int>(card->y + card->height / 2));
    EXPECT_EQ(player.clicks(), 2);
    EXPECT_EQ(s.effects.size(), 2u);  // a click ring for each press
}

// Started at normal speed, it clicks x2 before anything else.
TEST_F(GreedyPlayerTest, ReachesDoubleSpeedThroughTheButton) {
    StageScene s(1);
    s.battle.skillCooldown[unit::TAVI] = s.battle.skillCooldown[unit::BRISA] = 720;
    PanelGreedyPlayer player(true);
    playFrame(s, player);
    EXPECT_EQ(SceneManager::getInstance().getSpeedMode(), 1);
    playFrame(s, player);
    EXPECT_EQ(SceneManager::getInstance().getSpeedMode(), 2);
    EXPECT_EQ(s.battle.frameCount, 3);
    EXPECT_EQ(s.allies.size(), 1u);
    for (int i = 0; i < 3; ++i) playFrame(s, player);
    EXPECT_EQ(s.allies.size(), 2u);
}
