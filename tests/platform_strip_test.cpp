// Both backends load and split images and skip empty shapes alike: a strip the headless
// backend accepts in a test is one the game loads, a refused one leaves no handle half
// made, and a shape the game draws nothing for is not in the headless record either.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Fixtures.h"

namespace {

// A real 32 x 16 PNG (the SDL backend decodes it; the headless one reads its header).
std::string writeStrip(const std::string& dir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF336699u);
    const std::string path = dir + "/strip.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

struct StripCase {
    const char* what;
    const char* file;  // "strip", "missing", "text", "broken" or "huge"
    int count, columns, cellW, cellH;
    bool loads;
};

const StripCase STRIP_CASES[] = {
    {"four cells fill the image", "strip", 4, 2, 16, 8, true},
    {"one row of two", "strip", 2, 2, 16, 16, true},
    {"fewer cells than columns", "strip", 1, 4, 32, 16, true},
    {"last row partly used", "strip", 3, 2, 16, 8, true},
    {"no cells", "strip", 0, 2, 16, 8, false},
    {"negative count", "strip", -2, 2, 16, 8, false},
    {"no columns", "strip", 2, 0, 16, 8, false},
    {"zero cell width", "strip", 2, 2, 0, 8, false},
    {"negative cell height", "strip", 2, 2, 16, -8, false},
    {"row wider than the image", "strip", 3, 3, 16, 8, false},
    {"rows below the image", "strip", 5, 2, 16, 8, false},
    {"one cell taller than the image", "strip", 1, 1, 8, 17, false},
    {"missing file", "missing", 2, 2, 16, 8, false},
    {"file that is no image", "text", 2, 2, 16, 8, false},
    // An image is known by its header, whether or not its pixels decode later.
    {"header of the strip with no pixels behind", "broken", 4, 2, 16, 8, true},
    {"row wider than the broken image", "broken", 3, 3, 16, 8, false},
    // A small file can declare 32768 x 32768 pixels: 4 GB to decode.
    {"image larger than the game uses", "huge", 2, 2, 16, 8, false},
};

void expectStripCases(Platform& p, const std::string& dir, const char* backend) {
    const std::string strip = writeStrip(dir);
    const std::map<std::string, std::string> files = {{"strip", strip},
                                                      {"missing", dir + "/missing.png"},
                                                      {"text", dir + "/text.png"},
                                                      {"broken", dir + "/broken.png"},
                                                      {"huge", dir + "/huge.png"}};
    writeFileBytes(files.at("text"), "not a picture at all, but long enough to have a header");
    writeFileBytes(files.at("broken"), readFileBytes(strip).substr(0, 40));
    writePngHeader(files.at("huge"), 32768, 32768);
    // Drawn once, so the SDL backend has tried the broken file's pixels and failed.
    p.drawImage(0, 0, p.loadImage(files.at("broken")), false);
    for (const StripCase& c : STRIP_CASES) {
        const std::string& path = files.at(c.file);
        int handles[8];
        std::fill(std::begin(handles), std::end(handles), 7);
        const int got = p.loadImageStrip(path, c.count, c.columns, 2, c.cellW, c.cellH, handles);
        SCOPED_TRACE(std::string(backend) + ": " + c.what);
        EXPECT_EQ(got, c.loads ? 0 : -1);
        for (int i = 0; i < std::max(c.count, 0); ++i) {
            if (!c.loads) {
                EXPECT_EQ(handles[i], -1) << "cell " << i;
                continue;
            }
            int w = 0, h = 0;
            ASSERT_TRUE(p.imageSize(handles[i], w, h)) << "cell " << i;
            EXPECT_EQ(w, c.cellW);
            EXPECT_EQ(h, c.cellH);
        }
        // Nothing past the cells asked for is touched.
        for (int i = std::max(c.count, 0); i < 8; ++i) EXPECT_EQ(handles[i], 7) << "past the cells, " << i;
    }
}

SdlPlatform::Options offscreen() {
    SdlPlatform::Options options;
    options.offscreen = true;
    options.pace = false;
    return options;
}

TEST(PlatformStripTest, HeadlessRefusesWhatSdlRefuses) {
    HeadlessPlatform headless;
    headless.initialise();
    expectStripCases(headless, makeTempDir(), "headless");

    SdlPlatform sdl(offscreen());
    if (sdl.initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
    expectStripCases(sdl, makeTempDir(), "SDL");
}

// The SDL backend has nowhere to keep an image before it starts; the headless one
// must not let a test load what the game could not.
TEST(PlatformStripTest, ImagesWaitForInitialiseInBothBackends) {
    const std::string path = writeStrip(makeTempDir());
    HeadlessPlatform headless;
    SdlPlatform sdl(offscreen());
    for (Platform* p : {static_cast<Platform*>(&headless), static_cast<Platform*>(&sdl)}) {
        SCOPED_TRACE(p == &sdl ? "SDL" : "headless");
        int cells[2] = {7, 7};
        EXPECT_EQ(p->loadImage(path), -1);
        EXPECT_EQ(p->loadImageStrip(path, 2, 2, 1, 16, 16, cells), -1);
        EXPECT_EQ(cells[0], -1);
        EXPECT_EQ(cells[1], -1);
        if (p->initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
        // The refusals were not the file's fault, so they are not remembered.
        EXPECT_GE(p->loadImage(path), 0);
        EXPECT_EQ(p->loadImageStrip(path, 2, 2, 1, 16, 16, cells), 0);
    }
}

struct ShapeCase {
    const char* what;
    bool box;        // else an ellipse
    int a, b, c, d;  // box x1 y1 x2 y2, or ellipse cx cy rx ry
    bool drawn;
};

const ShapeCase SHAPE_CASES[] = {
    {"box of one pixel", true, 10, 10, 11, 11, true},
    {"box of no width", true, 10, 10, 10, 20, false},
    {"box of no height", true, 10, 10, 20, 10, false},
    {"box drawn right to left", true, 20, 10, 10, 20, false},
    {"ellipse of no size, a point", false, 10, 10, 0, 0, true},
    {"ellipse with a negative width", false, 10, 10, -3, 4, false},
    {"ellipse with a negative height", false, 10, 10, 4, -3, false},
};

TEST(PlatformStripTest, ShapesWithNothingToDrawAreSkippedByBoth) {
    HeadlessPlatform headless;
    headless.initialise();
    SdlPlatform sdl(offscreen());
    const bool sdlUp = sdl.initialise() == 0;
    for (const ShapeCase& c : SHAPE_CASES) {
        SCOPED_TRACE(c.what);
        for (Platform* p : {static_cast<Platform*>(&headless), static_cast<Platform*>(&sdl)}) {
            if (p == &sdl && !sdlUp) continue;
            p->clearScreen();
            for (bool filled : {true, false})
                if (c.box)
                    p->drawBox(c.a, c.b, c.c, c.d, rgb(255, 255, 255), filled);
                else
                    p->drawEllipse(c.a, c.b, c.c, c.d, rgb(255, 255, 255), filled);
        }
        EXPECT_EQ(headless.calls.size(), c.drawn ? 3u : 1u) << "the clear, and each shape drawn";
        if (!sdlUp) continue;
        int lit = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) lit += sdl.readPixel(x, y) != 0;
        EXPECT_EQ(lit > 0, c.drawn) << lit << " pixels lit by SDL";
    }
}

}  // namespace
