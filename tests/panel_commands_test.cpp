#include <cstdlib>
#include <vector>

#include "platform/Screen.h"

#include "battlescreen/PanelSlots.h"
#include "battle/EffectKinds.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
using PanelTest = BattleTest;

// A button reduced to its id and whole-pixel corner. The defaulted comparison lets two whole
// panels be compared as vectors, so a difference in order, count or place fails the test.
struct Placed {
    int id, x, y;
    bool operator==(const Placed&) const = default;
};

// Copies the layer's own order, which the expected lists rely on; the casts drop any fraction of a
// position.
std::vector<Placed> panelOf(const StageScene& s) {
    std::vector<Placed> out;
    for (const Button& b : s.panelLayer.getButtons())
        out.push_back({b.id, static_cast<int>(b.x), static_cast<int>(b.y)});
    return out;
}
}  // namespace

// Which cards, skill buttons and empty slots the levels give, in drawing order.
TEST_F(PanelTest, PanelFollowsTheLevelsInItsOrder) {
    SaveData save;
    struct Case {
        int oriel, pimma, dessa, kova;
        std::vector<Placed> buttons;
    };
    // Slots in the ally table's order: tavi, brisa, oriel, pimma, dessa, kova.
    auto card = [](int i) { return Placed{PANEL_SLOTS[i].card, PANEL_SLOTS[i].cardX, PANEL_SLOTS[i].cardY}; };
    auto skill = [](int i) { return Placed{PANEL_SLOTS[i].skill, PANEL_SLOTS[i].skillX, PANEL_SLOTS[i].skillY}; };
    auto empty = [](int i) { return Placed{btn::EMPTY_SLOT, PANEL_SLOTS[i].cardX, PANEL_SLOTS[i].cardY}; };
    const Placed x2{btn::SPEED_X2, SPEED_X2_X, SPEED_Y}, x1{btn::SPEED_X1, SPEED_X1_X, SPEED_Y};
    const Case cases[] = {
        {0, 0, 0, 0, {card(0), card(1), skill(0), skill(1), empty(2), empty(3), empty(4), empty(5)}},
        {1,
         3,
         1,
         2,
         {card(0), card(1), skill(0), skill(1), skill(2), card(2), skill(3), card(3), skill(4), card(4), skill(5),
          card(5)}},
        {0, 1, 0, 1, {card(0), card(1), skill(0), skill(1), empty(2), skill(3), card(3), empty(4), skill(5), card(5)}},
    };
    for (const Case& c : cases) {
        save.setDefaults();
        setLevel(save, unit::ORIEL, c.oriel);
        setLevel(save, unit::PIMMA, c.pimma);
        setLevel(save, unit::DESSA, c.dessa);
        setLevel(save, unit::KOVA, c.kova);
        StageScene s(savedSetup(save, 2));
        // any further ally of the table is not recruited in a new save: its slot is empty
        std::vector<Placed> buttons = c.buttons;
        for (int i = 6; i < ALLY_COUNT; ++i) buttons.push_back(empty(i));
        buttons.insert(buttons.end(), {x2, x1});
        EXPECT_EQ(panelOf(s), buttons) << "levels " << c.oriel << c.pimma << c.dessa << c.kova;
    }
}

// However many allies the table holds, the panel's backing ends inside the
// screen, the slots run left to right, and up to ten cards stand apart.
TEST(PanelLayout, AnyCountOfSlotsFitsTheScreen) {
    for (int slots : {1, 6, 7, 9, 10, 11, 16}) {
        const int step = panelSlotStep(slots);
        EXPECT_GT(step, 0) << slots;
        EXPECT_LE(step * (slots - 1) + PANEL_TILE_W + PANEL_END_W, SCREEN_WIDTH) << slots << " slots";
        if (slots <= 10) {
            EXPECT_GE(step, 96) << slots << " slots: the cards (96 wide) stand apart";
        }
    }
    EXPECT_EQ(PANEL_BACKING.back().centreX + PANEL_END_W / 2, PANEL_SLOTS.back().cardX + PANEL_TILE_W + PANEL_END_W)
        << "the end follows the last slot's tile";
}

