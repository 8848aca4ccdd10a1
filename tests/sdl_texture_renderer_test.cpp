// SDL's own renderer (the GPU's in the game): an image every pixel of which is opaque
// is copied, never blended, whatever the game asks; blending it would give the same
// pixels at the cost of reading every one it covers (a third of the title page's CPU
// on a software GL driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextureRenderer.h"

namespace {

// Which pixels let anything through, by alpha.
TEST(PixelCoverageTest, OpaqueOnlyWhenEveryPixelIsFullyOpaque) {
    struct Case {
        std::vector<std::uint32_t> alphas;
        bool opaque, translucent;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, true, false},
        {{255, 0, 255, 255}, false, false},  // keyed: a hole, nothing half seen
        {{255, 128, 255, 255}, false, true},
        {{0, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> pixels;
        for (std::uint32_t a : c.alphas) pixels.push_back(a << 24 | 0x336699u);
        const PixelCoverage got = coverageOf(pixels.data(), 2, 2, 2);
        EXPECT_EQ(got.opaque, c.opaque) << c.alphas[1];
        EXPECT_EQ(got.translucent, c.translucent) << c.alphas[1];
    }
}

// The renderer's texture of an image, for its blend mode.
class SeenTextureRenderer : public SdlTextureRenderer {
public:
    using SdlTextureRenderer::SdlTextureRenderer;
    SDL_BlendMode blendOf(const SdlImage& image) {
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(textureOf(image), &mode);
        return mode;
    }
};

TEST(SdlTextureRendererTest, OpaqueImagesAreCopiedAndOthersBlended) {
    ASSERT_EQ(SDL_Init(0), 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = std::make_unique<SeenTextureRenderer>(SDL_CreateSoftwareRenderer(target), false);
    struct Case {
        std::uint32_t corner;  // one pixel's colour; the rest opaque
        int mode;
        bool transparent;
        SDL_BlendMode expected;
    };
    const Case cases[] = {
        {0xFF102030u, BLEND_NONE, true, SDL_BLENDMODE_NONE},    {0xFF102030u, BLEND_NONE, false, SDL_BLENDMODE_NONE},
        {0xFF102030u, BLEND_DARKEN, true, SDL_BLENDMODE_BLEND},  // the strength still shows what is under
        {0xFF102030u, BLEND_ADD, true, SDL_BLENDMODE_ADD},      {0x00000000u, BLEND_NONE, true, SDL_BLENDMODE_BLEND},
        {0x80102030u, BLEND_NONE, true, SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases) {
        SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(argb, nullptr, 0xFF405060u);
        static_cast<std::uint32_t*>(argb->pixels)[0] = c.corner;
        const PixelCoverage coverage = coverageOf(static_cast<std::uint32_t*>(argb->pixels), argb->pitch / 4, 4, 4);
        SdlImage image{-1, 0, 0, 4, 4, {0, 0, 4, 4}};
        ASSERT_TRUE(renderer->addImage(argb, argb, coverage.translucent, image));
        image.opaque = coverage.opaque;  // as the backend marks a decoded file
        renderer->setBlendMode(c.mode, 100);
        renderer->drawImagePart(image, SDL_Rect{0, 0, 4, 4}, 0, 0, c.transparent);
        EXPECT_EQ(renderer->blendOf(image), c.expected) << std::hex << c.corner << " mode " << c.mode;
        renderer->drawImageScaled(image, SDL_FRect{0, 0, 8, 8}, 0.0, c.transparent);
        EXPECT_EQ(renderer->blendOf(image), c.expected) << std::hex << c.corner << " mode " << c.mode << " scaled";
        SDL_FreeSurface(argb);
    }
    renderer.reset();  // it draws on the target
    SDL_FreeSurface(target);
}

}  // namespace
