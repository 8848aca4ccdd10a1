#include "platform/sdl/SdlFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Platform.h"

std::unique_ptr<SdlFrameRenderer> SdlFrameRenderer::create(SDL_Window* window) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) {
        std::fprintf(stderr, "quenmire: cannot create the frame: %s\n", SDL_GetError());
        return nullptr;
    }
    // Copied to the window as it is: alpha left by unblended images must not show.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    if (!renderer) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return std::unique_ptr<SdlFrameRenderer>(new SdlFrameRenderer(frame, renderer, window));
}

SdlFrameRenderer::SdlFrameRenderer(SDL_Surface* f, SDL_Renderer* r, SDL_Window* w)
    : SdlTextureRenderer(r, false), frame(f), window(w) {}

SdlFrameRenderer::~SdlFrameRenderer() {
    release();  // the renderer draws on the frame: it goes first
    SDL_FreeSurface(frame);
}

PixelRows SdlFrameRenderer::framePixels() const {
    return PixelRows{static_cast<std::uint32_t*>(frame->pixels), frame->w, frame->h, frame->pitch / 4};
}

bool SdlFrameRenderer::addImage(SDL_Surface* loaded, SDL_Surface* argb, bool translucent, SdlImage& image) {
    if (!SdlTextureRenderer::addImage(loaded, argb, translucent, image)) return false;
    // Kept so the frame can blend the image itself (see drawImagePart).
    auto& kept = imagePixels.emplace_back(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y)
        std::copy_n(static_cast<const std::uint32_t*>(argb->pixels) + y * argb->pitch / 4, argb->w,
                    kept.begin() + static_cast<long>(y) * argb->w);
    image.pixels = kept.data();
    image.pitch = argb->w;
    imageRuns.push_back(std::make_unique<PixelRuns>(pixelRunsOf(ConstPixelRows{kept.data(), argb->w, argb->h, argb->w})));
    image.runs = imageRuns.back().get();
    return true;
}

// An unscaled blended image on the frame's pixels, with SDL's arithmetic for the
// texture blend the renderer would set. An opaque copy stays with SDL.
void SdlFrameRenderer::drawImagePart(const SdlImage& img, const SDL_Rect& part, int x, int y, bool transparent) {
    if (!img.pixels || (blendMode == BLEND_NONE && !transparent)) {
        SdlTextureRenderer::drawImagePart(img, part, x, y, transparent);
        return;
    }
    SDL_RenderFlush(renderer);  // what is queued lies underneath
    const ConstPixelRows cell{img.pixels + static_cast<long>(img.y) * img.pitch + img.x, img.w, img.h, img.pitch};
    const BlitBox box{part.x, part.y, part.w, part.h, x, y};
    if (blendMode == BLEND_ADD)
        addImagePixels(framePixels(), cell, box, blendStrength);
    else
        blendImagePixels(framePixels(), cell, box, blendMode == BLEND_NONE ? 255 : blendStrength, img.runs);
}

// An unrotated blended image stretched to `to`, on the frame's pixels (an ice shard
// costs SDL about 20 us, nearly all of it overhead). SDL cuts the rectangle to whole
// pixels, and scales through a scratch surface when it reaches off the screen: those
// stay with SDL, as do rotated images.
void SdlFrameRenderer::drawImageScaled(const SdlImage& img, const SDL_FRect& to, double angle, bool transparent) {
    const bool ours = angle == 0.0 && img.pixels && (blendMode != BLEND_NONE || transparent);
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y);
    const int w = static_cast<int>(to.w), h = static_cast<int>(to.h);
    if (ours && w == img.w && h == img.h) {
        drawImagePart(img, SDL_Rect{0, 0, w, h}, x, y, transparent);
        return;
    }
    if (!ours || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > frame->w || y + h > frame->h) {
        SdlTextureRenderer::drawImageScaled(img, to, angle, transparent);
        return;
    }
    SDL_RenderFlush(renderer);  // what is queued lies underneath
    const ConstPixelRows cell{img.pixels + static_cast<long>(img.y) * img.pitch + img.x, img.w, img.h, img.pitch};
    const ScaledBox box{0, 0, img.w, img.h, x, y, w, h};
    if (blendMode == BLEND_ADD)
        addScaledImagePixels(framePixels(), cell, box, blendStrength);
    else
        blendScaledImagePixels(framePixels(), cell, box, blendMode == BLEND_NONE ? 255 : blendStrength);
}

void SdlFrameRenderer::drawBox(const SDL_Rect& r, unsigned colour, bool filled) {
    if (!filled || (blendMode != BLEND_DARKEN && blendMode != BLEND_ADD)) {
        SdlTextureRenderer::drawBox(r, colour, filled);
        return;
    }
    // SDL fills a pixel at a time (1.5-1.8 ms for the whole screen).
    SDL_RenderFlush(renderer);  // what is queued lies underneath
    if (blendMode == BLEND_ADD)
        addBoxPixels(framePixels(), r.x, r.y, r.w, r.h, colour, blendStrength);
    else
        darkenBoxPixels(framePixels(), r.x, r.y, r.w, r.h, colour, blendStrength);
}

void SdlFrameRenderer::finishFrame() {
    SDL_RenderFlush(renderer);
    if (window) copyToWindow();
}

void SdlFrameRenderer::show() {
    if (window) SDL_UpdateWindowSurface(window);
}

// Copies the frame to the window's pixels, stretched if the window is not 1024 x 768;
// show() puts them on screen.
void SdlFrameRenderer::copyToWindow() {
    // Fetched every time: a resize invalidates the previous surface.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return;
    if (shown->w == WIDTH && shown->h == HEIGHT && shown->format->format == SDL_PIXELFORMAT_RGB888) {
        // Same layout, and the window ignores the top byte: rows copy as they are.
        if (SDL_LockSurface(shown) == 0) {
            for (int y = 0; y < HEIGHT; ++y)
                std::memcpy(static_cast<char*>(shown->pixels) + static_cast<long>(y) * shown->pitch,
                            static_cast<const char*>(frame->pixels) + static_cast<long>(y) * frame->pitch,
                            static_cast<std::size_t>(WIDTH) * 4);
            SDL_UnlockSurface(shown);
        }
    } else if (shown->w == WIDTH && shown->h == HEIGHT) {
        SDL_BlitSurface(frame, nullptr, shown, nullptr);
    } else {
        SDL_BlitScaled(frame, nullptr, shown, nullptr);
    }
}

// Mouse positions in game pixels when the window shows the frame stretched.
void SdlFrameRenderer::toGame(int& x, int& y) const {
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && w != WIDTH) x = static_cast<int>(static_cast<long>(x) * WIDTH / w);
    if (h > 0 && h != HEIGHT) y = static_cast<int>(static_cast<long>(y) * HEIGHT / h);
}