// The panel is the setup's: recruiting since the battle began shows in the
// next battle, not in this one or its restart.
TEST_F(PanelTest, PanelIsFixedByTheBattlesSetup) {
    SaveData save;
    StageScene s(savedSetup(save, 1));
    const std::vector<Placed> before = panelOf(s);
    setLevel(save, unit::ORIEL, 1);
    for (int i = 0; i < 5; ++i) s.frame();
    s.restart();
    EXPECT_EQ(panelOf(s), before);
    EXPECT_EQ(panelButton(s, allyOfType(unit::ORIEL)->card), nullptr);
    const StageScene next(savedSetup(save, 1));
    EXPECT_NE(panelButton(next, allyOfType(unit::ORIEL)->card), nullptr);
    EXPECT_NE(panelButton(next, allyOfType(unit::ORIEL)->skillButton), nullptr);
}

// Strictly more magic than the price: the base cost plus 90 for every living
// ally of the same type.
TEST_F(PanelTest, SummonNeedsMoreMagicThanThePrice) {
    SaveData save;
    struct Case {
        int type;
        int sameLiving;
        int otherLiving;  // brisas on the field when the type is not brisa
        int magic;
        bool summoned;
    };
    // The cases sit on both sides of the limit. A third pimma costs 90 + 2 * 90 = 270, so 270 is
    // refused and 271 pays. Three brisas leave kova's price at 90, so 91 is enough.
    const Case cases[] = {
        {unit::TAVI, 0, 0, 60, false},   {unit::TAVI, 0, 0, 61, true},   {unit::BRISA, 0, 0, 90, false},
        {unit::BRISA, 0, 0, 91, true},   {unit::TAVI, 1, 0, 150, false}, {unit::TAVI, 1, 0, 151, true},
        {unit::PIMMA, 2, 0, 270, false}, {unit::PIMMA, 2, 0, 271, true}, {unit::KOVA, 0, 3, 91, true},
        {unit::ORIEL, 1, 2, 180, false},
    };
    setLevel(save, unit::PIMMA, 1);
    setLevel(save, unit::KOVA, 1);
    setLevel(save, unit::ORIEL, 1);
    for (const Case& c : cases) {
        // A fresh scene for each case, so allies and magic left by one do not change the next
        // one's price.
        StageScene s(savedSetup(save, 1));
        for (int i = 0; i < c.sameLiving; ++i) s.battle.spawn(300, 500, c.type, SIDE_ALLY);
        for (int i = 0; i < c.otherLiving; ++i) s.battle.spawn(300, 500, unit::BRISA, SIDE_ALLY);
        s.battle.cameraX = 123.75;
        // Set after the spawns, so the summon starts from exactly the case's magic.
        s.battle.state.magic = c.magic;
        const std::size_t before = s.battle.allies.size();
        s.battle.summonAlly(c.type, 7);
        const char* label = c.summoned ? "summoned" : "refused";
        ASSERT_EQ(s.battle.allies.size(), before + (c.summoned ? 1 : 0)) << c.type << " at " << c.magic << " " << label;
        if (!c.summoned) {
            EXPECT_EQ(s.battle.state.magic, c.magic);
            continue;
        }
        // Each paying case holds its price plus one, so one is left whatever the type.
        EXPECT_EQ(s.battle.state.magic, 1) << c.type;
        EXPECT_EQ(s.battle.allies.back().type, c.type);
        // The ally appears at the camera's x with the fraction kept, and at y 500 plus the 7
        // passed in.
        EXPECT_DOUBLE_EQ(s.battle.allies.back().x, 123.75);
        EXPECT_DOUBLE_EQ(s.battle.allies.back().y, 507);
    }
}

// With one tavi alive the price is 60 + 90 = 150, so 100 magic is refused and the count stays at
// the starting ally plus the spawned one. Once that tavi is removed the price is 60 again, leaving
// 100 - 60 = 40. The count is 2 both times, so the magic is what proves the second summon.
TEST_F(PanelTest, PriceFallsAgainWhenAnAllyOfTheTypeDies) {
    StageScene s(savedSetup(1));
    s.battle.spawn(300, 500, unit::TAVI, SIDE_ALLY);
    s.battle.state.magic = 100;
    s.battle.summonAlly(unit::TAVI, 0);
    EXPECT_EQ(s.battle.allies.size(), 2u);
    s.battle.allies[1].hp = 0;
    s.battle.removeDead();
    s.battle.summonAlly(unit::TAVI, 0);
    EXPECT_EQ(s.battle.allies.size(), 2u);
    EXPECT_EQ(s.battle.state.magic, 40);
}

