// Both backends split image strips alike: a strip the headless backend accepts in a
// test is one the game loads, and a refused one leaves no handle half made.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    const char* file;  // "strip", "missing", "text" or "huge"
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
    // A small file can declare 32768 x 32768 pixels: 4 GB to decode.
    {"image larger than the game uses", "huge", 2, 2, 16, 8, false},
};

void expectStripCases(Platform& p, const std::string& dir, const char* backend) {
    const std::string files[] = {writeStrip(dir), dir + "/missing.png", dir + "/text.png", dir + "/huge.png"};
    const std::string kinds[] = {"strip", "missing", "text", "huge"};
    writeFileBytes(files[2], "not a picture at all, but long enough to have a header");
    writePngHeader(files[3], 32768, 32768);
    for (const StripCase& c : STRIP_CASES) {
        const std::string& path = files[std::find(std::begin(kinds), std::end(kinds), c.file) - std::begin(kinds)];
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

TEST(PlatformStripTest, HeadlessRefusesWhatSdlRefuses) {
    HeadlessPlatform headless;
    expectStripCases(headless, makeTempDir(), "headless");

    SdlPlatform::Options options;
    options.offscreen = true;
    options.pace = false;
    SdlPlatform sdl(options);
    if (sdl.initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
    expectStripCases(sdl, makeTempDir(), "SDL");
}

}  // namespace
