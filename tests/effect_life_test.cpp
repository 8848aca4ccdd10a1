/*
 * Pins how long each battle effect lives and which frame it shows on the way. Effects are added by
 * id to a list, and repeated updates advance their frames and drop them once their life is over.
 * Some tests read the cells back from the recorded draw calls, others read the list itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/EffectList.h"
#include "battlescreen/EffectDrawing.h"
#include "menu_art_folder.h"
#include "support/Headless.h"

namespace {
class EffectLifeTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }

    // The cell drawn after each update until the effect is gone, as the stage
    // scene does at normal speed: update, then draw.
    static std::vector<int> drawnCells(int id, int cellWidth) {
        EffectVector effects;
        addEffect(effects, 300, 200, id);
        std::vector<int> cells;
        // The bound ends the loop even if an effect never expires.
        for (int update = 0; update < 1000; ++update) {
            updateEffects(effects);
            // The update that removes the effect draws nothing, so a life of 10 updates gives nine
            // cells.
            if (effects.empty()) break;
            // Without this, cells from earlier draws would be counted again.
            headless().calls.clear();
            drawEffects(effects, 0);
            for (const DrawCall& c : callsOf(DrawCall::IMAGE_PART)) cells.push_back(c.srcX / cellWidth);
        }
        return cells;
    }
};
}  // namespace

TEST_F(EffectLifeTest, HitSparkShowsCellsOneToFiveOverNineDraws) {
    EXPECT_EQ(drawnCells(87, 100), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5}));
}

TEST_F(EffectLifeTest, GlowsShowCellsOneToNine) {
    const std::vector<int> expected = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9};
    EXPECT_EQ(drawnCells(88, 150), expected);
    EXPECT_EQ(drawnCells(132, 150), expected);
}

// Each kind lives its table's number of updates; the ring never advances.
TEST_F(EffectLifeTest, EveryKindExpiresAfterItsLife) {
    struct Case {
        int id, life, lastFrameIndex;
    };
    // clang-format off
    const Case cases[] = {{86, 60, 0},   {87, 10, 5},   {88, 18, 9},   {132, 18, 9},  {133, 300, 38},
                          {107, 60, 8},  {108, 60, 8},  {109, 60, 8},  {110, 60, 8},  {111, 60, 8},
                          {112, 60, 8}};
    // clang-format on
    for (const Case& c : cases) {
        EffectVector effects;
        addEffect(effects, 0, 0, c.id);
        int updates = 0, lastIndex = 0;
        while (!effects.empty()) {
            // Read before the update, which may remove the element. For 87 the last read follows
            // nine updates and gives 5.
            lastIndex = effects[0].frameIndex;
            updateEffects(effects);
            ++updates;
        }
        EXPECT_EQ(updates, c.life) << c.id;
        EXPECT_EQ(lastIndex, c.lastFrameIndex) << c.id;
    }
}

TEST_F(EffectLifeTest, RemovalKeepsTheOrderOfTheRest) {
    EffectVector effects;
    addEffect(effects, 1, 0, 88);
    addEffect(effects, 2, 0, 87);
    addEffect(effects, 3, 0, 132);
    // Ten updates end 87, the middle one, while 88 and 132 live for 18; x tells them apart.
    for (int i = 0; i < 10; ++i) updateEffects(effects);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].x, 1);
    EXPECT_EQ(effects[1].x, 3);
}
