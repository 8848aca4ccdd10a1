// What the battle screen shows of moments the player must read at a glance:
// skill cut-ins one at a time, a refused button, the warning before each big
// wave of a stage's script. None of it changes the battle.
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/FontHandler.h"
#include "battlescreen/AllySpread.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/HutLooks.h"
#include "battlescreen/PanelSlots.h"
#include "support/WithAccess.h"
#include "battle/WaveScripts.h"
#include "battlescreen/WaveWarning.h"
#include "battle_fixture.h"
#include "panel_support.h"

namespace {
class GlanceTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        FontHandler::getInstance();
        headless().setRecording(true);
    }
    static bool drawn(const std::string& what) {
        for (const DrawCall& c : headless().calls)
            if (c.file == what || c.text.find(what) != std::string::npos) return true;
        return false;
    }
    static int soundsOf(SoundId id) {
        int n = 0;
        for (const SoundCall& c : headless().sounds) n += c.op == SoundCall::EFFECT && c.id == static_cast<int>(id);
        return n;
    }
    // One frame of the scene with these commands, its drawing recorded.
    static void frame(StageScene& s, const BattleCommands& commands = {}) {
        headless().calls.clear();
        s.play(commands);
    }
    static BattleCommands skill(int slot) {
        BattleCommands c;
        c.skill = slot;
        return c;
    }
};
}  // namespace

// Two skills fired a few frames apart: their names never share a frame, the
// second shows once the first has gone, and each shows for a while.
TEST_F(GlanceTest, SecondCutInWaitsForTheFirstToLeave) {
    StageScene s(savedSetup(1));
    s.battle.state.magic = 5000;
    std::vector<int> shown;  // per frame: 0 none, 1 the first, 2 the second, 3 both
    for (int f = 0; f < 200; ++f) {
        frame(s, f == 0 ? skill(0) : f == 10 ? skill(1) : BattleCommands{});
        shown.push_back((drawn("Kelvora") ? 1 : 0) | (drawn("Orrimel") ? 2 : 0));
    }
    ASSERT_EQ(s.battle.tally.skillsFired, 2);
    int lastFirst = -1, firstSecond = -1, framesSecond = 0;
    for (int f = 0; f < static_cast<int>(shown.size()); ++f) {
        EXPECT_NE(shown[f], 3) << "both at frame " << f;
        if (shown[f] == 1) lastFirst = f;
        if (shown[f] == 2 && firstSecond < 0) firstSecond = f;
        framesSecond += shown[f] == 2;
    }
    EXPECT_GT(lastFirst, 10);
    EXPECT_EQ(firstSecond, lastFirst + 1);
    EXPECT_GE(framesSecond, 30);
}

// A card the magic cannot pay flashes and shakes, with the refusal sound the
// battle makes, and settles again; a paid card does not.
TEST_F(GlanceTest, RefusedCardShakesForAMoment) {
    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    s.battle.state.magic = 0;
    BattleCommands press;
    press.card = 0;
    headless().sounds.clear();
    frame(s, press);
    EXPECT_EQ(soundsOf(SoundId::SummonRefused), 1);
    EXPECT_EQ(s.battle.tally.refusals, 1);
    const Button* card = s.panelLayer.find(PANEL_SLOTS[0].card);
    ASSERT_NE(card, nullptr);
    auto redOverCard = [&] {
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX && c.colour == rgb(255, 40, 30) && c.y == static_cast<int>(card->y) &&
                std::abs(c.x - static_cast<int>(card->x)) <= 5)
                return true;
        return false;
    };
    EXPECT_TRUE(redOverCard());
    for (int f = 0; f < REFUSAL_FRAMES; ++f) frame(s);
    EXPECT_FALSE(redOverCard());
    s.battle.state.magic = 100000;
    frame(s, press);
    EXPECT_EQ(s.battle.tally.refusals, 1);
    EXPECT_FALSE(redOverCard());
}

// With fewer flashes the refused card glows no brighter than the soft level and
// stands still.
TEST_F(GlanceTest, WithFewerFlashesARefusedCardGlowsSoftlyAndStandsStill) {
    const WithAccess fewer({.fewerFlashes = true});
    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    s.battle.state.magic = 0;
    BattleCommands press;
    press.card = 0;
    frame(s, press);
    const Button* card = s.panelLayer.find(PANEL_SLOTS[0].card);
    ASSERT_NE(card, nullptr);
    int boxes = 0;
    for (int f = 0; f < REFUSAL_FRAMES; ++f) {
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX && c.colour == rgb(255, 40, 30) && c.y == static_cast<int>(card->y)) {
                EXPECT_EQ(c.x, static_cast<int>(card->x)) << "frame " << f;
                if (c.filled) {
                    EXPECT_LE(c.blendStrength, SOFT_FLASH);
                }
                ++boxes;
            }
        frame(s);
    }
    EXPECT_GT(boxes, 0);
}

