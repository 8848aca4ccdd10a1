#include <cstdio>
#include <string>
#include <vector>

#include "assets/FontHandler.h"
#include "assets/PictureWords.h"
#include "platform/Screen.h"
#include "battle/EffectIds.h"
#include "battle/EffectList.h"
#include "battle_fixture.h"
#include "panel_support.h"
#include "support/SpokenLanguage.h"
#include "support/WithAccess.h"

namespace {
class HudTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        FontHandler::getInstance();
        headless().setRecording(true);
    }

    // The calls of one drawBattle, each as one line of text; a picture's own words
    // (PictureWords.h) go on its line, wherever the table puts them on it.
    static std::vector<std::string> draw(StageScene& s) {
        headless().calls.clear();
        s.drawBattle();
        std::vector<std::string> lines;
        const std::vector<DrawCall>& calls = headless().calls;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            lines.push_back(describe(calls[i]));
            if (calls[i].op != DrawCall::IMAGE || !hasPictureWords(calls[i].file)) continue;
            for (const PictureWords& row : PICTURE_WORDS)
                if (calls[i].file == row.image && i + 1 < calls.size() && calls[i + 1].text == tr(row.words))
                    lines.back() += " with " + calls[++i].text;
        }
        return lines;
    }

    // What follows the panel's last button, the x1 speed button.
    static std::vector<std::string> afterPanel(StageScene& s) {
        std::vector<std::string> lines = draw(s);
        std::size_t last = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find("r/speed_x1.png") != std::string::npos) last = i;
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(last) + 1, lines.end());
    }

    static std::string describe(const DrawCall& c) {
        char line[256];
        switch (c.op) {
        case DrawCall::BLEND:
            std::snprintf(line, sizeof line, "blend %d %d", c.blendMode, c.blendStrength);
            break;
        case DrawCall::BOX:
            std::snprintf(line, sizeof line, "box %d,%d-%d,%d %06x%s", c.x, c.y, c.x2, c.y2, c.colour,
                          c.filled ? " filled" : "");
            break;
        case DrawCall::TEXT:
            std::snprintf(line, sizeof line, "text %d,%d %dpx %06x %s", c.x, c.y,
                          headless().fontSizes.at(static_cast<std::size_t>(c.font)), c.colour, c.text.c_str());
            break;
        default:
            std::snprintf(line, sizeof line, "image %d,%d %s%s", c.x, c.y, c.file.c_str(),
                          c.transparent ? " transparent" : "");
        }
        return line;
    }
};
}  // namespace

// The magic readout, then the covers of the skills cooling down; no cost label
// left of the skill buttons (the card's corner shows the price); past the
// opening second there is nothing more.
TEST_F(HudTest, MagicReadoutAndCoversFollowThePanel) {
    SaveData save;
    setLevel(save, unit::ORIEL, 1);
    StageScene s(savedSetup(save, 1));
    s.battle.spawn(300, 500, unit::TAVI, SIDE_ALLY);
    s.battle.spawn(300, 500, unit::BRISA, SIDE_ALLY);
    s.battle.state.magic = 12345;
    s.battle.state.frameCount = 60;
    s.battle.state.skillCooldown[unit::BRISA] = 5;
    s.battle.state.skillCooldown[unit::ORIEL] = 720;
    const std::vector<std::string> expected = {
        "text 74,65 48px c8e2ff Magic:1234",
        "image 110,705 r/unskill.png transparent with WAIT",
        "image 210,705 r/unskill.png transparent with WAIT",
    };
    EXPECT_EQ(afterPanel(s), expected);
}

// In Japanese, as the game first showed it.
TEST_F(HudTest, MagicIsShownInWholeUnitsRightAligned) {
    const SpokenLanguage japanese(languageCoded("ja"));
    const struct {
        int magic;
        const char* text;
    } cases[] = {{99, "まりょく:  9"}, {100, "まりょく: 10"}, {12345, "まりょく:1234"}, {9999, "まりょく:999"}};
    for (const auto& c : cases) {
        StageScene s(savedSetup(1));
        s.battle.state.frameCount = 60;
        s.battle.state.magic = c.magic;
        EXPECT_EQ(afterPanel(s).at(0), std::string("text 74,65 48px c8e2ff ") + c.text);
    }
}

