/*
 * Ages effects with updateEffects, draws them once with drawEffects and reads the calls the
 * headless platform recorded: operation, place, size and blending. Most tests add effects by kind
 * number at a world point; the cut-in tests for ally levels take theirs from a battle that
 * activates the skill. The fixture swaps the art folder and reloads the textures around each test,
 * and the call log is cleared before each drawing, so a test sees one drawing alone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "assets/FontHandler.h"
#include "assets/TextureHandler.h"
#include "battle/Battle.h"
#include "battle/EffectList.h"
#include "battlescreen/EffectDrawing.h"
#include "menu_art_folder.h"
#include "save/SaveData.h"
#include "support/SpokenLanguage.h"
#include "support/Headless.h"
#include "support/WithAccess.h"

namespace {
class EffectDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        // The folder has to be in place before loadAll, which would otherwise load the art that
        // was there before.
        art.emplace(SCENE_IMAGES);
        TextureHandler::getInstance().loadAll();
    }
    // Back to the run folder's art for the tests that follow.
    void TearDown() override {
        // Ends the test's folder first, so that the reload below no longer finds it.
        art.reset();
        TextureHandler::getInstance().loadAll();
    }

    // Ages the effects by n updates and draws them once.
    static void ageAndDraw(EffectVector& effects, int updates, int cam) {
        for (int i = 0; i < updates; ++i) updateEffects(effects);
        // Cleared after the updates, so the log holds this drawing only. With 0 updates the same
        // effects are drawn again at the age they have.
        headless().calls.clear();
        drawEffects(effects, cam);
    }

    // Optional so that TearDown can end it before reloading; a plain member would last until the
    // fixture itself is destroyed.
    std::optional<ArtFolder> art;
};
}  // namespace

// Every kind draws under its own blending and turns it off afterwards; the list
// draws in order, so the later of two effects at one point is on top.
TEST_F(EffectDrawTest, KindsDrawInListOrderUnderTheirOwnBlending) {
    EffectVector effects;
    addEffect(effects, 200, 300, 87);
    addEffect(effects, 500, 300, 88);
    addEffect(effects, 500, 300, 86);
    addEffect(effects, 800, 300, 133);
    ageAndDraw(effects, 1, 0);
    struct Drawn {
        DrawCall::Op op;
        int strength;
    };
    // Five draws for four effects, as kind 86 draws two ellipses.
    const Drawn expected[] = {{DrawCall::IMAGE_PART, 150},
                              {DrawCall::IMAGE_PART, 100},
                              {DrawCall::ELLIPSE, 255},
                              {DrawCall::ELLIPSE, 255},
                              {DrawCall::IMAGE_ROTATED, 127}};
    // Blend changes are left out here, since each draw already carries the blending it was made
    // under.
    std::vector<DrawCall> draws;
    for (const DrawCall& c : headless().calls)
        if (c.op != DrawCall::BLEND) draws.push_back(c);
    ASSERT_EQ(draws.size(), std::size(expected));
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].op, expected[i].op) << i;
        EXPECT_EQ(draws[i].blendMode, BLEND_ADD) << i;
        EXPECT_EQ(draws[i].blendStrength, expected[i].strength) << i;
    }
    EXPECT_EQ(headless().calls.back().op, DrawCall::BLEND);
    EXPECT_EQ(headless().calls.back().blendMode, BLEND_NONE);
}

// With fewer flashes no spark, glow or ice adds more light than the soft level; the
// click rings, thin lines, are as they were.
TEST_F(EffectDrawTest, WithFewerFlashesNoLightPassesTheSoftLevel) {
    const WithAccess fewer({.fewerFlashes = true});
    EffectVector effects;
    for (int kind : {87, 88, 86, 133}) addEffect(effects, 500, 300, kind);
    ageAndDraw(effects, 1, 0);
    int lit = 0;
    for (const DrawCall& c : headless().calls) {
        if (c.op == DrawCall::BLEND || c.blendMode != BLEND_ADD) continue;
        if (c.op == DrawCall::ELLIPSE) {
            EXPECT_EQ(c.blendStrength, 255);
            continue;
        }
        EXPECT_LE(c.blendStrength, SOFT_FLASH);
        ++lit;
    }
    // One draw each from 87, 88 and 133, so the limit above cannot pass merely because nothing was
    // drawn.
    EXPECT_EQ(lit, 3);
}

// The heaviest pile a battle makes, sparks, glows and ice on one unit: the
// light added over the unit's middle stays within what keeps it readable,
// while a spark elsewhere still gets its own full light.
TEST_F(EffectDrawTest, APileOfLightLeavesTheUnitUnderItVisible) {
    EffectVector effects;
    // Spreads 40 effects up to 18 sideways and 12 up or down around (600, 400): i = 8 lands at
    // 588, 406. Every fourth is an 88, which makes 10 of them and 30 of 87.
    for (int i = 0; i < 40; ++i) addEffect(effects, 600 + i % 7 * 6 - 18, 400 + i % 5 * 6 - 12, i % 4 == 0 ? 88 : 87);
    for (int i = 0; i < 8; ++i) addEffect(effects, 600, 400, i % 2 ? 132 : 133);
    addEffect(effects, 100, 100, 87);
    ageAndDraw(effects, 1, 50);
    // The camera moves x only.
    const int unitX = 600 - 50, unitY = 400;
    int lightOnUnit = 0, lightElsewhere = 0;
    for (const DrawCall& c : headless().calls) {
        if (c.blendMode != BLEND_ADD) continue;
        // For an image part x and y are the top left corner, and its source size is also its size
        // on screen.
        int x1 = c.x, y1 = c.y, x2 = c.x + c.srcW, y2 = c.y + c.srcH;
        if (c.op == DrawCall::IMAGE_ROTATED) {
            int w = 0, h = 0;
            ASSERT_TRUE(headless().imageSize(c.handle, w, h));
            // A rotated image is placed by its centre, so the box reaches half the scaled size
            // each way; the turn itself is ignored.
            x1 = c.x - static_cast<int>(w * c.scale / 2), x2 = c.x + static_cast<int>(w * c.scale / 2);
            y1 = c.y - static_cast<int>(h * c.scale / 2), y2 = c.y + static_cast<int>(h * c.scale / 2);
        } else if (c.op != DrawCall::IMAGE_PART) {
            continue;
        }
        if (unitX >= x1 && unitX < x2 && unitY >= y1 && unitY < y2) lightOnUnit += c.blendStrength;
        // Picks out the lone effect by its left edge: 100, less half its width of 100, less the
        // camera's 50, is 0.
        if (c.x == 100 - 50 - 50) lightElsewhere += c.blendStrength;
    }
    // The pile must still give as much light as one full spark. Unlimited, the 30 effects of kind
    // 87 at 150 each would alone add 4500.
    EXPECT_GE(lightOnUnit, 150);
    EXPECT_LE(lightOnUnit, 170);
    EXPECT_EQ(lightElsewhere, 150);
}

TEST_F(EffectDrawTest, SparksAndGlowsAreCentredOnTheWorldPointLessTheCamera) {
    EffectVector effects;
    addEffect(effects, 500.9, 300.7, 87);
    addEffect(effects, 500.9, 300.7, 132);
    ageAndDraw(effects, 1, 120);
    const auto parts = callsOf(DrawCall::IMAGE_PART);
    ASSERT_EQ(parts.size(), 2u);
    // Fractions are cut before the offsets: 500.9 becomes 500, and less half the width and the
    // camera it is 330.
    EXPECT_EQ(parts[0].x, 500 - 50 - 120);
    EXPECT_EQ(parts[0].y, 250);
    EXPECT_EQ(parts[0].srcW, 100);
    EXPECT_EQ(parts[0].file, "r/hit.png");
    // This image is 150 wide, so half of it is 75 and the left edge falls at 305.
    EXPECT_EQ(parts[1].x, 500 - 120 - 75);
    EXPECT_EQ(parts[1].y, 225);
    EXPECT_EQ(parts[1].srcW, 150);
}

// The ring is drawn where the mouse was, whatever the camera.
TEST_F(EffectDrawTest, RingRadiiGrowAtTwoPaces) {
    struct Case {
        int age, outer, inner;
    };
    // The outer radius gains 43 in the first 29 updates and 3 in the next 29, the inner 36 and
    // then 12, so the two meet at 49.
    const Case cases[] = {{1, 3, 1}, {30, 46, 37}, {59, 49, 49}};
    for (const Case& c : cases) {
        EffectVector effects;
        addEffect(effects, 40.8, 700.2, 86);
        ageAndDraw(effects, c.age, 300);
        const auto rings = callsOf(DrawCall::ELLIPSE);
        ASSERT_EQ(rings.size(), 2u);
        // 40.8 is cut to 40 and the camera's 300 is not taken off.
        EXPECT_EQ(rings[0].x, 40);
        EXPECT_EQ(rings[0].y, 700);
        EXPECT_EQ(rings[0].x2, c.outer) << c.age;
        EXPECT_EQ(rings[0].y2, c.outer) << c.age;
        EXPECT_EQ(rings[1].x2, c.inner) << c.age;
        EXPECT_EQ(rings[0].colour, rgb(170, 221, 255));
        EXPECT_EQ(rings[1].colour, rgb(170, 238, 255));
        EXPECT_FALSE(rings[0].filled);
    }
}

TEST_F(EffectDrawTest, IceShrinksEveryFourUpdatesToThreeQuarters) {
    struct Case {
        int age;
        double scale;
    };
    // One 300th goes at ages 1, 5, 9 and so on. By 299 that is 75 steps, leaving 225 / 300.
    const Case cases[] = {{1, 299 / 300.0}, {4, 299 / 300.0}, {5, 298 / 300.0}, {299, 0.75}};
    for (const Case& c : cases) {
        EffectVector effects;
        addEffect(effects, 800, 400, 133);
        ageAndDraw(effects, c.age, 100);
        const auto ice = callsOf(DrawCall::IMAGE_ROTATED);
        ASSERT_EQ(ice.size(), 1u);
        EXPECT_DOUBLE_EQ(ice[0].scale, c.scale) << c.age;
        EXPECT_EQ(ice[0].x, 700);
        EXPECT_EQ(ice[0].y, 400);
    }
}

// A skill's cut-in as the battle makes it, for an ally at a level.
EffectVector cutInAt(int type, int level) {
    // The ally is levelled before the battle is built, because the battle takes its levels from
    // the save at that point.
    SaveData save;
    while (save.get(type) < level) save.levelUp(type);
    Battle battle(savedSetup(save, 1));
    // Drops whatever the battle began with, so the list holds only what the skill adds; callers
    // take the cut-in from its end.
    battle.effects.clear();
    battle.activateSkill(type);
    return battle.effects;
}

// The version's card and texts follow the ally's level as the battle began.
TEST_F(EffectDrawTest, CutInNamesTheSkillVersionOfTheAllysLevel) {
    struct Case {
        int effect, type;
        const char* firstName;
        const char* secondName;
    };
    const Case cases[] = {{107, 0, "Kelvora", "Tamsith"},  {108, 3, "Orrimel", "Banquor"},
                          {109, 15, "Pelthis", "Drumane"}, {110, 6, "Gastrel", "Feodane"},
                          {111, 9, "Ulverin", "Vortelle"}, {112, 12, "Sabrith", "Mirrowen"}};
    for (const Case& c : cases) {
        // 9 is the last level with the first version and 10 the first with the second.
        for (int level : {9, 10}) {
            EffectVector effects = cutInAt(c.type, level);
            ASSERT_EQ(effects.back().id, c.effect);
            // Keeps the cut-in alone, so that other effects of the skill add no draws or texts.
            effects.erase(effects.begin(), effects.end() - 1);
            ageAndDraw(effects, 30, 0);
            const auto texts = callsOf(DrawCall::TEXT);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0].text, level == 9 ? c.firstName : c.secondName) << c.effect;
        }
    }
}

TEST_F(EffectDrawTest, TaviCutInShowsThePlainCardAtNineAndTheUpgradedAtTen) {
    EffectVector effects = cutInAt(unit::TAVI, 9);
    effects.push_back(cutInAt(unit::TAVI, 10).back());
    // Leaves the two cut-ins, level 9 first, so images and texts come in that order: two texts for
    // each, name and then description.
    effects.erase(effects.begin(), effects.end() - 2);
    ageAndDraw(effects, 30, 0);
    const auto images = callsOf(DrawCall::IMAGE);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].file, "r/card_tavi.png");
    EXPECT_EQ(images[1].file, "r/card_tavi_a.png");
    const auto texts = callsOf(DrawCall::TEXT);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, "(Freezes all enemies 3 s; frozen ones take double damage)");
    EXPECT_EQ(texts[2].text, "Tamsith");
    EXPECT_EQ(texts[3].text, "(Freezes every enemy for 5 s and hits them all very hard)");
    const SpokenLanguage japanese(languageCoded("ja"));
    // No updates and no new effects: the texts change all the same, so the language is applied
    // when drawing, not when the effect is made.
    ageAndDraw(effects, 0, 0);
    const auto japaneseTexts = callsOf(DrawCall::TEXT);
    ASSERT_EQ(japaneseTexts.size(), 4u);
    EXPECT_EQ(japaneseTexts[0].text, "Kelvora");
    EXPECT_EQ(japaneseTexts[1].text, "(3秒間すべての敵を凍結、凍っている間はダメージ倍増)");
    EXPECT_EQ(japaneseTexts[3].text, "(5秒間すべての敵を凍結+全体超絶ダメージ)");
}

// Darkness fades in over 12 updates, holds, and fades out; the card rises from
// the bottom edge while the texts slide in from the left.
TEST_F(EffectDrawTest, CutInDarkensAndSlides) {
    struct Case {
        int age, darkness, cardY, textX;
    };
    // Darkness is 5 for each update up to 60 at age 12, holds to 48, then is 5 for each update
    // left before 60: at 49, 11 * 5 = 55. A -1 marks a position not checked at that age.
    const Case cases[] = {{1, 5, 624, -366}, {2, 10, 510, -270}, {12, 60, -1, -1}, {30, 60, 3, 0},
                          {48, 60, -1, -1},  {49, 55, -1, -1},   {59, 5, 0, 0}};
    for (const Case& c : cases) {
        EffectVector effects;
        // The y given here, 400, is the height of the skill's name on screen; the camera's 250
        // must shift nothing.
        addEffect(effects, 0, 400, 110);
        ageAndDraw(effects, c.age, 250);
        const auto& calls = headless().calls;
        // BLEND add 127, BLEND darken, BOX, BLEND none, IMAGE, TEXT, TEXT, BLEND none
        ASSERT_EQ(calls.size(), 8u);
        EXPECT_EQ(calls[2].op, DrawCall::BOX);
        EXPECT_EQ(calls[2].blendMode, BLEND_DARKEN);
        EXPECT_EQ(calls[2].blendStrength, c.darkness) << c.age;
        EXPECT_EQ(calls[2].x2, 1024);
        EXPECT_EQ(calls[2].y2, 768);
        EXPECT_EQ(calls[4].op, DrawCall::IMAGE);
        EXPECT_EQ(calls[4].blendMode, BLEND_NONE);
        EXPECT_EQ(calls[4].x, 0);
        if (c.cardY >= 0) {
            EXPECT_EQ(calls[4].y, c.cardY) << c.age;
        }
        const DrawCall& name = calls[5];
        const DrawCall& description = calls[6];
        // Compares with -1 exactly, unlike the card's test, because real text positions can be
        // negative while sliding in.
        if (c.textX != -1) {
            EXPECT_EQ(name.x, c.textX) << c.age;
        }
        EXPECT_EQ(name.y, 400);
        EXPECT_EQ(description.x, name.x + 50);
        EXPECT_EQ(description.y, 465);
        EXPECT_EQ(name.font, FontHandler::getInstance().get(3));
        EXPECT_EQ(description.font, FontHandler::getInstance().get(1));
        EXPECT_EQ(name.colour, rgb(255, 255, 255));
    }
}
