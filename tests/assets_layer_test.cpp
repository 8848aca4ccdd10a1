/*
 * Checks where a Button counts as hit, which of its pictures it shows, and how a Layer turns
 * pointer input into a clicked or hovered id and into draw calls. The fixture writes small PNG
 * files to a temporary folder, so sizes and positions are known numbers. frameInput feeds in one
 * frame of pointer state, and a click takes a held frame followed by a released one. Where just
 * the pointer's place or the drawing matters, the tests set the headless mouse directly and read
 * the recorded calls.
 */
#include <gtest/gtest.h>

#include "base/Input.h"
#include "assets/Button.h"
#include "assets/ButtonIds.h"
#include "assets/Layer.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
class LayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        dir = makeTempDir();
        writePngHeader(dir + "/a.png", 100, 50);
        writePngHeader(dir + "/a_c.png", 100, 50);
        writePngHeader(dir + "/a_m.png", 100, 50);
        // Twice as wide as the window, so centring it at (1024, 384) puts its top left corner at
        // (0, 0).
        writePngHeader(dir + "/wide.png", 2048, 768);
    }
    Button button(double x, double y, int id) {
        return Button(x, y, dir + "/a.png", dir + "/a_c.png", dir + "/a_m.png", id);
    }
    std::string dir;
};
}  // namespace

TEST_F(LayerTest, HitBoxBordersAreOutside) {
    Button b = button(10, 20, 1);  // covers x 10..110, y 20..70
    struct Case {
        int x, y;
        bool over;
    };
    // Pairs straddle the borders: x 10 and 110 miss while 11 and 109 hit, so two buttons sharing
    // an edge never both claim the pointer on it.
    const Case cases[] = {
        {10, 40, false}, {11, 40, true}, {109, 40, true}, {110, 40, false},
        {50, 20, false}, {50, 21, true}, {50, 69, true},  {50, 70, false},
    };
    for (const Case& c : cases) {
        headless().setMouse(c.x, c.y, 0);
        EXPECT_EQ(b.isMouseOver(), c.over) << c.x << "," << c.y;
    }
}

TEST_F(LayerTest, ClickLandsOnReleaseOverTheButtonUnderThePointer) {
    Layer layer;
    layer.addButton(button(0, 0, 1));
    layer.addButton(button(200, 0, 2));
    // Press on button 1, slide onto button 2, release there: button 2 is clicked.
    frameInput(50, 25, true);
    // Holding answers -1, and the place of the press does not count later: button 1 gets no click
    // from it.
    EXPECT_EQ(layer.clickedButton(), -1);
    frameInput(250, 25, true);
    EXPECT_EQ(layer.clickedButton(), -1);
    EXPECT_EQ(layer.hoveredButton(), 2);
    frameInput(250, 25, false);
    EXPECT_EQ(layer.clickedButton(), 2);
    // Releasing over empty space clicks nothing.
    frameInput(150, 25, true);
    frameInput(150, 25, false);
    EXPECT_EQ(layer.clickedButton(), -1);
    EXPECT_EQ(layer.hoveredButton(), -1);
}

TEST_F(LayerTest, FirstAddedWinsWhereButtonsOverlap) {
    Layer layer;
    layer.addButton(button(0, 0, 7));
    layer.addButton(button(50, 0, 8));
    // x 75 lies in both buttons, 0..100 and 50..150, so the order of adding decides.
    frameInput(75, 25, true);
    frameInput(75, 25, false);
    EXPECT_EQ(layer.clickedButton(), 7);
    EXPECT_EQ(layer.hoveredButton(), 7);
}

TEST_F(LayerTest, EmptyLayerAnswersMinusOne) {
    Layer layer;
    frameInput(10, 10, true);
    frameInput(10, 10, false);
    EXPECT_EQ(layer.clickedButton(), -1);
    EXPECT_EQ(layer.hoveredButton(), -1);
}

TEST_F(LayerTest, ButtonShowsHoverOnReleaseFrameAndPressedWhileHeld) {
    Button b = button(0, 0, 1);
    auto drawnFile = [&] {
        // Emptied first so that back() below is the picture of this draw and not of an earlier
        // one.
        headless().calls.clear();
        b.draw();
        return headless().calls.back().file;
    };
    frameInput(500, 500, false);
    EXPECT_EQ(drawnFile(), dir + "/a.png");
    frameInput(10, 10, true);
    EXPECT_EQ(drawnFile(), dir + "/a_c.png");
    frameInput(10, 10, false);  // release frame: left is -1
    EXPECT_EQ(drawnFile(), dir + "/a_m.png");
}

TEST_F(LayerTest, ScrollingImagesMoveByTheTruncatedCamera) {
    Layer layer;
    layer.addScrollingImage(1024, 384, dir + "/wide.png");
    layer.addFixedImage(1024.9, 384, dir + "/wide.png");
    layer.addButton(button(30, 40, 1));
    headless().setMouse(900, 900, 0);
    headless().calls.clear();
    layer.draw(100.6);
    ASSERT_EQ(headless().calls.size(), 3u);
    EXPECT_EQ(headless().calls[0].x, -100);  // 0 - 100
    EXPECT_EQ(headless().calls[0].y, 0);
    EXPECT_EQ(headless().calls[1].x, 0);   // fixed: (int)(1024.9 - 1024)
    EXPECT_EQ(headless().calls[2].x, 30);  // buttons never scroll
    EXPECT_EQ(headless().calls[2].y, 40);
}

TEST_F(LayerTest, MissingImageMakesAnUnclickableButton) {
    Button b(0, 0, dir + "/none.png", dir + "/none.png", dir + "/none.png", 3);
    EXPECT_EQ(b.normal, -1);
    headless().setMouse(0, 0, 0);
    EXPECT_FALSE(b.isMouseOver());
}

TEST(ButtonTable, FullScreenButtonCoversTheWindow) {
    resetGameState();
    const Button b = makeButton(0, 0, btn::FULL_SCREEN);
    EXPECT_EQ(b.id, 55);
    EXPECT_EQ(b.width, 1024);
    EXPECT_EQ(b.height, 768);
    // There is no picture, yet the hit test below succeeds: a normal of -1 does not by itself make
    // a button unclickable.
    EXPECT_EQ(b.normal, -1);
    headless().setMouse(1, 1, 0);
    EXPECT_TRUE(b.isMouseOver());
}
