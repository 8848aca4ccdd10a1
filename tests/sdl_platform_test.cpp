// The SDL backend on the dummy video driver: drawing lands in the offscreen frame,
// which the tests read back pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/PixelBudget.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Fixtures.h"

namespace {

int red(unsigned c) { return static_cast<int>(c >> 16 & 0xFF); }
int green(unsigned c) { return static_cast<int>(c >> 8 & 0xFF); }
int blue(unsigned c) { return static_cast<int>(c & 0xFF); }

// A PNG whose columns left of `split` are `left` and the rest `right` (0xAARRGGBB).
std::string writePng(const std::string& dir, const std::string& name, int w, int h, int split, Uint32 left,
                     Uint32 right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = x < split ? left : right;
    std::string path = dir + "/" + name;
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A PNG of w x h whose pixels take many values: 0xAARRGGBB from x and y.
std::string writePatternPng(const std::string& dir, const std::string& name, int w, int h, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 a = opaque ? 255 : (x * 37 + y * 11) & 0xFF;
            Uint32 r = (x * 13) & 0xFF, g = (y * 17) & 0xFF, b = (x * y * 7 + 3) & 0xFF;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = a << 24 | r << 16 | g << 8 | b;
        }
    std::string path = dir + "/" + name;
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// SDL's software renderer used directly, each draw through its general path: what the
// backend's shortcuts must match.
class ReferenceFrame {
public:
    ReferenceFrame() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~ReferenceFrame() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Texture* load(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, loaded);
        SDL_FreeSurface(loaded);
        textures.push_back(t);
        return t;
    }
    unsigned pixel(int x, int y) {
        SDL_RenderFlush(renderer);
        return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFFu;
    }
    static constexpr int SIZE = 128;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::vector<SDL_Texture*> textures;
};

// Every channel of the SIZE x SIZE corner of the frame within `tolerance` of the reference.
void expectSameCorner(SdlPlatform& sdl, ReferenceFrame& ref, const std::string& what, int tolerance = 1) {
    int off = 0;
    for (int y = 0; y < ReferenceFrame::SIZE; ++y)
        for (int x = 0; x < ReferenceFrame::SIZE; ++x) {
            unsigned got = sdl.readPixel(x, y), want = ref.pixel(x, y);
            bool near = std::abs(red(got) - red(want)) <= tolerance &&
                        std::abs(green(got) - green(want)) <= tolerance &&
                        std::abs(blue(got) - blue(want)) <= tolerance;
            if (!near && ++off <= 3)
                ADD_FAILURE() << what << " at " << x << "," << y << ": " << std::hex << got << " not " << want;
        }
}

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlPlatform::Options options;
        options.offscreen = true;
        options.pace = false;
        sdl = std::make_unique<SdlPlatform>(options);
        if (sdl->initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
        dir = makeTempDir();
    }

    // A filled box in `mode` over a patterned ground, against SDL's own fill in
    // `sdlMode`, for every strength and colour.
    void expectFilledBoxesMatch(int mode, SDL_BlendMode sdlMode, std::initializer_list<int> strengths,
                                std::initializer_list<unsigned> colours, int tolerance) {
        const std::string path = writePatternPng(dir, "ground.png", ReferenceFrame::SIZE, ReferenceFrame::SIZE, true);
        const int ground = sdl->loadImage(path);
        ASSERT_GE(ground, 0);
        ReferenceFrame ref;
        SDL_Texture* refGround = ref.load(path);
        for (int strength : strengths)
            for (unsigned colour : colours) {
                sdl->clearScreen();
                sdl->setBlendMode(BLEND_NONE, 0);
                sdl->drawImage(0, 0, ground, false);
                sdl->setBlendMode(mode, strength);
                sdl->drawBox(-10, 7, 90, 200, colour, true);  // reaches off the screen
                sdl->setBlendMode(BLEND_NONE, 0);

                SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(ref.renderer, refGround, nullptr, nullptr);
                SDL_SetRenderDrawBlendMode(ref.renderer, sdlMode);
                SDL_SetRenderDrawColor(ref.renderer, colour >> 16, colour >> 8 & 0xFF, colour & 0xFF, strength);
                SDL_Rect box{-10, 7, 100, 193};
                SDL_RenderFillRect(ref.renderer, &box);
                expectSameCorner(
                    *sdl, ref, "strength " + std::to_string(strength) + " colour " + std::to_string(colour), tolerance);
            }
    }

