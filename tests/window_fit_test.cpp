#include <gtest/gtest.h>

#include "platform/WindowFit.h"

// The picture keeps its shape: a whole multiple where it fills nearly as
// much, else the fitted size, smooth; bars share what is left.
TEST(WindowFit, PictureFitsWithBars) {
    const struct {
        int windowW, windowH;
        PictureFit fit;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768, false}},
        {2048, 1536, {0, 0, 2048, 1536, false}},
        {1600, 900, {200, 0, 1200, 900, true}},
        {800, 600, {0, 0, 800, 600, true}},
        {1920, 1080, {240, 0, 1440, 1080, true}},
        {1100, 800, {38, 16, 1024, 768, false}},  // 1x fills over 90 % of the fitted size
        {2160, 1600, {56, 32, 2048, 1536, false}},
        {3840, 2160, {480, 0, 2880, 2160, true}},
        {1366, 705, {213, 0, 940, 705, true}},
        {1024, 300, {312, 0, 400, 300, true}},
    };
    for (const auto& c : cases) {
        const PictureFit f = fitPicture(c.windowW, c.windowH);
        EXPECT_EQ(f.x, c.fit.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(f.y, c.fit.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(f.w, c.fit.w) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(f.h, c.fit.h) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(f.smooth, c.fit.smooth) << c.windowW << "x" << c.windowH;
    }
}

// Every button corner maps back to the game pixel under it at any size.
TEST(WindowFit, WindowPixelsMapBackToGamePixels) {
    // clang-format off
    const struct {
        int windowW, windowH, x, y, gameX, gameY;
    } cases[] = {
        {1024, 768, 48, 650, 48, 650},
        {1600, 900, 200, 0, 0, 0},
        {1600, 900, 1399, 899, 1023, 767},
        {1600, 900, 200 + 600, 450, 512, 384},
        {1600, 900, 100, 450, -86, 384},     // on the left bar: outside the picture
        {800, 600, 400, 300, 512, 384},
        {2048, 1536, 97, 1301, 48, 650},
    };
    // clang-format on
    for (const auto& c : cases) {
        int x = c.x, y = c.y;
        windowToGame(fitPicture(c.windowW, c.windowH), x, y);
        EXPECT_EQ(x, c.gameX) << c.windowW << "x" << c.windowH << " at " << c.x;
        EXPECT_EQ(y, c.gameY) << c.windowW << "x" << c.windowH << " at " << c.y;
    }
}

// A screen smaller than the window asked for opens it scaled down, shape kept.
TEST(WindowFit, StartUpWindowNeverExceedsTheScreen) {
    // clang-format off
    const struct {
        int wantW, wantH, maxW, maxH, w, h;
    } cases[] = {
        {1024, 768, 1920, 1040, 1024, 768},
        {1024, 768, 1350, 700, 933, 700},
        {1024, 768, 800, 560, 746, 560},
        {1600, 900, 1350, 700, 933, 700},
        {1024, 768, 0, 0, 1024, 768},  // no screen known: as asked
    };
    // clang-format on
    for (const auto& c : cases) {
        int w = c.wantW, h = c.wantH;
        fitWindowSize(w, h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.w) << c.maxW << "x" << c.maxH;
        EXPECT_EQ(h, c.h) << c.maxW << "x" << c.maxH;
        EXPECT_LE(w, c.maxW > 0 ? c.maxW : w);
        EXPECT_LE(h, c.maxH > 0 ? c.maxH : h);
    }
}
