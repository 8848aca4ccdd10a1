#include "PanelGreedyPlayer.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
using GreedyPlayerTest = BattleTest;

// One frame as the harness runs it: the player's commands, the stage's frame.
void playFrame(StageScene& s, PanelGreedyPlayer& player) { s.play(player.commands(s)); }
}  // namespace

// Skills first, in panel order, while magic is above 100; otherwise the first
// card whose price is below magic.
TEST_F(GreedyPlayerTest, ChoosesSkillsThenTheFirstCardItCanPay) {
    SaveData save;
    struct Case {
        int magic;
        int taviCooldown, brisaCooldown;
        int livingTavis;
        bool orielRecruited;
        int choice;
    };
    const Case cases[] = {
        {100, 0, 0, 0, false, 74}, {101, 0, 0, 0, false, 107}, {101, 5, 0, 0, false, 108}, {101, 5, 5, 0, false, 74},
        {60, 5, 5, 0, false, -1},  {61, 5, 5, 0, false, 74},   {100, 0, 0, 1, false, 75},  {150, 5, 5, 1, false, 75},
        {101, 5, 5, 0, true, 109}, {90, 5, 5, 1, true, -1},
    };
    for (const Case& c : cases) {
        save.setDefaults();
        if (c.orielRecruited) setLevel(save, unit::ORIEL, 1);
        StageScene s(savedSetup(save, 1));
        s.battle.state.magic = c.magic;
        s.battle.state.skillCooldown[unit::TAVI] = c.taviCooldown;
        s.battle.state.skillCooldown[unit::BRISA] = c.brisaCooldown;
        for (int i = 0; i < c.livingTavis; ++i) s.battle.spawn(300, 500, unit::TAVI, SIDE_ALLY);
        EXPECT_EQ(PanelGreedyPlayer().choose(s), c.choice) << "magic " << c.magic;
    }
    StageScene s(savedSetup(save, 1));
    EXPECT_EQ(PanelGreedyPlayer(true).choose(s), btn::SPEED_X2);
}

// Press over the card's middle (its ring there), release on the next frame
// (the summon happens then), a frame at rest, and the next press.
TEST_F(GreedyPlayerTest, ClicksThroughThePanelOneAtATime) {
    StageScene s(savedSetup(1));
    s.battle.state.magic = 400;
    s.battle.state.skillCooldown[unit::TAVI] = s.battle.state.skillCooldown[unit::BRISA] = 720;
    PanelGreedyPlayer player;
    const Button* card = panelButton(s, allyOfType(unit::TAVI)->card);
    const struct {
        bool pressed;
        int card;
        std::size_t allies;
    } frames[] = {{true, -1, 1}, {false, 0, 2}, {false, -1, 2}, {true, -1, 2}, {false, 0, 3}};
    for (const auto& f : frames) {
        const BattleCommands commands = player.commands(s);
        EXPECT_EQ(commands.pressed, f.pressed);
        EXPECT_EQ(commands.card, f.card);
        if (commands.pressed) {
            EXPECT_EQ(commands.pressX, static_cast<int>(card->x + card->width / 2));
            EXPECT_EQ(commands.pressY, static_cast<int>(card->y + card->height / 2));
        }
        s.play(commands);
        EXPECT_EQ(s.battle.allies.size(), f.allies);
    }
    EXPECT_EQ(player.clicks(), 2);
    EXPECT_EQ(s.battle.effects.size(), 2u);  // a click ring for each press
}

// Started at normal speed, it clicks x2 before anything else.
TEST_F(GreedyPlayerTest, ReachesDoubleSpeedThroughTheButton) {
    StageScene s(savedSetup(1));
    s.battle.state.skillCooldown[unit::TAVI] = s.battle.state.skillCooldown[unit::BRISA] = 720;
    PanelGreedyPlayer player(true);
    playFrame(s, player);
    EXPECT_EQ(s.battle.speedMode, 1);
    playFrame(s, player);
    EXPECT_EQ(s.battle.speedMode, 2);
    EXPECT_EQ(s.battle.state.frameCount, 3);
    EXPECT_EQ(s.battle.allies.size(), 1u);
    for (int i = 0; i < 3; ++i) playFrame(s, player);
    EXPECT_EQ(s.battle.allies.size(), 2u);
}