// A card acts on the release frame, at y 500 plus that frame's draw of 0..29,
// and the draw happens on every frame of the command step, clicked or not.
TEST_F(PanelTest, OneRandomDrawPerFrameAndTheReleaseFramesDrawPlacesTheAlly) {
    RandomGenerator same(77);
    std::vector<int> draws;
    for (int i = 0; i < 7; ++i) draws.push_back(same.next());

    StageScene s(savedSetup(1, 77));
    const Button* card = panelButton(s, allyOfType(unit::TAVI)->card);
    const int cx = static_cast<int>(card->x + 20), cy = static_cast<int>(card->y + 20);
    const struct {
        int x, y;
        bool down;
    } frames[] = {{700, 300, false}, {700, 300, true}, {700, 300, false},
                  {cx, cy, false},   {cx, cy, true},   {cx, cy, false}};
    for (const auto& f : frames) {
        frameInput(f.x, f.y, f.down);
        commandStep(s);
    }
    ASSERT_EQ(s.battle.allies.size(), 2u);
    EXPECT_EQ(s.battle.allies[1].y, 500 + draws[5] % 30);
    EXPECT_EQ(s.battle.state.magic, 40);
    EXPECT_EQ(s.battle.random.next(), draws[6]);
}

// The ring marks every press, wherever it is, and only the press frame.
TEST_F(PanelTest, ClickRingOnThePressFrameAtThePointer) {
    StageScene s(savedSetup(1));
    const struct {
        int x, y;
        bool down;
        bool ring;
    } frames[] = {{700, 300, true, true},
                  {700, 300, true, false},
                  {40, 650, false, false},
                  {40, 650, false, false},
                  {41, 651, true, true}};
    for (const auto& f : frames) {
        frameInput(f.x, f.y, f.down);
        // Counted anew before each step, so a ring still on show from an earlier press is not
        // taken for a new one.
        const std::size_t before = s.battle.effects.size();
        commandStep(s);
        ASSERT_EQ(s.battle.effects.size(), before + (f.ring ? 1 : 0)) << f.x;
        if (!f.ring) continue;
        EXPECT_EQ(s.battle.effects.back().id, fx::CLICK_RING);
        EXPECT_EQ(s.battle.effects.back().x, f.x);
        EXPECT_EQ(s.battle.effects.back().y, f.y);
    }
}

// The buttons set a mode and do not toggle it: a second click on x2 leaves it at 2.
TEST_F(PanelTest, SpeedButtonsSetTheSpeedMode) {
    StageScene s(savedSetup(1));
    clickPanel(s, btn::SPEED_X2);
    EXPECT_EQ(s.battle.speedMode, 2);
    clickPanel(s, btn::SPEED_X2);
    EXPECT_EQ(s.battle.speedMode, 2);
    clickPanel(s, btn::SPEED_X1);
    EXPECT_EQ(s.battle.speedMode, 1);
}

// An empty slot, a release away from the pressed card and a release over
// nothing change nothing.
TEST_F(PanelTest, ClicksThatAreNotCommandsDoNothing) {
    StageScene s(savedSetup(1));
    s.battle.state.magic = 1000;
    clickPanel(s, btn::EMPTY_SLOT);
    const Button* card = panelButton(s, allyOfType(unit::TAVI)->card);
    frameInput(static_cast<int>(card->x + 20), static_cast<int>(card->y + 20), true);
    commandStep(s);
    frameInput(700, 300, false);
    commandStep(s);
    EXPECT_EQ(s.battle.allies.size(), 1u);
    EXPECT_EQ(s.battle.state.magic, 1000);
    EXPECT_EQ(s.battle.speedMode, 1);
}

// Sliding onto a card while held and releasing there is a click.
TEST_F(PanelTest, ReleaseOverACardAfterPressingElsewhereSummons) {
    StageScene s(savedSetup(1));
    frameInput(700, 300, true);
    commandStep(s);
    const Button* card = panelButton(s, allyOfType(unit::BRISA)->card);
    frameInput(static_cast<int>(card->x + 20), static_cast<int>(card->y + 20), false);
    commandStep(s);
    ASSERT_EQ(s.battle.allies.size(), 2u);
    EXPECT_EQ(s.battle.allies[1].type, unit::BRISA);
    EXPECT_EQ(s.battle.state.magic, 10);
}
