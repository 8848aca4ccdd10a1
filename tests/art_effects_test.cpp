// Pictures the game draws over the battle: the skill cut-ins the skill's name
// and description are written on, and the glows drawn additively on allies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/ArtPixels.h"

namespace {

const char* const kAllies[] = {"tavi", "brisa", "oriel", "pimma", "dessa", "kova"};

}  // namespace

// The name (y 400) and description (y 465) are written in white from the left
// edge to about x 760, over the picture and whatever battlefield shows through
// it; the brightest battlefield is white.
TEST(SkillCutIn, WhiteTextReadsOnEveryPicture) {
    constexpr int textTop = 398, textBottom = 502, textRight = 800;
    for (const char* ally : kAllies) {
        for (const char* version : {"", "_a"}) {
            const std::string path = std::string("r/card_") + ally + version + ".png";
            const Picture p = Picture::art(path);
            ASSERT_TRUE(p.ok()) << path;
            double worst = 21;
            int worstX = 0, worstY = 0;
            for (int y = textTop; y < textBottom; ++y) {
                for (int x = 0; x < textRight; ++x) {
                    const double ratio = contrastRatio(1.0, luminance(over(p.at(x, y), {1, 1, 1, 1})));
                    if (ratio < worst) worst = ratio, worstX = x, worstY = y;
                }
            }
            EXPECT_GE(worst, 4.5) << path << " at (" << worstX << ", " << worstY << ")";
        }
    }
}

// Heal and strength glows land on every ally of a crowd at once and are added
// to the screen at 100/255. In a crowd a dozen of them pile up on one unit; its
// body (the middle of the cell) must still show, and one glow alone must show.
TEST(EffectGlows, LeaveTheUnitVisibleInACrowdAndStillShow) {
    constexpr int cell = 150, crowd = 12;
    constexpr double strength = 100 / 255.0;
    // an ally's body: its sprite is centred on the cell
    constexpr double coreX = 75, coreY = 69, coreRx = 24, coreRy = 34;
    for (const char* path : {"r/heal.png", "r/brave.png"}) {
        const Picture p = Picture::art(path);
        ASSERT_TRUE(p.ok()) << path;
        double coreMost = 0, aroundMost = 0;
        for (int c = 1; c * cell < p.width(); ++c) {
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x) {
                    const Rgba px = p.at(c * cell + x, y);
                    const double added = std::max({px.r, px.g, px.b}) * px.a * strength;
                    const double dx = (x - coreX) / coreRx, dy = (y - coreY) / coreRy;
                    double& most = dx * dx + dy * dy <= 1 ? coreMost : aroundMost;
                    most = std::max(most, added);
                }
            }
        }
        EXPECT_LE(coreMost * crowd, 0.45) << path;
        EXPECT_GE(aroundMost, 0.3) << path;
        std::printf("%s: a crowd adds %.2f to the body, one glow %.2f around it\n", path, coreMost * crowd, aroundMost);
    }
}
