// What the battle screen adds for the player: the current speed, what the
// magic can pay for, the hut's health, all at fixed screen places.
#include <string>
#include <vector>

#include "assets/FontHandler.h"
#include "battlescreen/BattleAids.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
class AidsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        FontHandler::getInstance();
        headless().setRecording(true);
    }
    static std::vector<DrawCall> draw(const StageScene& s) {
        headless().calls.clear();
        s.drawAids();
        return headless().calls;
    }
};

// A filled box over exactly this rectangle in this blend mode and strength.
bool boxOver(const std::vector<DrawCall>& calls, int x1, int y1, int x2, int y2, int mode, int strength) {
    for (const DrawCall& c : calls)
        if (c.op == DrawCall::BOX && c.filled && c.x == x1 && c.y == y1 && c.x2 == x2 && c.y2 == y2 &&
            c.blendMode == mode && c.blendStrength == strength)
            return true;
    return false;
}

const DrawCall* textAt(const std::vector<DrawCall>& calls, int x1, int y1, int x2, int y2) {
    for (const DrawCall& c : calls)
        if (c.op == DrawCall::TEXT && c.x >= x1 && c.x < x2 && c.y >= y1 && c.y < y2) return &c;
    return nullptr;
}

constexpr int DIM = 120;
constexpr unsigned WARNING = rgb(255, 92, 80);
}  // namespace

// A card is dimmed, its price in the warning colour, while the price is not
// strictly below the magic; the price sits on the card.
TEST_F(AidsTest, CardsShowWhetherTheirPriceCanBePaid) {
    struct Case {
        int magic;
        int tavisOnField;
        int shownPrice;
        bool payable;
    };
    const Case cases[] = {
        {60, 0, 6, false}, {61, 0, 6, true}, {150, 1, 15, false}, {151, 1, 15, true}, {10, 0, 6, false}};
    for (const Case& c : cases) {
        StageScene s(savedSetup(1));
        for (int i = 0; i < c.tavisOnField; ++i) s.battle.spawn(300, 500, unit::TAVI, SIDE_ALLY);
        s.battle.state.magic = c.magic;
        const std::vector<DrawCall> calls = draw(s);
        EXPECT_EQ(boxOver(calls, 0, 600, 96, 700, BLEND_DARKEN, DIM), !c.payable) << "magic " << c.magic;
        const DrawCall* price = textAt(calls, 0, 600, 96, 700);
        ASSERT_NE(price, nullptr) << "no price on the card at magic " << c.magic;
        EXPECT_EQ(price->text, std::to_string(c.shownPrice));
        EXPECT_EQ(price->colour == WARNING, !c.payable) << "magic " << c.magic;
    }
}

// Ready only with the cooldown run out and magic above 100.
TEST_F(AidsTest, SkillButtonsLookReadyOnlyWhenTheyCanFire) {
    struct Case {
        int cooldown, magic;
        bool ready;
    };
    const Case cases[] = {{0, 100, false}, {0, 101, true}, {1, 101, false}, {720, 5000, false}};
    for (const Case& c : cases) {
        StageScene s(savedSetup(1));
        s.battle.state.magic = c.magic;
        s.battle.state.skillCooldown[unit::TAVI] = c.cooldown;
        EXPECT_EQ(boxOver(draw(s), 10, 705, 90, 761, BLEND_DARKEN, DIM), !c.ready)
            << "cooldown " << c.cooldown << " magic " << c.magic;
    }
}

TEST_F(AidsTest, CurrentSpeedButtonIsLit) {
    for (int speed : {1, 2}) {
        BattleSetup setup = savedSetup(1);
        setup.speed = speed;
        StageScene s(setup);
        const std::vector<DrawCall> calls = draw(s);
        EXPECT_EQ(boxOver(calls, 0, 0, 76, 56, BLEND_ADD, 60), speed == 2);
        EXPECT_EQ(boxOver(calls, 80, 0, 156, 56, BLEND_ADD, 60), speed == 1);
    }
}

// Same place whatever the camera does; red below a quarter of the hut's health.
TEST_F(AidsTest, HutGaugeStaysInTheTopBar) {
    const unsigned green = rgb(88, 200, 110), red = rgb(230, 60, 50);
    for (double camera : {0.0, 1.0, 512.0, 1023.5, 1024.0}) {
        for (double share : {1.0, 0.25, 0.2499}) {
            StageScene s(savedSetup(1));
            s.battle.cameraX = camera;
            Character& hut = s.battle.allies.front();
            hut.hp = hut.maxHp * share;
            const std::vector<DrawCall> calls = draw(s);
            EXPECT_TRUE(boxOver(calls, HUT_GAUGE_LEFT, HUT_GAUGE_TOP, HUT_GAUGE_RIGHT, HUT_GAUGE_BOTTOM, BLEND_NONE, 0))
                << "camera " << camera;
            const DrawCall* fill = nullptr;
            for (const DrawCall& c : calls)
                if (c.op == DrawCall::BOX && c.filled && c.x == HUT_GAUGE_LEFT + 2) fill = &c;
            ASSERT_NE(fill, nullptr) << "camera " << camera << " share " << share;
            EXPECT_EQ(fill->colour, share < 0.25 ? red : green) << share;
            EXPECT_EQ(fill->x2 - fill->x, static_cast<int>((HUT_GAUGE_RIGHT - HUT_GAUGE_LEFT - 4) * share));
        }
    }
}

// With the hut gone the gauge is empty, and once the battle is decided the
// banner has the screen to itself: only the pause button remains.
TEST_F(AidsTest, DecidedBattleDrawsOnlyThePauseButton) {
    StageScene s(savedSetup(1));
    s.battle.allies.clear();
    std::vector<DrawCall> calls = draw(s);
    EXPECT_TRUE(boxOver(calls, HUT_GAUGE_LEFT, HUT_GAUGE_TOP, HUT_GAUGE_RIGHT, HUT_GAUGE_BOTTOM, BLEND_NONE, 0));
    for (const DrawCall& c : calls) EXPECT_NE(c.x, HUT_GAUGE_LEFT + 2) << "a filled part of an empty gauge";
    s.battle.state.lost = true;
    s.battle.state.frameCount = 60;  // past the opening flash
    calls = draw(s);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "r/pause.png");
}

// The opening second's white flash fades over everything the battle screen
// shows, its aids too, so nothing pops out of the white; only the pause button
// stays on top.
TEST_F(AidsTest, TheOpeningFlashCoversTheAids) {
    StageScene s(savedSetup(1));
    const struct { int frameCount, strength; } cases[] = {{0, 255}, {1, 254}, {59, 8}, {60, 0}};
    for (const auto& c : cases) {
        s.battle.state.frameCount = c.frameCount;
        const std::vector<DrawCall> calls = draw(s);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back().file, "r/pause.png");
        EXPECT_EQ(boxOver(calls, 0, 0, 1024, 768, BLEND_ADD, c.strength), c.strength > 0) << c.frameCount;
        if (c.strength == 0) continue;
        // Nothing but the pause button comes after the flash.
        std::size_t flash = 0;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == DrawCall::BOX && calls[i].x2 == 1024 && calls[i].y2 == 768) flash = i;
        EXPECT_EQ(calls.size() - flash, 3u) << "the flash's box, the blend back, the pause button";
    }
}