// The opening flash and the end overlays, after the magic readout. A box at
// strength 0 is never drawn.
TEST_F(HudTest, OverlaysAtTheirMoments) {
    struct Case {
        int frameCount;
        bool won, lost;
        int endFrames;
        std::vector<std::string> overlays;
    };
    const std::string white = "box 0,0-1024,768 ffffff filled", black = "box 0,0-1024,768 000000 filled";
    // each banner at its height, its words on it
    const std::string clear = "image 0,", &lose = clear;
    const std::string cleared = " r/effect_clear.png transparent with STAGE CLEAR!",
                      lost = " r/effect_lose.png transparent with DEFEATED...";
    const Case cases[] = {
        {0, false, false, 0, {}},  // the opening flash comes over the aids too (AidsTest)
        {500, true, false, 0, {clear + "-767" + cleared}},
        {500, true, false, 1, {"blend 2 8", white, "blend 0 0", clear + "-563" + cleared}},
        {500, true, false, 30, {"blend 2 191", white, "blend 0 0", clear + "0" + cleared}},
        {500, false, true, 0, {lose + "-767" + lost}},
        {500, false, true, 30, {"blend 11 120", black, "blend 0 0", lose + "0" + lost}},
        {500,
         true,
         true,
         1,
         {"blend 2 8", white, "blend 0 0", clear + "-563" + cleared, "blend 11 4", black, "blend 0 0",
          lose + "-563" + lost}},
    };
    for (const Case& c : cases) {
        StageScene s(savedSetup(1));
        s.battle.state.frameCount = c.frameCount;
        s.battle.state.won = c.won;
        s.battle.state.lost = c.lost;
        s.battle.state.endFrames = c.endFrames;
        const std::vector<std::string> tail = afterPanel(s);
        ASSERT_GE(tail.size(), 1u);
        EXPECT_EQ(std::vector<std::string>(tail.begin() + 1, tail.end()), c.overlays)
            << "frame " << c.frameCount << " won " << c.won << " lost " << c.lost << " end " << c.endFrames;
    }
}

// With fewer flashes the screen never turns white: the battle opens from black and
// the win's white stays at the soft level.
TEST_F(HudTest, WithFewerFlashesTheScreenNeverTurnsWhite) {
    const WithAccess fewer({.fewerFlashes = true});
    for (int f = 0; f <= 60; ++f) {
        StageScene s(savedSetup(1));
        s.battle.state.frameCount = f < 60 ? f : 500;
        s.battle.state.won = f >= 60;
        s.battle.state.endFrames = f - 60;
        draw(s);
        s.drawAids();  // the opening comes over the aids
        bool dark = false;
        for (const DrawCall& c : headless().calls) {
            if (c.op != DrawCall::BOX || c.x2 - c.x < 1024) continue;
            if (c.blendMode == BLEND_ADD) {
                EXPECT_LE(c.blendStrength, SOFT_FLASH) << "frame " << f;
            }
            dark = dark || (c.blendMode == BLEND_DARKEN && c.colour == 0);
        }
        if (f < 59) {
            EXPECT_TRUE(dark) << "the opening at update " << f << " comes from black";
        }
    }
}

// Back to front: background, allies, their bullets, enemies, their bullets,
// effects, the top bar, panel, the magic readout.
TEST_F(HudTest, LayersAreDrawnBackToFront) {
    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    s.battle.spawn(300, 500, unit::TAVI, SIDE_ALLY);
    s.battle.spawnBullet(320, 500, 0, 1, 38, SIDE_ALLY);
    s.battle.spawn(800, 500, unit::KEDAMA1, SIDE_ENEMY);
    s.battle.spawnBullet(780, 500, 3, 1, 45, SIDE_ENEMY);
    addEffect(s.battle.effects, 500, 500, fx::HIT);
    const std::vector<std::string> lines = draw(s);
    const char* order[] = {"r/stage1.png",      "r/base.png",          "r/tavi.png",     "r/bullet_cyan.png",
                           "r/kedama1-1.png",   "r/bullet_purple.png", "r/hit.png",      "r/top_bar.png",
                           "r/summon_back.png", "r/summon_tavi.png",   "r/speed_x1.png", "Magic:"};
    std::size_t at = 0;
    for (const char* what : order) {
        while (at < lines.size() && lines[at].find(what) == std::string::npos) ++at;
        EXPECT_LT(at, lines.size()) << what << " missing or out of order";
    }
}