    std::unique_ptr<SdlPlatform> sdl;
    std::string dir;
};

TEST_F(SdlPlatformTest, BlendModesGiveTheirArithmetic) {
    struct Case {
        const char* what;
        bool image;  // a white 8 x 8 image instead of a box of `colour`
        int mode, strength;
        unsigned colour;
        int base;      // grey level underneath
        int expected;  // every channel, +-1
    };
    const Case cases[] = {
        {"opaque box ignores strength", false, BLEND_NONE, 10, rgb(255, 255, 255), 100, 255},
        {"additive white at 50", false, BLEND_ADD, 50, rgb(255, 255, 255), 100, 150},
        {"additive white clamps", false, BLEND_ADD, 255, rgb(255, 255, 255), 100, 255},
        {"additive at 0 is no change", false, BLEND_ADD, 0, rgb(255, 255, 255), 100, 100},
        {"darken black at 64", false, BLEND_DARKEN, 64, 0, 200, 150},
        {"darken black at 255", false, BLEND_DARKEN, 255, 0, 200, 0},
        {"darken black at 0", false, BLEND_DARKEN, 0, 0, 200, 200},
        {"additive image at 50", true, BLEND_ADD, 50, 0, 100, 150},
        {"opaque image", true, BLEND_NONE, 30, 0, 100, 255},
    };
    int white = sdl->loadImage(writePng(dir, "white.png", 8, 8, 8, 0xFFFFFFFF, 0));
    ASSERT_GE(white, 0);
    for (const Case& c : cases) {
        sdl->clearScreen();
        sdl->setBlendMode(BLEND_NONE, 255);
        sdl->drawBox(0, 0, 8, 8, rgb(c.base, c.base, c.base), true);
        sdl->setBlendMode(c.mode, c.strength);
        if (c.image)
            sdl->drawImage(0, 0, white, true);
        else
            sdl->drawBox(0, 0, 8, 8, c.colour, true);
        unsigned got = sdl->readPixel(4, 4);
        for (int channel : {red(got), green(got), blue(got)}) EXPECT_NEAR(channel, c.expected, 1) << c.what;
        // x2 and y2 are exclusive: the pixel just outside stays black.
        EXPECT_EQ(sdl->readPixel(8, 4), 0u) << c.what;
    }
}

TEST_F(SdlPlatformTest, TransparentPixelsOfAnImageStayUnpainted) {
    int half = sdl->loadImage(writePng(dir, "half.png", 8, 8, 4, 0xFFFF0000, 0x00000000));
    ASSERT_GE(half, 0);
    sdl->clearScreen();
    sdl->drawBox(0, 0, 8, 8, rgb(0, 0, 255), true);
    sdl->drawImage(0, 0, half, true);
    EXPECT_EQ(sdl->readPixel(1, 1), rgb(255, 0, 0));
    EXPECT_EQ(sdl->readPixel(6, 1), rgb(0, 0, 255));
}

