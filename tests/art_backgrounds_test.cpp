// The full-screen pictures the game draws first, with nothing behind them, and
// what the game writes onto them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../tools/artgen/Paper.h"
#include "assets/ButtonIds.h"
#include "assets/ButtonTable.h"
#include "assets/StageTable.h"
#include "assets/FocusRing.h"
#include "scenes/ResultLayout.h"
#include "support/ArtPixels.h"

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

}  // namespace

TEST(Backgrounds, AreOpaqueEverywhere) {
    std::vector<const char*> backgrounds = {"r/title.png", "r/menu.png", "r/menu_candy.png", "r/clear.png",
                                            "r/gameover.png"};
    for (const Stage& stage : STAGES) backgrounds.push_back(stage.background);
    for (const char* path : backgrounds) {
        const Picture p = Picture::art(path);
        ASSERT_TRUE(p.ok()) << path;
        int holes = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                if (p.alpha(x, y) == 255) continue;
                if (holes++ == 0) firstX = x, firstY = y;
            }
        }
        EXPECT_EQ(holes, 0) << path << ", first at (" << firstX << ", " << firstY << ")";
    }
}

// The magic readout: a box darkened to (1 - 100/255) with the text in
// (170, 187, 204) on it, fixed on the screen while the battlefield scrolls by
// up to 1024 pixels under it.
TEST(Backgrounds, TheMagicReadoutReadsOverEveryBattlefield) {
    constexpr int boxLeft = 60, boxTop = 65, boxRight = 400, boxBottom = 114, darkness = 100, maxCamera = 1024;
    const double text = luminance({170 / 255.0, 187 / 255.0, 204 / 255.0, 1});
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        const Picture p = Picture::art(stageRow(stage).background);
        ASSERT_TRUE(p.ok()) << stage;
        double worst = 21;
        int worstX = 0, worstY = 0;
        for (int y = boxTop; y < boxBottom; ++y) {
            for (int x = boxLeft; x < boxRight + maxCamera; ++x) {
                Rgba c = p.at(x, y);
                const double keep = 1 - darkness / 255.0;
                c = {c.r * keep, c.g * keep, c.b * keep, 1};
                const double ratio = contrastRatio(luminance(c), text);
                if (ratio < worst) worst = ratio, worstX = x, worstY = y;
            }
        }
        // the usual minimum for body text
        EXPECT_GE(worst, 4.5) << "stage " << stage << " at (" << worstX << ", " << worstY << ")";
    }
}

// The two cards of the candy page close above the screen's bottom edge.
TEST(Backgrounds, TheCandyPageCardsEndInsideTheScreen) {
    constexpr int margin = 4;  // rows at the bottom with no card edge in them
    const Picture p = Picture::art("r/menu_candy.png");
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.height(), kScreenH);
    ASSERT_EQ(p.width(), kScreenW);
    auto rim = [&](int x, int y) {
        const Rgba c = p.at(x, y);
        const artgen::Rgb r = artgen::kPaperRim;
        return std::abs(c.r - r.r) < 0.04 && std::abs(c.g - r.g) < 0.04 && std::abs(c.b - r.b) < 0.04;
    };
    int inMargin = 0;
    for (int y = kScreenH - margin; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) inMargin += rim(x, y);
    EXPECT_EQ(inMargin, 0);
    // Down the middle of each card the rim is met twice: its top and its bottom.
    for (int x : {257, 770}) {
        int crossings = 0;
        for (int y = 1; y < kScreenH; ++y) crossings += rim(x, y) && !rim(x, y - 1);
        EXPECT_EQ(crossings, 2) << "column " << x;
    }
}

// The result pages' buttons stand on open sky and snow: no outline of the
// picture's figures (its hut, allies, fuzzballs, all drawn in ink) under any of
// them, none over another, all on the screen.
TEST(Backgrounds, ResultButtonsStandClearOfTheirPagesFigures) {
    struct Page {
        const char* picture;
        const ResultSpots* spots;
        bool next;
    };
    const Page pages[] = {{"r/clear.png", &CLEAR_SPOTS, true}, {"r/gameover.png", &GAME_OVER_SPOTS, false}};
    for (const Page& page : pages) {
        const Picture p = Picture::art(page.picture);
        ASSERT_TRUE(p.ok()) << page.picture;
        struct Placed {
            int id;
            ResultSpot at;
        };
        std::vector<Placed> buttons = {{btn::RETRY, page.spots->retry},
                                       {btn::STAGE_SELECT, page.spots->stages},
                                       {btn::BACK, page.spots->back},
                                       {btn::WATCH_REPLAY, page.spots->watch},
                                       {btn::SHOW_STATS, page.spots->stats}};
        if (page.next) buttons.push_back({btn::NEXT_STAGE, page.spots->next});
        std::vector<std::array<int, 4>> boxes;
        for (const Placed& b : buttons) {
            const Picture face = Picture::art(buttonRow(b.id)->normal);
            ASSERT_TRUE(face.ok()) << b.id;
            const std::array<int, 4> box{b.at.x, b.at.y, b.at.x + face.width(), b.at.y + face.height()};
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= kScreenW && box[3] <= kScreenH) << b.id;
            for (const auto& other : boxes)
                EXPECT_FALSE(box[0] < other[2] && other[0] < box[2] && box[1] < other[3] && other[1] < box[3])
                    << page.picture << ": button " << b.id << " over another";
            boxes.push_back(box);
            int ink = 0;
            for (int y = box[1]; y < box[3]; ++y)
                for (int x = box[0]; x < box[2]; ++x)
                    if (p.inside(x, y) && luminance(p.at(x, y)) < 0.08) ++ink;
            EXPECT_EQ(ink, 0) << page.picture << ": button " << b.id << " covers part of a figure";
        }
    }
}

// The pad's focus ring reads on every page: wherever a ringed button stands,
// its dark ring or its bright rim stands out 3:1 or more from what is around.
TEST(Backgrounds, TheFocusRingStandsOutOnEveryPage) {
    const auto colour = [](unsigned c) {
        return Rgba{((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0, 1.0};
    };
    const double dark = luminance(colour(FOCUS_RING_COLOUR)), rim = luminance(colour(FOCUS_RING_RIM));
    std::vector<const char*> pages = {"r/title.png",        "r/menu.png",        "r/menu_candy.png",
                                      "r/clear.png",        "r/gameover.png",    "r/options_page.png",
                                      "r/replays_page.png", "r/stats_panel.png", "r/summon_back.png"};
    for (const char* path : pages) {
        const Picture p = Picture::art(path);
        ASSERT_TRUE(p.ok()) << path;
        double worst = 21;
        int worstX = 0, worstY = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                if (p.alpha(x, y) < 255) continue;
                const double l = luminance(p.at(x, y));
                const double best = std::max(contrastRatio(dark, l), contrastRatio(rim, l));
                if (best < worst) worst = best, worstX = x, worstY = y;
            }
        EXPECT_GE(worst, 3.0) << path << " at " << worstX << "," << worstY;
    }
}