// Whatever stands or flies under the top bar, the rail right of it or the
// panel is drawn before them, and their pictures cover the place: the bar and
// its rail are never drawn over, anywhere across the screen.
TEST_F(HudTest, TopBarAndPanelCoverTheUnitsAndBulletsUnderThem) {
    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    s.battle.spawn(300, 40, unit::KEDAMA1, SIDE_ENEMY);  // under the magic readout
    s.battle.spawnBullet(200, 60, 3, 1, 45, SIDE_ENEMY);
    s.battle.spawn(850, 90, unit::KEDAMA1, SIDE_ENEMY);  // on the rail, right of the bar
    s.battle.spawnBullet(980, 100, 3, 1, 45, SIDE_ENEMY);
    addEffect(s.battle.effects, 900, 95, fx::HIT);
    s.battle.spawn(150, 660, unit::KEDAMA1, SIDE_ENEMY);  // under the panel
    headless().calls.clear();
    s.drawBattle();
    const std::vector<DrawCall>& calls = headless().calls;
    auto firstOf = [&](const std::string& file) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].file == file) return i;
        return calls.size();
    };
    const std::size_t band = firstOf("r/top_band.png"), bar = firstOf("r/top_bar.png"),
                      panel = firstOf("r/summon_back.png");
    ASSERT_LT(band, bar) << "the rail, then the bar over it";
    ASSERT_LT(bar, calls.size());
    ASSERT_LT(panel, calls.size());
    int w = 0, h = 0;
    ASSERT_TRUE(headless().imageSize(calls[band].handle, w, h));
    EXPECT_GE(calls[band].x + w, SCREEN_WIDTH) << "across the whole screen";
    int barW = 0, barH = 0;
    ASSERT_TRUE(headless().imageSize(calls[bar].handle, barW, barH));
    EXPECT_LE(barH, h);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& c = calls[i];
        if (c.file.find("kedama1") == std::string::npos && c.file != "r/bullet_purple.png" && c.file != "r/hit.png")
            continue;
        if (c.y < h) {
            EXPECT_LT(i, band) << c.file << " at " << c.x << "," << c.y;
        } else {
            EXPECT_LT(i, panel) << c.file << " at " << c.x << "," << c.y;
        }
    }
}

// Only hurt allies show a gauge, each clear of the others though they stand
// on one spot; enemies keep theirs.
TEST_F(HudTest, OnlyHurtAlliesShowGaugesKeptApart) {
    StageScene s(savedSetup(1));
    s.battle.state.frameCount = 60;
    s.battle.allies.front().hp -= 1;  // the hut, hurt
    for (int i = 0; i < 4; ++i) {
        s.battle.spawn(400, 500 + i, unit::TAVI, SIDE_ALLY);
        if (i > 0) s.battle.allies.back().hp = s.battle.allies.back().maxHp / 2.0;
    }
    s.battle.spawn(800, 500, unit::KEDAMA1, SIDE_ENEMY);
    headless().calls.clear();
    s.drawBattle();
    std::vector<DrawCall> allyGauges;
    int enemyGauges = 0;
    for (const DrawCall& c : headless().calls) {
        if (c.file != "r/hp_gauge_back.png") continue;
        if (c.x > 600)
            ++enemyGauges;
        else if (c.x > 200)
            allyGauges.push_back(c);
    }
    EXPECT_EQ(enemyGauges, 1);
    ASSERT_EQ(allyGauges.size(), 3u);
    for (std::size_t i = 0; i < allyGauges.size(); ++i)
        for (std::size_t j = i + 1; j < allyGauges.size(); ++j) {
            const DrawCall &a = allyGauges[i], &b = allyGauges[j];
            const bool apart = a.y + a.srcH <= b.y || b.y + b.srcH <= a.y || a.x + a.srcW <= b.x || b.x + b.srcW <= a.x;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
}
