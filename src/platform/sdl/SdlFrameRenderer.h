#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/WindowFit.h"
#include "platform/sdl/SdlTextureRenderer.h"

struct SDL_PixelFormat;

// A 1024 x 768 ARGB8888 frame of ours, drawn by SDL's software renderer, whose
// heaviest draws (blended images and boxes) work on its pixels directly with SDL's
// arithmetic (see SdlFramePixels). Offscreen it is the picture screenshots and tests
// read; without a GPU, finishFrame copies it to the window's own pixels.
class SdlFrameRenderer final : public SdlTextureRenderer {
public:
    // Null when the frame or its renderer cannot be made. `window`: where the frame
    // is shown, or null offscreen.
    static std::unique_ptr<SdlFrameRenderer> create(SDL_Window* window);
    ~SdlFrameRenderer() override;

    bool addImage(SDL_Surface* loaded, SDL_Surface* argb, bool translucent, SdlImage& image) override;
    void drawImagePart(const SdlImage& image, const SDL_Rect& part, int x, int y, bool transparent) override;
    void drawImageScaled(const SdlImage& image, const SDL_FRect& to, double angle, bool transparent) override;
    void drawBox(const SDL_Rect& box, unsigned colour, bool filled) override;

    void finishFrame() override;
    void show() override;
    void toGame(int& x, int& y) const override;

protected:
    SDL_Texture* textureOf(const SdlImage& image) override;

private:
    // A translucent file whose texture waits until SDL must draw it.
    struct LazyFile {
        std::uint32_t format = 0;  // the pixel format the file decoded to
        int w = 0, h = 0;
    };

    // The frame's pixels as a surface of the window's 32-bit format (the same bytes),
    // for SDL's smooth stretch, which needs one format on both sides. Null if none.
    SDL_Surface* frameAs(const SDL_PixelFormat* format);
    SdlFrameRenderer(SDL_Surface* frame, SDL_Renderer* renderer, SDL_Window* window);
    PixelRows framePixels() const;
    void copyToWindow();

    SDL_Surface* frame;
    SDL_Window* window;
    SDL_Surface* frameView = nullptr;
    // The window's surface as last copied to: its size in pixels and the picture's place.
    SDL_Surface* shownLast = nullptr;
    int shownW = 0, shownH = 0;
    PictureFit fit;
    std::vector<std::vector<std::uint32_t>> imagePixels;  // translucent images: SdlImage::pixels points into these
    std::vector<std::unique_ptr<PixelRuns>> imageRuns;    // SdlImage::runs points to these
    std::vector<LazyFile> lazyFiles;                      // by file number, where the texture waits
};