// Additive drawing shows a pixel drawn twice as twice as bright: every covered
// pixel must hold exactly one step.
TEST_F(SdlPlatformTest, EllipsesPaintEachPixelOnce) {
    struct Case {
        int rx, ry;
    };
    const Case cases[] = {{10, 6}, {6, 10}, {1, 1}, {0, 5}, {7, 0}, {0, 0}, {30, 30}};
    const int cx = 40, cy = 40, step = 40;
    for (const Case& c : cases) {
        for (bool filled : {false, true}) {
            sdl->clearScreen();
            sdl->setBlendMode(BLEND_ADD, step);
            sdl->drawEllipse(cx, cy, c.rx, c.ry, rgb(255, 255, 255), filled);
            sdl->setBlendMode(BLEND_NONE, 255);
            int lit = 0;
            for (int y = cy - c.ry - 1; y <= cy + c.ry + 1; ++y)
                for (int x = cx - c.rx - 1; x <= cx + c.rx + 1; ++x) {
                    int v = red(sdl->readPixel(x, y));
                    ASSERT_TRUE(v == 0 || v == step) << "rx " << c.rx << " ry " << c.ry << " filled " << filled
                                                     << " at " << x << "," << y << ": " << v;
                    lit += v == step;
                }
            for (auto [x, y] : {std::pair{cx - c.rx, cy}, {cx + c.rx, cy}, {cx, cy - c.ry}, {cx, cy + c.ry}})
                EXPECT_EQ(red(sdl->readPixel(x, y)), step)
                    << "rx " << c.rx << " ry " << c.ry << " extreme " << x << "," << y;
            if (filled) {
                EXPECT_EQ(red(sdl->readPixel(cx, cy)), step);
            } else if (c.rx > 1 && c.ry > 1) {
                EXPECT_EQ(red(sdl->readPixel(cx, cy)), 0);
            }
            EXPECT_GT(lit, 0);
        }
    }
}

TEST_F(SdlPlatformTest, ImagesAreCachedByPathFailuresToo) {
    std::string path = writePng(dir, "a.png", 12, 5, 12, 0xFF00FF00, 0);
    int first = sdl->loadImage(path);
    ASSERT_GE(first, 0);
    // The second load must not touch the disk: the file is gone by then.
    std::filesystem::remove(path);
    EXPECT_EQ(sdl->loadImage(path), first);
    int w = 0, h = 0;
    ASSERT_TRUE(sdl->imageSize(first, w, h));
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 5);

    std::string missing = dir + "/missing.png";
    EXPECT_EQ(sdl->loadImage(missing), -1);
    // A file that appears later is still a cached failure, as images are loaded once.
    writePng(dir, "missing.png", 4, 4, 4, 0xFFFFFFFF, 0);
    EXPECT_EQ(sdl->loadImage(missing), -1);
    EXPECT_FALSE(sdl->imageSize(-1, w, h));
}

// Images are decoded behind the game; a draw of one not decoded yet waits for it.
// Drawn at once after a frame lets the decoders run, some are done, some under way
// and some not started: each must show its own colour, cells of strips made meanwhile too.
TEST_F(SdlPlatformTest, ImagesDecodedBehindAreWaitedForBeforeDrawing) {
    constexpr int N = 24;
    std::vector<int> whole(N), cells(2 * N);
    for (int i = 0; i < N; ++i) {
        const Uint32 left = 0xFF000000u | static_cast<Uint32>(i * 10) << 16 | 0x40u;
        const std::string path = writePng(dir, "colour" + std::to_string(i) + ".png", 64, 32, 32, left,
                                          0xFF00FF00u | static_cast<Uint32>(i));
        whole[i] = sdl->loadImage(path);
        ASSERT_GE(whole[i], 0);
        ASSERT_EQ(sdl->loadImageStrip(path, 2, 2, 1, 32, 32, &cells[2 * i]), 0);
    }
    // A PNG header with nothing behind it: a handle from the header, and nothing drawn.
    writeFileBytes(dir + "/broken.png", readFileBytes(dir + "/colour0.png").substr(0, 40));
    const int broken = sdl->loadImage(dir + "/broken.png");
    sdl->present();
    sdl->clearScreen();
    for (int i = 0; i < N; ++i) {
        sdl->drawImage(0, 40 * i % 760, whole[i], false);
        sdl->drawImage(100, 40 * i % 760, cells[2 * i + 1], true);
        EXPECT_EQ(sdl->readPixel(5, 40 * i % 760 + 5), rgb(i * 10, 0, 0x40)) << "image " << i;
        EXPECT_EQ(sdl->readPixel(40, 40 * i % 760 + 5), rgb(0, 255, i)) << "image " << i;
        EXPECT_EQ(sdl->readPixel(105, 40 * i % 760 + 5), rgb(0, 255, i)) << "cell of image " << i;
    }
    sdl->clearScreen();
    sdl->drawImage(0, 0, broken, false);
    EXPECT_EQ(sdl->readPixel(5, 5), 0u);
    // Named once, so the game can count it as missing.
    EXPECT_EQ(sdl->takeUndecodedImages(), std::vector<std::string>{dir + "/broken.png"});
    EXPECT_TRUE(sdl->takeUndecodedImages().empty());
}