// The timetable is the script's: each big wave starts sending enemies at its
// time (within the 5 updates a flood's spacing allows) and sends a batch in
// its first two seconds; the boss is marked at its time, not before.
TEST_F(GlanceTest, TimetableMatchesWhatEachScriptSends) {
    constexpr int SPAN = 120, START = 5, BATCH = 3;
    for (int stage = 1; stage <= 5; ++stage) {
        const WaveTimetable& table = waveTimetable(stageRow(stage).script);
        Battle battle(savedSetup(stage));
        std::vector<int> sent(table.boss + 1, 0);
        for (int t = 0; t <= table.boss; ++t) {
            const std::size_t before = battle.enemies.size();
            EXPECT_FALSE(battle.bossPresent) << "stage " << stage << " boss before " << t;
            battle.runWaveScript(t);
            sent[t] = static_cast<int>(battle.enemies.size() - before);
        }
        EXPECT_TRUE(battle.bossPresent) << "stage " << stage;
        for (int wave : table.bigWaves) {
            if (wave == 0) continue;
            int first = 0, inWave = 0;
            for (int t = wave; t < wave + SPAN && t < table.boss; ++t) {
                inWave += sent[t];
                if (t <= wave + START) first += sent[t];
            }
            EXPECT_GT(first, 0) << "stage " << stage << " wave at " << wave;
            EXPECT_GE(inWave, BATCH) << "stage " << stage << " wave at " << wave;
        }
    }
}

// Stage 4's flood: the banner shows from WAVE_WARNING_LEAD updates before it
// until it starts, at either speed, and its sound plays once as it appears.
TEST_F(GlanceTest, WarningShowsAheadOfStageFoursFlood) {
    const int flood = waveTimetable(stageRow(4).script).bigWaves[0];
    for (int speed : {1, 2}) {
        BattleSetup setup = savedSetup(4);
        setup.speed = speed;
        StageScene s(setup);
        headless().sounds.clear();
        int first = -1, last = -1, soundAt = -1;
        while (s.battle.state.frameCount < flood + 60) {
            const int before = soundsOf(SoundId::WaveWarning);
            frame(s);
            const int clock = s.battle.state.frameCount;
            if (drawn("r/wave_warning.png")) {
                if (first < 0) first = clock;
                last = clock;
            }
            if (soundsOf(SoundId::WaveWarning) > before) soundAt = clock;
        }
        EXPECT_EQ(first, flood - WAVE_WARNING_LEAD) << "speed " << speed;
        EXPECT_EQ(last, flood - speed) << "speed " << speed;
        EXPECT_EQ(soundAt, first) << "speed " << speed;
        EXPECT_EQ(soundsOf(SoundId::WaveWarning), 1) << "speed " << speed;
    }
}

// Allies on one spot are drawn apart, alternately right and left, and each
// card counts its allies on the field; the hut stands apart from the crowd.
TEST_F(GlanceTest, AlliesOnOneSpotReadAsManyAndTheirCardsCountThem) {
    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    for (int i = 0; i < 3; ++i) s.battle.spawn(400, 500 + i, PANEL_SLOTS[0].type, SIDE_ALLY);
    s.battle.spawn(400 + SPOT_NEAR * 2, 500, PANEL_SLOTS[0].type, SIDE_ALLY);  // a spot of its own
    s.battle.spawn(80, 500, PANEL_SLOTS[1].type, SIDE_ALLY);                   // beside the hut
    const std::vector<int> nudges = spreadOnSpots(s.battle.allies);
    EXPECT_EQ(nudges, (std::vector<int>{0, 0, SPREAD_STEP, -SPREAD_STEP, 0, 0}));

    frame(s);
    const Button* card = s.panelLayer.find(PANEL_SLOTS[0].card);
    ASSERT_NE(card, nullptr);
    bool counted = false, otherCounted = false;
    for (const DrawCall& c : headless().calls) {
        if (c.op != DrawCall::TEXT) continue;
        counted |= c.text == "\u00d74" && c.x < card->x + card->width / 2 && c.y < card->y + card->height / 2;
        otherCounted |= c.text == "\u00d71";
    }
    EXPECT_TRUE(counted) << "four on the field, at the card's top left";
    EXPECT_TRUE(otherCounted);
}

// Between whole and fallen the hut has a look for each step down.
TEST_F(GlanceTest, TheHutShowsItsDamage) {
    const int most = 30;
    struct Case {
        double hp;
        int look;
    };
    std::vector<Case> cases = {{most, 0}, {most * HUT_DAMAGE_SHARES[0], 0}};
    for (int i = 0; i < static_cast<int>(std::size(HUT_DAMAGE_SHARES)); ++i)
        cases.push_back({most * HUT_DAMAGE_SHARES[i] - 0.5, i + 1});
    cases.push_back({0.5, HUT_LOOKS - 1});
    for (const Case& c : cases) EXPECT_EQ(hutLook(c.hp, most), c.look) << c.hp;
    EXPECT_GE(HUT_LOOKS - 1, 3) << "three looks or more between whole and fallen";

    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    std::vector<std::string> laid;
    for (const Case& c : cases) {
        s.battle.allies.front().hp = c.hp;
        frame(s);
        std::string over;
        for (const DrawCall& call : headless().calls)
            if (call.file.rfind("r/hut_damage", 0) == 0) over += call.file;
        laid.push_back(over);
    }
    EXPECT_EQ(laid.front(), "") << "whole";
    for (std::size_t i = 2; i + 1 < cases.size(); ++i) EXPECT_NE(laid[i], laid[i - 1]) << "look " << cases[i].look;
}
