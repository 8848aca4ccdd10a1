#include "platform/sdl/SdlTextureRenderer.h"

#include "platform/WindowFit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Platform.h"
#include "platform/sdl/SdlColour.h"

SdlTextureRenderer::SdlTextureRenderer(SDL_Renderer* r, bool presentsWindow) : renderer(r), presents(presentsWindow) {}

SdlTextureRenderer::~SdlTextureRenderer() { release(); }

void SdlTextureRenderer::release() {
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    textures.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

bool SdlTextureRenderer::addImage(SDL_Surface* loaded, SDL_Surface* argb, bool translucent, SdlImage& image) {
    // PNGs load as ABGR8888 and the frame is ARGB8888. In the frame's format SDL's
    // software blits run about twice as fast, but its fast blend rounds partly
    // transparent pixels differently (by up to 2), so only images without any move.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, translucent ? loaded : argb);
    if (!texture) return false;
    image.file = addFile(texture);
    return true;
}

int SdlTextureRenderer::addFile(SDL_Texture* texture) {
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    textures.push_back(texture);
    return static_cast<int>(textures.size()) - 1;
}

SDL_Texture* SdlTextureRenderer::textureOf(const SdlImage& img) { return textures[static_cast<std::size_t>(img.file)]; }

void SdlTextureRenderer::applyImageBlend(SDL_Texture* texture, bool transparent) {
    switch (blendMode) {
    case BLEND_NONE:
        SDL_SetTextureBlendMode(texture, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture, 255);
        break;
    case BLEND_ADD:
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(blendStrength));
        break;
    default:
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(blendStrength));
        break;
    }
}

void SdlTextureRenderer::applyDrawBlend(unsigned colour) {
    Uint8 alpha = 255;
    switch (blendMode) {
    case BLEND_NONE:
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        break;
    case BLEND_ADD:
        // dst += colour * p/255: a white box at p adds p/255 of white.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
        alpha = static_cast<Uint8>(blendStrength);
        break;
    default:
        // dst = colour * p/255 + dst * (1 - p/255): a black box at p leaves (1 - p/255).
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        alpha = static_cast<Uint8>(blendStrength);
        break;
    }
    SDL_Color c = colourOf(colour, alpha);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

void SdlTextureRenderer::setBlendMode(int mode, int strength) {
    blendMode = mode;
    blendStrength = std::clamp(strength, 0, 255);
}

void SdlTextureRenderer::clear() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void SdlTextureRenderer::drawImagePart(const SdlImage& img, const SDL_Rect& part, int x, int y, bool transparent) {
    SDL_Texture* texture = textureOf(img);
    if (!texture) return;
    SDL_Rect src{img.x + part.x, img.y + part.y, part.w, part.h};
    SDL_Rect dst{x, y, part.w, part.h};
    applyImageBlend(texture, transparent && !img.opaque);
    SDL_RenderCopy(renderer, texture, &src, &dst);
}

void SdlTextureRenderer::drawImageScaled(const SdlImage& img, const SDL_FRect& to, double angle, bool transparent) {
    SDL_Texture* texture = textureOf(img);
    if (!texture) return;
    SDL_Rect src{img.x, img.y, img.w, img.h};
    applyImageBlend(texture, transparent && !img.opaque);
    // Unrotated, a plain copy to the same rectangle gives the same pixels; the software
    // renderer would otherwise build and rotate a scratch copy of the image every draw.
    if (angle == 0.0) {
        SDL_RenderCopyF(renderer, texture, &src, &to);
        return;
    }
    // Radians clockwise on screen (y grows downward), as SDL's degrees are.
    SDL_RenderCopyExF(renderer, texture, &src, &to, angle * 180.0 / std::numbers::pi, nullptr, SDL_FLIP_NONE);
}

void SdlTextureRenderer::drawBox(const SDL_Rect& box, unsigned colour, bool filled) {
    applyDrawBlend(colour);
    if (filled)
        SDL_RenderFillRect(renderer, &box);
    else
        SDL_RenderDrawRect(renderer, &box);
}

void SdlTextureRenderer::drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) {
    applyDrawBlend(colour);
    if (filled) {
        // One span per row, so no pixel is blended twice.
        std::vector<SDL_Rect> spans;
        spans.reserve(static_cast<std::size_t>(2 * ry + 1));
        for (int dy = -ry; dy <= ry; ++dy) {
            double t = ry == 0 ? 0.0 : static_cast<double>(dy) / ry;
            int half = static_cast<int>(rx * std::sqrt(std::max(0.0, 1.0 - t * t)) + 0.5);
            spans.push_back(SDL_Rect{cx - half, cy + dy, 2 * half + 1, 1});
        }
        SDL_RenderFillRects(renderer, spans.data(), static_cast<int>(spans.size()));
        return;
    }
    std::vector<SDL_Point> points;
    auto plot4 = [&](int x, int y) {
        points.push_back({cx + x, cy + y});
        points.push_back({cx - x, cy + y});
        points.push_back({cx + x, cy - y});
        points.push_back({cx - x, cy - y});
    };
    if (rx == 0 || ry == 0) {
        for (int x = 0; x <= rx; ++x) plot4(x, 0);
        for (int y = 0; y <= ry; ++y) plot4(0, y);
    } else {
        // Midpoint ellipse: region 1 steps x while the slope is shallow, region 2 steps y.
        const double rx2 = static_cast<double>(rx) * rx, ry2 = static_cast<double>(ry) * ry;
        int x = 0, y = ry;
        double dx = 0, dy = 2 * rx2 * y;
        double d1 = ry2 - rx2 * ry + 0.25 * rx2;
        while (dx < dy) {
            plot4(x, y);
            ++x;
            dx += 2 * ry2;
            if (d1 < 0) {
                d1 += dx + ry2;
            } else {
                --y;
                dy -= 2 * rx2;
                d1 += dx - dy + ry2;
            }
        }
        double d2 = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
        while (y >= 0) {
            plot4(x, y);
            --y;
            dy -= 2 * rx2;
            if (d2 > 0) {
                d2 += rx2 - dy;
            } else {
                ++x;
                dx += 2 * ry2;
                d2 += dx - dy + rx2;
            }
        }
    }
    // Symmetric points meet on the axes; a point drawn twice would blend twice.
    auto less = [](const SDL_Point& a, const SDL_Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    auto same = [](const SDL_Point& a, const SDL_Point& b) { return a.x == b.x && a.y == b.y; };
    std::sort(points.begin(), points.end(), less);
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    SDL_RenderDrawPoints(renderer, points.data(), static_cast<int>(points.size()));
}

void SdlTextureRenderer::drawText(SDL_Texture* text, const SDL_Rect& to) {
    applyImageBlend(text, true);
    SDL_RenderCopy(renderer, text, nullptr, &to);
}

// The batched drawing runs before the pacer's wait, so the frame is shown right on
// its deadline. Offscreen this flush is the only one: left queued, frames would pile
// up until something (a texture freed by the text cache) flushed them all at once.
void SdlTextureRenderer::finishFrame() { SDL_RenderFlush(renderer); }

// SDL's logical size keeps the picture's shape with bars and maps mouse events;
// a whole multiple is asked for where it fits nearly as well (sharp pixels).
void SdlTextureRenderer::windowResized() {
    if (!presents) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
    SDL_RenderSetIntegerScale(renderer, fitPicture(w, h).smooth ? SDL_FALSE : SDL_TRUE);
}

void SdlTextureRenderer::show() {
    if (presents) SDL_RenderPresent(renderer);
}
