// The options for players who need them, away from the battle: kept in settings.ini,
// the fade into a battle, the clear focus ring and the boxes that grow with the text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/LaunchFade.h"
#include "assets/Button.h"
#include "assets/FocusRing.h"
#include "assets/FontHandler.h"
#include "assets/TextBox.h"
#include "save/AccessSettings.h"
#include "save/Settings.h"
#include "support/Headless.h"
#include "support/WithAccess.h"

namespace {
class AccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        FontHandler::getInstance();
        headless().setRecording(true);
        headless().calls.clear();
    }
    void TearDown() override { headless().setRecording(false); }
};
}  // namespace

// Each option as settings.ini keeps it: 0 or 1, anything else off; what the page
// stores reads back the same.
TEST_F(AccessTest, SettingsKeepEachOptionAndReadDamagedValuesAsOff) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"", false}};
    for (const AccessSetting& s : ACCESS_SETTINGS)
        for (const auto& c : cases) {
            const WithAccess reset({});
            Settings settings;
            settings.setString(s.key, c.value);
            applyAccessSettings(settings);
            EXPECT_EQ(accessOptions().*s.option, c.on) << s.key << "=" << c.value;
            Settings stored;
            storeAccessSettings(stored);
            accessOptions() = {};
            applyAccessSettings(stored);
            EXPECT_EQ(accessOptions().*s.option, c.on) << s.key << " stored and read again";
        }
}

// The fade into a battle goes to white, or with fewer flashes to black, never white.
TEST_F(AccessTest, TheFadeIntoABattleGoesToBlackWithFewerFlashes) {
    for (bool fewer : {false, true}) {
        const WithAccess options({.fewerFlashes = fewer});
        LaunchFade fade;
        fade.choose(1);
        headless().calls.clear();
        while (!fade.over()) fade.draw();
        int white = 0, black = 0;
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX) (c.blendMode == BLEND_ADD && c.colour == rgb(255, 255, 255) ? white : black)++;
        EXPECT_EQ(white > 0, !fewer);
        EXPECT_EQ(black > 0, fewer);
    }
}

// The clear ring is thicker, black and yellow bands that stand out on any picture;
// the usual ring is its dark band and bright rim.
TEST_F(AccessTest, TheClearFocusRingIsThickBlackAndYellow) {
    Button b;
    b.x = 100, b.y = 100, b.width = 80, b.height = 40;
    for (bool clear : {false, true}) {
        const WithAccess options({.clearFocus = clear});
        headless().calls.clear();
        drawFocusRing(b);
        std::set<unsigned> colours;
        int widest = 0;
        for (const DrawCall& c : headless().calls) {
            if (c.op != DrawCall::BOX) continue;
            colours.insert(c.colour);
            widest = std::max(widest, static_cast<int>(b.x) - c.x);
        }
        if (clear) {
            EXPECT_EQ(colours, (std::set<unsigned>{rgb(0, 0, 0), rgb(255, 230, 0)}));
            EXPECT_GE(widest, 9);
        } else {
            EXPECT_EQ(colours, (std::set<unsigned>{FOCUS_RING_COLOUR, FOCUS_RING_RIM}));
            EXPECT_LT(widest, 9);
        }
    }
}

// Larger text: every sentence larger. A box whose screen has room wraps it into its
// larger lines; a tight one (no room for a line more) takes the step between.
TEST_F(AccessTest, LargerTextGrowsEverySentenceIntoItsBoxsLargerLinesOrAStepLess) {
    const TextBox roomy{200, 1, 0, fontsize::PX24, 2};
    const TextBox tight{200, 1, 0, fontsize::PX24, 0, true};
    const struct {
        const TextBox* box;
        const char* text;
        bool large;
        int size, lines;
    } cases[] = {
        // on the headless backend a narrow character is half the size wide
        {&roomy, "Magic fills now", false, FontHandler::SIZES[fontsize::PX24], 1},       // 180 pixels at 24
        {&roomy, "Magic fills", true, FontHandler::LARGE_SIZES[fontsize::PX24], 1},      // 160 at 29: it fits
        {&roomy, "Magic fills now", true, FontHandler::LARGE_SIZES[fontsize::PX24], 2},  // 217 at 29: wraps
        {&tight, "Magic fills now", false, FontHandler::SIZES[fontsize::PX24], 1},
        {&tight, "Magic fills", true, FontHandler::GROWN_SIZES[fontsize::PX24], 1},
    };
    for (const auto& c : cases) {
        const WithAccess options({.largeText = c.large});
        headless().calls.clear();
        EXPECT_EQ(drawTextBox(*c.box, 10, 20, 0, c.text), c.lines) << c.text;
        std::set<int> sizes;
        int drawn = 0;
        for (const DrawCall& call : headless().calls)
            if (call.op == DrawCall::TEXT) {
                sizes.insert(headless().fontSizes.at(static_cast<std::size_t>(call.font)));
                ++drawn;
            }
        EXPECT_EQ(sizes, std::set<int>{c.size}) << c.text << (c.large ? " with larger text" : "");
        EXPECT_EQ(drawn, c.lines) << c.text;
    }
}