// Images within the bound each but too many together: past the budget of all
// images, one is refused and named as one that does not decode.
TEST_F(SdlPlatformTest, ImagesPastTheBudgetOfAllImagesAreRefusedAndNamed) {
    PixelBudget& budget = PixelBudget::images();
    const std::int64_t spare = budget.remaining();
    const std::int64_t image = 64 * 32;
    ASSERT_TRUE(budget.take(spare - 2 * image)) << "as if the rest of the art took all but two images' room";
    std::vector<int> handles;
    for (int i = 0; i < 3; ++i)
        handles.push_back(
            sdl->loadImage(writePng(dir, "big" + std::to_string(i) + ".png", 64, 32, 32, 0xFFFF0000u, 0xFF00FF00u)));
    testing::internal::CaptureStderr();
    sdl->present();
    for (int handle : handles) sdl->drawImage(0, 0, handle, false);  // each waited for
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sdl->takeUndecodedImages().size(), 1u);
    EXPECT_NE(said.find("all the game's images may take"), std::string::npos) << said;
    budget.release(spare - budget.remaining());
    EXPECT_EQ(budget.remaining(), spare);
}

TEST_F(SdlPlatformTest, StripCellsAreRegionsOfOneImage) {
    std::string path = writePng(dir, "strip.png", 16, 8, 8, 0xFFFF0000, 0xFF0000FF);
    int cells[2] = {7, 7};
    ASSERT_EQ(sdl->loadImageStrip(path, 2, 2, 1, 8, 8, cells), 0);
    int w = 0, h = 0;
    ASSERT_TRUE(sdl->imageSize(cells[1], w, h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    sdl->clearScreen();
    sdl->drawImage(0, 0, cells[1], true);
    sdl->drawImageRotated(20, 20, 2.0, 0.0, cells[0], true);
    EXPECT_EQ(sdl->readPixel(7, 7), rgb(0, 0, 255));
    EXPECT_EQ(sdl->readPixel(8, 7), 0u);  // the red neighbour cell does not show
    EXPECT_EQ(sdl->readPixel(12, 12), rgb(255, 0, 0));
    EXPECT_EQ(sdl->readPixel(27, 27), rgb(255, 0, 0));
    EXPECT_EQ(sdl->readPixel(28, 20), 0u);

    int tooMany[3] = {7, 7, 7};
    EXPECT_EQ(sdl->loadImageStrip(path, 3, 3, 1, 8, 8, tooMany), -1);
    for (int h3 : tooMany) EXPECT_EQ(h3, -1);
}

TEST_F(SdlPlatformTest, FontMemoryThatIsNoFontIsRefused) {
    static const unsigned char garbage[64] = {0x00, 0x01, 0x00, 0x00, 0x00, 0x0C, 0xDE, 0xAD};
    struct Case {
        const char* what;
        const void* data;
        std::size_t size;
    };
    const Case cases[] = {
        {"null", nullptr, 0},
        {"empty", garbage, 0},
        {"truncated TrueType header", garbage, sizeof garbage},
        {"size of a failed file size", garbage, static_cast<std::size_t>(-1)},
    };
    for (const Case& c : cases) EXPECT_FALSE(sdl->registerFontMemory(c.data, c.size)) << c.what;
    EXPECT_FALSE(sdl->registerFontFile(dir + "/absent.ttf"));
    // Nothing but a regular file is opened: a FIFO would never answer.
    ASSERT_EQ(::mkfifo((dir + "/fifo.ttf").c_str(), 0644), 0);
    EXPECT_FALSE(sdl->registerFontFile(dir + "/fifo.ttf"));
    std::filesystem::create_directory(dir + "/folder.ttf");
    EXPECT_FALSE(sdl->registerFontFile(dir + "/folder.ttf"));
}

// A font file is read as fonts need it, not ahead: its face is known and draws, and
// the file must stay readable for that (the tests run in the run folder, which
// holds the game's font).
TEST_F(SdlPlatformTest, AFontFileRegisteredByPathDrawsItsFace) {
    if (!std::filesystem::exists("r/azuki.ttf")) GTEST_SKIP() << "no r/azuki.ttf in the run folder";
    ASSERT_TRUE(sdl->registerFontFile("r/azuki.ttf"));
    const int font = sdl->createFont("MotoyaLMaru", 24, 100);
    ASSERT_GE(font, 0);
    const long before = sdl->textRenders();
    sdl->clearScreen();
    sdl->drawString(10, 10, rgb(255, 255, 255), font, "あずき");
    EXPECT_EQ(sdl->textRenders(), before + 1);
    int lit = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 90; ++x) lit += sdl->readPixel(x, y) != 0;
    EXPECT_GT(lit, 50);
}

TEST_F(SdlPlatformTest, TextIsRenderedOncePerFontColourAndText) {
    int font = sdl->createFont("", 16, 100);
    if (font < 0) GTEST_SKIP() << "no usable system font";
    const long before = sdl->textRenders();
    sdl->drawString(0, 0, rgb(255, 255, 255), font, "");
    EXPECT_EQ(sdl->textRenders(), before);

    const int others = static_cast<int>(SdlPlatform::TEXT_CACHE_LIMIT) + 50;
    for (int i = 0; i < others; ++i) {
        sdl->drawString(0, 0, rgb(255, 255, 255), font, "kept");
        sdl->drawString(0, 0, rgb(255, 255, 255), font, "line " + std::to_string(i));
    }
    EXPECT_EQ(sdl->textRenders(), before + 1 + others);
    EXPECT_LE(sdl->cachedTexts(), SdlPlatform::TEXT_CACHE_LIMIT);

    // Another colour is another texture; the oldest line was dropped and comes back.
    sdl->drawString(0, 0, rgb(255, 0, 0), font, "kept");
    sdl->drawString(0, 0, rgb(255, 255, 255), font, "line 0");
    EXPECT_EQ(sdl->textRenders(), before + 3 + others);
}

TEST_F(SdlPlatformTest, ScreenshotIsTheFrameDrawn) {
    sdl->clearScreen();
    sdl->drawBox(10, 20, 30, 40, rgb(12, 34, 56), true);
    std::string path = dir + "/shot.png";
    ASSERT_TRUE(sdl->saveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, SdlPlatform::WIDTH);
    EXPECT_EQ(shot->h, SdlPlatform::HEIGHT);
    Uint8 r, g, b;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_GetRGB(static_cast<Uint32*>(argb->pixels)[25 * argb->pitch / 4 + 15], argb->format, &r, &g, &b);
    EXPECT_EQ(rgb(r, g, b), rgb(12, 34, 56));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
}

// The offscreen frame darkens boxes itself; SDL's blended fill is the measure.
TEST_F(SdlPlatformTest, DarkeningBoxesMatchSdlsBlendedFill) {
    expectFilledBoxesMatch(BLEND_DARKEN, SDL_BLENDMODE_BLEND, {5, 60, 128, 255}, {rgb(0, 0, 0), rgb(200, 100, 30)}, 1);
}

// Unrotated images take a plain copy; SDL's rotating copy at angle 0 is the measure.
TEST_F(SdlPlatformTest, UnrotatedImagesMatchSdlsRotatingCopy) {
    const std::string groundPath = writePatternPng(dir, "ground.png", ReferenceFrame::SIZE, ReferenceFrame::SIZE, true);
    const std::string spritePath = writePatternPng(dir, "sprite.png", 31, 24, false);
    const int ground = sdl->loadImage(groundPath), sprite = sdl->loadImage(spritePath);
    ASSERT_GE(ground, 0);
    ASSERT_GE(sprite, 0);
    ReferenceFrame ref;
    SDL_Texture* refGround = ref.load(groundPath);
    SDL_Texture* refSprite = ref.load(spritePath);
    struct Mode {
        int mode, strength;
        bool transparent;
        SDL_BlendMode sdlMode;
    };
    const Mode modes[] = {{BLEND_NONE, 0, true, SDL_BLENDMODE_BLEND},
                          {BLEND_NONE, 0, false, SDL_BLENDMODE_NONE},
                          {BLEND_ADD, 127, true, SDL_BLENDMODE_ADD},
                          {BLEND_DARKEN, 90, true, SDL_BLENDMODE_BLEND}};
    for (const Mode& m : modes)
        for (double scale : {1.0, 0.75, 0.77, 0.913, 0.997, 1.5})
            for (int cx : {3, 60}) {
                const int cy = cx + 1;
                sdl->clearScreen();
                sdl->setBlendMode(BLEND_NONE, 0);
                sdl->drawImage(0, 0, ground, false);
                sdl->setBlendMode(m.mode, m.strength);
                sdl->drawImageRotated(cx, cy, scale, 0.0, sprite, m.transparent);
                sdl->setBlendMode(BLEND_NONE, 0);

                SDL_SetTextureBlendMode(refGround, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(ref.renderer, refGround, nullptr, nullptr);
                SDL_SetTextureBlendMode(refSprite, m.sdlMode);
                SDL_SetTextureAlphaMod(refSprite, m.mode == BLEND_NONE ? 255 : m.strength);
                const float w = static_cast<float>(31 * scale), h = static_cast<float>(24 * scale);
                SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
                SDL_RenderCopyExF(ref.renderer, refSprite, nullptr, &dst, 0.0, nullptr, SDL_FLIP_NONE);
                expectSameCorner(*sdl, ref,
                                 "mode " + std::to_string(m.mode) + " transparent " + std::to_string(m.transparent) +
                                     " scale " + std::to_string(scale) + " at " + std::to_string(cx),
                                 0);
            }
}

// The offscreen frame adds boxes itself; SDL's additive fill is the measure, exactly.
TEST_F(SdlPlatformTest, AddingBoxesMatchSdlsAddFill) {
    expectFilledBoxesMatch(BLEND_ADD, SDL_BLENDMODE_ADD, {1, 100, 200, 255}, {rgb(255, 255, 255), rgb(200, 100, 30)},
                           0);
}

// The offscreen frame blends unscaled images itself; SDL's texture blends are the
// measure, exactly: a translucent image, and an opaque one with a transparent part.
TEST_F(SdlPlatformTest, BlendedImagesMatchSdlsTextureBlends) {
    const std::string groundPath = writePatternPng(dir, "ground.png", ReferenceFrame::SIZE, ReferenceFrame::SIZE, true);
    const std::string glowPath = writePatternPng(dir, "glow.png", 32, 24, false);
    const std::string cardPath = writePng(dir, "card.png", 32, 24, 9, 0x00000000u, 0xFFC86432u);
    const int ground = sdl->loadImage(groundPath);
    ASSERT_GE(ground, 0);
    ReferenceFrame ref;
    SDL_Texture* refGround = ref.load(groundPath);
    struct Mode {
        int mode, strength;
        bool transparent;
        SDL_BlendMode sdlMode;
    };
    const Mode modes[] = {
        {BLEND_NONE, 0, true, SDL_BLENDMODE_BLEND},    {BLEND_ADD, 1, true, SDL_BLENDMODE_ADD},
        {BLEND_ADD, 100, false, SDL_BLENDMODE_ADD},    {BLEND_ADD, 255, true, SDL_BLENDMODE_ADD},
        {BLEND_DARKEN, 60, true, SDL_BLENDMODE_BLEND}, {BLEND_DARKEN, 255, true, SDL_BLENDMODE_BLEND}};
    for (const std::string& path : {glowPath, cardPath}) {
        const int whole = sdl->loadImage(path);
        int cells[4];
        ASSERT_EQ(sdl->loadImageStrip(path, 4, 2, 2, 16, 12, cells), 0);
        SDL_Texture* refImage = ref.load(path);
        for (const Mode& m : modes)
            for (int at : {-5, 60}) {
                sdl->clearScreen();
                sdl->setBlendMode(BLEND_NONE, 0);
                sdl->drawImage(0, 0, ground, false);
                sdl->setBlendMode(m.mode, m.strength);
                sdl->drawImage(at, at + 2, whole, m.transparent);
                // Part of cell 1 (16, 0), asked from 3 left of the cell: clipped to it.
                sdl->drawImagePart(at + 50, at - 10, -3, 2, 30, 20, cells[1], m.transparent);
                sdl->setBlendMode(BLEND_NONE, 0);

                SDL_SetTextureBlendMode(refGround, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(ref.renderer, refGround, nullptr, nullptr);
                SDL_SetTextureBlendMode(refImage, m.sdlMode);
                SDL_SetTextureAlphaMod(refImage, m.mode == BLEND_NONE ? 255 : m.strength);
                SDL_Rect dst{at, at + 2, 32, 24};
                SDL_RenderCopy(ref.renderer, refImage, nullptr, &dst);
                SDL_Rect partSrc{16, 2, 16, 10}, partDst{at + 53, at - 10, 16, 10};
                SDL_RenderCopy(ref.renderer, refImage, &partSrc, &partDst);
                expectSameCorner(*sdl, ref,
                                 path + " mode " + std::to_string(m.mode) + " strength " + std::to_string(m.strength) +
                                     " at " + std::to_string(at),
                                 0);
            }
    }
}

}  // namespace

// An image asked for before start-up, or by the work started once SDL's video is up
// (the game's way), is decoded while the window is made; loaded after, it is the same
// image. One that is missing leaves nothing waiting. That work runs once, with SDL's
// video up.
TEST(SdlWindowTest, AnImagePrefetchedBeforeStartUpIsTheImageLoaded) {
    for (const bool whenVideoStarts : {false, true}) {
        SCOPED_TRACE(whenVideoStarts ? "asked for once video is up" : "asked for before start-up");
        const std::string dir = makeTempDir();
        const std::string path = writePng(dir, "first.png", 40, 20, 20, 0xFF102030u, 0xFF405060u);
        SdlPlatform::Options options;
        options.offscreen = true;
        options.pace = false;
        SdlPlatform sdl(options);
        int runs = 0;
        bool videoUp = false;
        const auto ask = [&] {
            ++runs;
            videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
            sdl.prefetchImage(path);
            sdl.prefetchImage(dir + "/missing.png");
        };
        if (whenVideoStarts)
            sdl.whenVideoStarts(ask);
        else
            ask();
        if (sdl.initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(videoUp || !whenVideoStarts);
        const int image = sdl.loadImage(path);
        ASSERT_GE(image, 0);
        EXPECT_EQ(sdl.loadImage(dir + "/missing.png"), -1);
        sdl.clearScreen();
        sdl.drawImage(0, 0, image, false);
        EXPECT_EQ(sdl.readPixel(5, 5), rgb(0x10, 0x20, 0x30));
        EXPECT_EQ(sdl.readPixel(30, 5), rgb(0x40, 0x50, 0x60));
        EXPECT_TRUE(sdl.takeUndecodedImages().empty());
    }
}

// The icon is set on the window when its file is there, before start-up or after;
// without it the window starts all the same.
TEST(SdlWindowTest, TheWindowIconIsSetWhenItsFileIsThere) {
    struct Case {
        bool fileThere;
        bool setBeforeStart;
    };
    const std::string dir = makeTempDir();
    const std::string icon = writePatternPng(dir, "icon.png", 64, 64, false);
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SdlPlatform::Options options;
        options.offscreen = true;
        options.pace = false;
        SdlPlatform sdl(options);
        const std::string path = c.fileThere ? icon : dir + "/no-icon.png";
        if (c.setBeforeStart) sdl.setWindowIcon(path);
        if (sdl.initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
        if (!c.setBeforeStart) sdl.setWindowIcon(path);
        EXPECT_EQ(sdl.hasWindowIcon(), c.fileThere) << "file there " << c.fileThere << ", before " << c.setBeforeStart;
    }
}

namespace {

// A window on the dummy video driver, drawn by SDL's software renderer.
SdlPlatform::Options softwareWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    SdlPlatform::Options options;
    options.pace = false;
    return options;
}

// The backend's window, found through SDL since the backend keeps it to itself.
SDL_Window* theWindow() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 0; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
    return window;
}

}  // namespace

// Without a GPU the window shows the frame the backend draws itself; what reaches the
// window must be that frame, partly transparent pixels of unblended images included.
TEST(SdlWindowTest, SoftwareWindowShowsTheFrameDrawn) {
    SdlPlatform sdl(softwareWindow());
    if (sdl.initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
    const std::string dir = makeTempDir();
    const int sprite = sdl.loadImage(writePatternPng(dir, "sprite.png", 64, 48, false));
    ASSERT_GE(sprite, 0);
    sdl.clearScreen();
    sdl.drawImage(5, 7, sprite, false);
    sdl.setBlendMode(BLEND_ADD, 90);
    sdl.drawImage(30, 20, sprite, true);
    sdl.setBlendMode(BLEND_DARKEN, 100);
    sdl.drawBox(0, 40, 200, 60, rgb(0, 0, 0), true);
    sdl.setBlendMode(BLEND_NONE, 0);
    std::vector<unsigned> drawn;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) drawn.push_back(sdl.readPixel(x, y));
    sdl.present();

    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, SdlPlatform::WIDTH);
    int off = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x], shown->format, &r, &g, &b);
            const unsigned got = rgb(r, g, b), want = drawn[static_cast<std::size_t>(y * 120 + x)];
            if (got != want && ++off <= 3) ADD_FAILURE() << x << "," << y << ": " << std::hex << got << " not " << want;
        }
    EXPECT_EQ(off, 0);
    EXPECT_STREQ(sdl.rendererName(), "software");
}

// A hidden or minimised window is drawn into no more: the frame keeps what it had,
// and drawing resumes once the window is back.
TEST(SdlWindowTest, HiddenWindowDrawsNothing) {
    SdlPlatform sdl(softwareWindow());
    if (sdl.initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    auto frameWith = [&](unsigned colour) {
        sdl.processMessages();
        sdl.clearScreen();
        sdl.drawBox(0, 0, 50, 50, colour, true);
        sdl.present();
        return sdl.readPixel(10, 10);
    };
    EXPECT_EQ(frameWith(rgb(200, 0, 0)), rgb(200, 0, 0));
    SDL_HideWindow(window);
    EXPECT_EQ(frameWith(rgb(0, 200, 0)), rgb(200, 0, 0));
    SDL_ShowWindow(window);
    EXPECT_EQ(frameWith(rgb(0, 0, 200)), rgb(0, 0, 200));
    // The dummy driver cannot minimise: the window manager's word arrives as an event.
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(frameWith(rgb(0, 200, 0)), rgb(0, 0, 200));
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(frameWith(rgb(200, 200, 0)), rgb(200, 200, 0));
}
