// The words the stage select writes over its pictures, measured on the pixels the SDL
// backend draws: the stage names tall enough to read at 1x in every language, and
// each difficulty's mark standing out from its medal's disc, cleared or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/FontHandler.h"
#include "assets/PageImages.h"
#include "assets/StagePlateWords.h"
#include "assets/StageTable.h"
#include "assets/TextureHandler.h"
#include "save/SaveData.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuTables.h"
#include "support/ArtPixels.h"
#include "support/GameFaces.h"
#include "support/Headless.h"
#include "support/SpokenLanguage.h"
#include "text/LanguageChoice.h"
#include "text/TextWrap.h"

namespace {
// The least a name's capitals (and a line of a script without them) stand, in pixels.
constexpr int LEAST_CAP_HEIGHT = 12;
// The least contrast of a mark against its plate: the usual bar for small text.
constexpr double LEAST_MARK_CONTRAST = 4.5;

using Frame = std::vector<unsigned>;
// Room for a medal's picture.
constexpr int MARK_W = 40, MARK_H = 40;

Rgba colourOf(unsigned p) { return {((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0, 1}; }

class StageSelectWordsTest : public GameFacesTest {
protected:
    void SetUp() override {
        GameFacesTest::SetUp();
        if (IsSkipped()) return;
        if (!std::filesystem::exists("r/menu.png")) GTEST_SKIP() << "no art in the run folder";
        TextureHandler::getInstance().loadAll();
    }
    void TearDown() override {
        if (sdl) {
            setPlatform(&headless());
            TextureHandler::getInstance().loadAll();
        }
        GameFacesTest::TearDown();
    }
    // The pixels of a box of the frame, row by row.
    struct Box {
        int x, y, w, h;
    };
    Frame read(const Box& box) {
        Frame f;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) f.push_back(sdl->readPixel(x, y));
        return f;
    }
    // The ink of one line drawn in white on black in that font: the rows from the
    // first to the last with a pixel at least half lit (the smoothing's faint edge
    // makes no letter taller).
    int heightOf(int font, const std::string& line) {
        const Box box{0, 0, SCREEN_WIDTH, 120};
        sdl->clearScreen();
        sdl->drawString(10, 40, rgb(255, 255, 255), font, line);
        const Frame f = read(box);
        int top = -1, bottom = -1;
        for (int y = 0; y < box.h; ++y)
            for (int x = 0; x < box.w; ++x)
                if ((f[static_cast<std::size_t>(y * box.w + x)] & 0xFF) >= 128) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    }
};
}  // namespace

// A name's capitals at its font's size: "H" drawn in the face the language draws
// first, and every line of each stage's name as it wraps on its button.
TEST_F(StageSelectWordsTest, StageNamesStandTallEnoughInEveryLanguage) {
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        const SpokenLanguage spoken(static_cast<Language>(l));
        const char* code = codeOfLanguage(static_cast<Language>(l));
        for (const Stage& stage : STAGES) {
            const std::string name = tr(stage.name);
            const TextBox box = boxFor(STAGE_NAME_WORDS, name);
            const int font = FontHandler::getInstance().getNormal(box.font);
            const int cap = heightOf(font, "H");
            EXPECT_GE(cap, LEAST_CAP_HEIGHT) << code << ": the capitals of " << stage.name;
            std::printf("%-6s %-16s cap height %d px\n", code, stage.name, cap);
            const auto width = [&](const std::string& s) { return sdl->textWidth(font, s); };
            for (const std::string& line : wrapText(name, box.width, width))
                EXPECT_GE(heightOf(font, line), LEAST_CAP_HEIGHT) << code << ": " << line;
        }
    }
}

// The stage select drawn as the menu draws it, against the same frame with the
// medals' pictures alone: what differs inside a medal is its mark. The mark's colour
// is the most common of those pixels (its strokes' full colour), its plate the
// median of the disc's other pixels round it.
TEST_F(StageSelectWordsTest, EveryMarkStandsOutFromItsMedalClearedOrNot) {
    for (int run = 0; run < 2 * LANGUAGE_COUNT; ++run) {
        const int l = run % LANGUAGE_COUNT;
        const bool cleared = run >= LANGUAGE_COUNT;  // stage 1 cleared at every difficulty, or at none
        SaveData save;
        for (int d = 0; d < 4 && cleared; ++d) save.setCleared(0, d);
        MenuScene menu(save);
        const SpokenLanguage spoken(static_cast<Language>(l));
        const char* code = codeOfLanguage(static_cast<Language>(l));
        menu.buildPage(PAGE_STAGES);
        sdl->clearScreen();
        menu.frame();
        std::vector<Frame> drawn;
        for (const ClearedMark& mark : CLEARED_MARKS) drawn.push_back(read({mark.x, mark.y, MARK_W, MARK_H}));
        const int ground = sdl->loadImage(STAGE_SELECT_IMAGE);
        for (int d = 0; d < 4; ++d) {
            const ClearedMark& mark = CLEARED_MARKS[d];
            const int texture = TextureHandler::getInstance().get(cleared ? mark.clearedTexture : mark.beforeTexture);
            int w = 0, h = 0;
            ASSERT_TRUE(sdl->imageSize(texture, w, h));
            ASSERT_LE(w, MARK_W);
            ASSERT_LE(h, MARK_H);
            // the plain medal on the same ground
            sdl->clearScreen();
            sdl->drawImage(0, 0, ground, true);
            sdl->drawImage(mark.x, mark.y, texture, true);
            const Frame plain = read({mark.x, mark.y, MARK_W, MARK_H});
            const Frame& with = drawn[static_cast<std::size_t>(d)];
            const auto at = [](int x, int y) { return static_cast<std::size_t>(y * MARK_W + x); };
            std::map<unsigned, int> inkCounts;
            int left = w, right = -1, top = h, bottom = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (with[at(x, y)] == plain[at(x, y)]) continue;
                    ++inkCounts[with[at(x, y)]];
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            ASSERT_FALSE(inkCounts.empty()) << code << ": no mark drawn on " << mark.mark;
            const auto most = std::max_element(inkCounts.begin(), inkCounts.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            std::vector<double> plate;
            for (int y = std::max(0, top - 1); y <= std::min(h - 1, bottom + 1); ++y)
                for (int x = std::max(0, left - 1); x <= std::min(w - 1, right + 1); ++x)
                    if (with[at(x, y)] == plain[at(x, y)]) plate.push_back(luminance(colourOf(plain[at(x, y)])));
            ASSERT_FALSE(plate.empty());
            std::nth_element(plate.begin(), plate.begin() + static_cast<long>(plate.size() / 2), plate.end());
            const double contrast = contrastRatio(luminance(colourOf(most->first)), plate[plate.size() / 2]);
            std::printf("%-6s %-7s %s contrast %.1f:1\n", code, tr(mark.mark), cleared ? "cleared" : "not yet",
                        contrast);
            EXPECT_GE(contrast, LEAST_MARK_CONTRAST)
                << code << ": the mark " << tr(mark.mark) << (cleared ? " (cleared)" : " (not yet)");
        }
    }
}
