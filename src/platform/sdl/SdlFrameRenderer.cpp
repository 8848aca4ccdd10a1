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
    if (frameView) SDL_FreeSurface(frameView);
    SDL_FreeSurface(frame);
}

PixelRows SdlFrameRenderer::framePixels() const {
    return PixelRows{static_cast<std::uint32_t*>(frame->pixels), frame->w, frame->h, frame->pitch / 4};
}

bool SdlFrameRenderer::addImage(SDL_Surface* loaded, SDL_Surface* argb, bool translucent, SdlImage& image) {
    const int w = argb->w, h = argb->h;
    auto copyRows = [&](std::uint32_t* to, int pitch) {
        for (int y = 0; y < h; ++y)
            std::copy_n(static_cast<const std::uint32_t*>(argb->pixels) + static_cast<long>(y) * argb->pitch / 4, w,
                        to + static_cast<long>(y) * pitch);
    };
    if (!translucent) {
        // One copy: the software renderer's texture is ARGB8888 pixels in memory, which
        // the frame blends from as they are (a locked streaming texture hands them out
        // and they stay put for its life).
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            copyRows(static_cast<std::uint32_t*>(pixels), pitch / 4);
            SDL_UnlockTexture(texture);
            image.file = addFile(texture);
            image.pixels = static_cast<const std::uint32_t*>(pixels);
            image.pitch = pitch / 4;
            imageRuns.push_back(
                std::make_unique<PixelRuns>(pixelRunsOf(ConstPixelRows{image.pixels, w, h, image.pitch})));
            image.runs = imageRuns.back().get();
            return true;
        }
        if (texture) SDL_DestroyTexture(texture);
    }
    // A translucent image's texture would keep the file's channel order, for SDL's
    // rounding (see SdlTextureRenderer::addImage); most are only ever blended by the
    // frame, so the texture is made from the frame's copy when SDL first needs it.
    if (!translucent || loaded->format->BytesPerPixel != 4)
        return SdlTextureRenderer::addImage(loaded, argb, translucent, image);
    image.file = addFile(nullptr);
    lazyFiles.resize(textures.size());
    lazyFiles.back() = LazyFile{loaded->format->format, w, h};
    auto& kept = imagePixels.emplace_back(static_cast<std::size_t>(w) * h);
    copyRows(kept.data(), w);
    image.pixels = kept.data();
    image.pitch = w;
    imageRuns.push_back(std::make_unique<PixelRuns>(pixelRunsOf(ConstPixelRows{kept.data(), w, h, w})));
    image.runs = imageRuns.back().get();
    return true;
}

SDL_Texture* SdlFrameRenderer::textureOf(const SdlImage& img) {
    SDL_Texture*& texture = textures[static_cast<std::size_t>(img.file)];
    if (texture || !img.pixels) return texture;
    // The file's own pixels again: ARGB8888 back in the order the file was decoded to.
    const LazyFile& file = lazyFiles[static_cast<std::size_t>(img.file)];
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels), file.w, file.h, 32,
                                                            img.pitch * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* asLoaded = whole ? SDL_ConvertSurfaceFormat(whole, file.format, 0) : nullptr;
    if (asLoaded) {
        texture = SDL_CreateTextureFromSurface(renderer, asLoaded);
        if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    if (asLoaded) SDL_FreeSurface(asLoaded);
    if (whole) SDL_FreeSurface(whole);
    return texture;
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

SDL_Surface* SdlFrameRenderer::frameAs(const SDL_PixelFormat* format) {
    const bool sameBytes = format->format == SDL_PIXELFORMAT_RGB888 || format->format == SDL_PIXELFORMAT_ARGB8888;
    if (!sameBytes) return nullptr;
    if (frameView && frameView->format->format == format->format) return frameView;
    if (frameView) SDL_FreeSurface(frameView);
    frameView = SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, WIDTH, HEIGHT, 32, frame->pitch, format->format);
    return frameView;
}

// Copies the frame to the window's pixels at the picture's place (see WindowFit), with
// black bars around it; show() puts them on screen.
void SdlFrameRenderer::copyToWindow() {
    // Fetched every time: a resize invalidates the previous surface.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return;
    if (shown != shownLast || shown->w != shownW || shown->h != shownH) {
        // A new surface holds nothing yet: the bars are drawn once, the picture every frame.
        shownLast = shown;
        shownW = shown->w;
        shownH = shown->h;
        fit = fitPicture(shownW, shownH);
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
    }
    if (fit.w == WIDTH && fit.h == HEIGHT && shown->format->format == SDL_PIXELFORMAT_RGB888) {
        // Same layout, and the window ignores the top byte: rows copy as they are.
        if (SDL_LockSurface(shown) == 0) {
            for (int y = 0; y < HEIGHT; ++y)
                std::memcpy(
                    static_cast<char*>(shown->pixels) + static_cast<long>(y + fit.y) * shown->pitch + fit.x * 4L,
                    static_cast<const char*>(frame->pixels) + static_cast<long>(y) * frame->pitch,
                    static_cast<std::size_t>(WIDTH) * 4);
            SDL_UnlockSurface(shown);
        }
        return;
    }
    SDL_Rect to{fit.x, fit.y, fit.w, fit.h};
    if (fit.smooth) {
        SDL_Surface* view = frameAs(shown->format);
        if (view && SDL_SoftStretchLinear(view, nullptr, shown, &to) == 0) return;
    }
    SDL_BlitScaled(frame, nullptr, shown, &to);
}

// Mouse positions (window points) to game pixels through the picture's place in the
// window's pixels, which outnumber the points on a HiDPI screen.
void SdlFrameRenderer::toGame(int& x, int& y) const {
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0 && shownW > 0 && shownH > 0) {
        x = static_cast<int>(static_cast<long>(x) * shownW / w);
        y = static_cast<int>(static_cast<long>(y) * shownH / h);
    }
    windowToGame(fit, x, y);
}
