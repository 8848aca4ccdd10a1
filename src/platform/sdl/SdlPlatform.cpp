#include "platform/sdl/SdlPlatform.h"

#include "platform/sdl/SdlColour.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <strings.h>

namespace {
// What an ARGB8888 image holds: the box around its pixels that are not fully
// transparent, and whether any pixel is partly transparent.
struct Coverage {
    SDL_Rect seen{0, 0, 0, 0};
    bool translucent = false;
};

Coverage coverageOf(const std::uint32_t* pixels, int pitch, int w, int h) {
    Coverage c;
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels + static_cast<long>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0) continue;
            if (alpha != 255) c.translucent = true;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) c.seen = SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    return c;
}

Coverage coverageOf(const SDL_Surface* argb) {
    return coverageOf(static_cast<const std::uint32_t*>(argb->pixels), argb->pitch / 4, argb->w, argb->h);
}

}  // namespace

SdlPlatform::SdlPlatform() : SdlPlatform(Options{}) {}

SdlPlatform::SdlPlatform(Options opts) : options(opts) {}

SdlPlatform::~SdlPlatform() {
    // Textures and fonts belong to the renderer and to SDL2_ttf: free them first.
    textCache.clear();
    for (TTF_Font* f : fonts)
        if (f) TTF_CloseFont(f);
    fonts.clear();
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
    if (window) SDL_DestroyWindow(window);
    if (systemSearched) FcFini();
    if (ttfUp) TTF_Quit();
    if (imgUp) IMG_Quit();
    if (sdlUp) SDL_Quit();
}

void SdlPlatform::setWindowTitle(const std::string& t) {
    title = t;
    if (window) SDL_SetWindowTitle(window, title.c_str());
}

int SdlPlatform::initialise() {
    if (renderer) return 0;
    // Window close, SIGINT and SIGTERM must all arrive as SDL_QUIT so the loop ends normally.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    // Nearest sampling: cells of a strip must not bleed into each other when scaled.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "0", SDL_HINT_OVERRIDE);
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        // Only drivers that show a window: without a display SDL would otherwise settle on
        // its invisible "offscreen" driver and run with nothing on screen. SDL_VIDEODRIVER
        // in the environment still wins.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quenmire: cannot initialise SDL video: %s\n", SDL_GetError());
        return -1;
    }
    sdlUp = true;
    Uint32 windowFlags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                              windowFlags);
    if (!window) {
        std::fprintf(stderr, "quenmire: cannot create the window: %s\n", SDL_GetError());
        return -1;
    }
    if (options.offscreen) {
        if (!useOwnFrame()) return -1;
    } else {
        Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
        SDL_RendererInfo info;
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0) {
            // Without a GPU the window gets the offscreen drawing too (SDL's software
            // fills and blends are the costly part), and present() copies the frame over.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            // The window's own pixels, not a texture: there is no GPU to give one.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            if (useOwnFrame() && SDL_GetWindowSurface(window)) {
                framedWindow = true;
            } else {
                // Still playable through SDL's own software renderer.
                if (renderer) SDL_DestroyRenderer(renderer);
                if (frame) SDL_FreeSurface(frame);
                frame = nullptr;
                renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
            }
        }
    }
    if (!renderer) {
        std::fprintf(stderr, "quenmire: cannot create a renderer: %s\n", SDL_GetError());
        return -1;
    }
    if (!frame) {
        // Keeps 1024 x 768 drawing coordinates and maps mouse events to them on scaled displays.
        SDL_RenderSetLogicalSize(renderer, WIDTH, HEIGHT);
    }
    imgUp = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    ensureTtf();
    return 0;
}

// The software renderer draws into a surface of ours, so the heaviest fills can work
// on its pixels directly (see drawBox and blendOnFrame).
bool SdlPlatform::useOwnFrame() {
    frame = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) {
        std::fprintf(stderr, "quenmire: cannot create the frame: %s\n", SDL_GetError());
        return false;
    }
    // Copied to the window as it is: alpha left by unblended images must not show.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    renderer = SDL_CreateSoftwareRenderer(frame);
    return renderer != nullptr;
}

// Copies the frame to the window's pixels, stretched if the window is not 1024 x 768;
// present() shows them.
void SdlPlatform::showFrame() {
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

// Mouse positions in 1024 x 768 game pixels when the window shows our frame stretched.
static void toFrame(SDL_Window* window, int& x, int& y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && w != SdlPlatform::WIDTH) x = static_cast<int>(static_cast<long>(x) * SdlPlatform::WIDTH / w);
    if (h > 0 && h != SdlPlatform::HEIGHT) y = static_cast<int>(static_cast<long>(y) * SdlPlatform::HEIGHT / h);
}

int SdlPlatform::processMessages() {
    if (!sdlUp) return quit;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit = 1;
            break;
        case SDL_MOUSEMOTION:
            mouseX = e.motion.x;
            mouseY = e.motion.y;
            if (framedWindow) toFrame(window, mouseX, mouseY);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            mouseX = e.button.x;
            mouseY = e.button.y;
            if (framedWindow) toFrame(window, mouseX, mouseY);
            int bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                      : e.button.button == SDL_BUTTON_RIGHT  ? 2
                      : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                             : 0;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                buttons |= bit;
            else
                buttons &= ~bit;
            break;
        }
        default:
            break;
        }
    }
    return quit;
}

void SdlPlatform::clearScreen() {
    if (!renderer) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void SdlPlatform::present() {
    // The batched drawing, and the copy to the window, run before the wait, so the frame
    // is shown right on its deadline. Offscreen this flush is the only one: left queued,
    // frames would pile up until something (a texture freed by the text cache) flushed
    // them all at once.
    if (renderer) SDL_RenderFlush(renderer);
    if (framedWindow) showFrame();
    if (options.pace) pacer.wait();
    if (framedWindow)
        SDL_UpdateWindowSurface(window);
    else if (renderer && !options.offscreen)
        SDL_RenderPresent(renderer);
}

// ---- Images -------------------------------------------------------------

const SdlPlatform::Image* SdlPlatform::image(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(images.size())) return nullptr;
    return &images[static_cast<std::size_t>(handle)];
}

int SdlPlatform::loadImage(const std::string& path) {
    auto cached = imageByPath.find(path);
    if (cached != imageByPath.end()) return cached->second;
    // Before initialise there is no renderer to own a texture; that is not the file's fault.
    if (!renderer) return -1;
    int handle = -1;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) {
        // PNGs load as ABGR8888 and the frame is ARGB8888. In the frame's format SDL's
        // software blits run about twice as fast, but its fast blend rounds partly
        // transparent pixels differently (by up to 2), so only images without any move.
        const Coverage coverage = coverageOf(argb);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, coverage.translucent ? loaded : argb);
        if (texture) {
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            textures.push_back(texture);
            const SDL_Rect& seen = coverage.seen;
            images.push_back(Image{texture, 0, 0, argb->w, argb->h, {seen.x, seen.y, seen.w, seen.h}});
            if (frame) {
                // Kept so the offscreen frame can blend the image itself (see blendOnFrame).
                auto& kept = imagePixels.emplace_back(static_cast<std::size_t>(argb->w) * argb->h);
                for (int y = 0; y < argb->h; ++y)
                    std::copy_n(static_cast<const std::uint32_t*>(argb->pixels) + y * argb->pitch / 4, argb->w,
                                kept.begin() + static_cast<long>(y) * argb->w);
                images.back().pixels = kept.data();
                images.back().pitch = argb->w;
                imageRuns.push_back(
                    std::make_unique<PixelRuns>(pixelRunsOf(ConstPixelRows{kept.data(), argb->w, argb->h, argb->w})));
                images.back().runs = imageRuns.back().get();
            }
            handle = static_cast<int>(images.size()) - 1;
        }
        SDL_FreeSurface(argb);
    }
    if (loaded) SDL_FreeSurface(loaded);
    imageByPath[path] = handle;
    return handle;
}

bool SdlPlatform::imageSize(int handle, int& width, int& height) {
    const Image* img = image(handle);
    if (!img) return false;
    width = img->w;
    height = img->h;
    return true;
}

int SdlPlatform::loadImageStrip(const std::string& path, int count, int columns, int rows, int cellW, int cellH,
                                int* handles) {
    (void)rows;  // the rows needed follow from count and columns
    if (!handles || count <= 0) return -1;
    auto fail = [&] {
        std::fill(handles, handles + count, -1);
        return -1;
    };
    if (columns <= 0 || cellW <= 0 || cellH <= 0) return fail();
    int base = loadImage(path);
    if (base < 0) return fail();
    std::string key = path + '\n' + std::to_string(count) + ' ' + std::to_string(columns) + ' ' +
                      std::to_string(cellW) + ' ' + std::to_string(cellH);
    auto cached = stripByKey.find(key);
    if (cached == stripByKey.end()) {
        Image whole = images[static_cast<std::size_t>(base)];
        int rowsNeeded = (count + columns - 1) / columns;
        if (static_cast<long>(std::min(columns, count)) * cellW > whole.w ||
            static_cast<long>(rowsNeeded) * cellH > whole.h)
            return fail();
        int first = static_cast<int>(images.size());
        for (int i = 0; i < count; ++i) {
            Image cell{whole.texture, (i % columns) * cellW, (i / columns) * cellH, cellW, cellH,
                       {0, 0, cellW, cellH}, whole.pixels, whole.pitch, nullptr};
            if (cell.pixels) {
                // A glow cell is mostly empty: blends skip what lies outside its box.
                const SDL_Rect seen =
                    coverageOf(cell.pixels + static_cast<long>(cell.y) * cell.pitch + cell.x, cell.pitch, cellW, cellH)
                        .seen;
                cell.seen = {seen.x, seen.y, seen.w, seen.h};
            }
            images.push_back(cell);
        }
        cached = stripByKey.emplace(key, first).first;
    }
    for (int i = 0; i < count; ++i) handles[i] = cached->second + i;
    return 0;
}

// ---- Drawing ------------------------------------------------------------

void SdlPlatform::applyImageBlend(SDL_Texture* texture, bool transparent) {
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

void SdlPlatform::applyDrawBlend(unsigned colour) {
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

void SdlPlatform::setBlendMode(int mode, int strength) {
    blendMode = mode;
    blendStrength = std::clamp(strength, 0, 255);
}

void SdlPlatform::drawImage(int x, int y, int handle, bool transparent) {
    const Image* img = image(handle);
    if (!img || !renderer) return;
    SDL_Rect src{img->x, img->y, img->w, img->h};
    SDL_Rect dst{x, y, img->w, img->h};
    // Fully transparent pixels change nothing unless copied opaque: blit only the box
    // around the others (a cut-in card is 40% empty).
    if (transparent || blendMode != BLEND_NONE) {
        if (img->seen.w <= 0) return;
        src = SDL_Rect{img->x + img->seen.x, img->y + img->seen.y, img->seen.w, img->seen.h};
        dst = SDL_Rect{x + img->seen.x, y + img->seen.y, img->seen.w, img->seen.h};
        if (blendOnFrame(*img, img->seen.x, img->seen.y, img->seen.w, img->seen.h, dst.x, dst.y, transparent))
            return;
    }
    applyImageBlend(img->texture, transparent);
    SDL_RenderCopy(renderer, img->texture, &src, &dst);
}

void SdlPlatform::drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) {
    const Image* img = image(handle);
    if (!img || !renderer || !(scale > 0)) return;
    SDL_Rect src{img->x, img->y, img->w, img->h};
    float w = static_cast<float>(img->w * scale);
    float h = static_cast<float>(img->h * scale);
    SDL_FRect dst{static_cast<float>(cx) - w / 2, static_cast<float>(cy) - h / 2, w, h};
    if (angle == 0.0 && scaledOnFrame(*img, dst, transparent)) return;
    applyImageBlend(img->texture, transparent);
    // Unrotated, a plain copy to the same rectangle gives the same pixels; the software
    // renderer would otherwise build and rotate a scratch copy of the image every draw.
    if (angle == 0.0) {
        SDL_RenderCopyF(renderer, img->texture, &src, &dst);
        return;
    }
    // Radians clockwise on screen (y grows downward), as SDL's degrees are.
    SDL_RenderCopyExF(renderer, img->texture, &src, &dst, angle * 180.0 / std::numbers::pi, nullptr, SDL_FLIP_NONE);
}

void SdlPlatform::drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle,
                                bool transparent) {
    const Image* img = image(handle);
    if (!img || !renderer) return;
    // Clip to the cell so a part never reaches into a neighbouring cell.
    if (srcX < 0) {
        x -= srcX;
        width += srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        y -= srcY;
        height += srcY;
        srcY = 0;
    }
    width = std::min(width, img->w - srcX);
    height = std::min(height, img->h - srcY);
    if (width <= 0 || height <= 0) return;
    if (transparent || blendMode != BLEND_NONE) {
        // Only the part's overlap with the cell's visible box changes anything.
        const int left = std::max(srcX, img->seen.x), top = std::max(srcY, img->seen.y);
        const int right = std::min(srcX + width, img->seen.x + img->seen.w);
        const int bottom = std::min(srcY + height, img->seen.y + img->seen.h);
        if (right <= left || bottom <= top) return;
        if (blendOnFrame(*img, left, top, right - left, bottom - top, x + left - srcX, y + top - srcY, transparent))
            return;
    }
    SDL_Rect src{img->x + srcX, img->y + srcY, width, height};
    SDL_Rect dst{x, y, width, height};
    applyImageBlend(img->texture, transparent);
    SDL_RenderCopy(renderer, img->texture, &src, &dst);
}

// An unscaled blended image on the offscreen frame's pixels, with SDL's arithmetic for
// the texture blend that applyImageBlend would set (see SdlFramePixels). False when
// SDL must draw it: no frame of ours, or an opaque copy.
bool SdlPlatform::blendOnFrame(const Image& img, int srcX, int srcY, int width, int height, int x, int y,
                               bool transparent) {
    if (!frame || !img.pixels || (blendMode == BLEND_NONE && !transparent)) return false;
    SDL_RenderFlush(renderer);  // what is queued lies underneath
    const PixelRows onto{static_cast<std::uint32_t*>(frame->pixels), frame->w, frame->h, frame->pitch / 4};
    const ConstPixelRows cell{img.pixels + static_cast<long>(img.y) * img.pitch + img.x, img.w, img.h, img.pitch};
    const BlitBox box{srcX, srcY, width, height, x, y};
    if (blendMode == BLEND_ADD)
        addImagePixels(onto, cell, box, blendStrength);
    else
        blendImagePixels(onto, cell, box, blendMode == BLEND_NONE ? 255 : blendStrength, img.runs);
    return true;
}

// An unrotated blended image stretched to `to`, on the offscreen frame's pixels (an
// ice shard costs SDL about 20 us, nearly all of it overhead). SDL cuts the rectangle
// to whole pixels, and scales through a scratch surface when it reaches off the
// screen: those stay with SDL. False when SDL must draw it.
bool SdlPlatform::scaledOnFrame(const Image& img, const SDL_FRect& to, bool transparent) {
    if (!frame || !img.pixels || (blendMode == BLEND_NONE && !transparent)) return false;
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y);
    const int w = static_cast<int>(to.w), h = static_cast<int>(to.h);
    if (w == img.w && h == img.h) return blendOnFrame(img, 0, 0, w, h, x, y, transparent);
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > frame->w || y + h > frame->h) return false;
    SDL_RenderFlush(renderer);  // what is queued lies underneath
    const PixelRows onto{static_cast<std::uint32_t*>(frame->pixels), frame->w, frame->h, frame->pitch / 4};
    const ConstPixelRows cell{img.pixels + static_cast<long>(img.y) * img.pitch + img.x, img.w, img.h, img.pitch};
    const ScaledBox box{0, 0, img.w, img.h, x, y, w, h};
    if (blendMode == BLEND_ADD)
        addScaledImagePixels(onto, cell, box, blendStrength);
    else
        blendScaledImagePixels(onto, cell, box, blendMode == BLEND_NONE ? 255 : blendStrength);
    return true;
}

void SdlPlatform::drawBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) {
    if (!renderer || x2 <= x1 || y2 <= y1) return;
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    if (frame && filled && (blendMode == BLEND_DARKEN || blendMode == BLEND_ADD)) {
        // SDL fills a pixel at a time (1.5-1.8 ms for the whole screen).
        SDL_RenderFlush(renderer);  // what is queued lies underneath
        const PixelRows onto{static_cast<std::uint32_t*>(frame->pixels), frame->w, frame->h, frame->pitch / 4};
        if (blendMode == BLEND_ADD)
            addBoxPixels(onto, r.x, r.y, r.w, r.h, colour, blendStrength);
        else
            darkenBoxPixels(onto, r.x, r.y, r.w, r.h, colour, blendStrength);
        return;
    }
    applyDrawBlend(colour);
    if (filled)
        SDL_RenderFillRect(renderer, &r);
    else
        SDL_RenderDrawRect(renderer, &r);
}

void SdlPlatform::drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) {
    if (!renderer || rx < 0 || ry < 0) return;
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

// ---- Message box, mouse, frame read-back ----------------------------------

void SdlPlatform::showMessageBox(const std::string& text) {
    if (!options.offscreen && SDL_ShowSimpleMessageBox(0, "", text.c_str(), nullptr) == 0) return;
    std::fprintf(stderr, "quenmire: %s\n", text.c_str());
}

void SdlPlatform::mousePosition(int& x, int& y) {
    x = mouseX;
    y = mouseY;
}

int SdlPlatform::mouseButtons() { return buttons; }

bool SdlPlatform::readFrame(std::vector<std::uint32_t>& pixels) {
    if (!renderer) return false;
    pixels.assign(static_cast<std::size_t>(WIDTH) * HEIGHT, 0);
    SDL_Rect all{0, 0, WIDTH, HEIGHT};
    return SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), WIDTH * 4) == 0;
}

unsigned SdlPlatform::readPixel(int x, int y) {
    if (!renderer || x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return 0;
    std::uint32_t pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
    return pixel & 0xFFFFFFu;
}

bool SdlPlatform::saveScreenshot(const std::string& pngPath) {
    std::vector<std::uint32_t> pixels;
    if (!readFrame(pixels)) return false;
    // The frame is opaque; alpha left by images drawn without blending must not show.
    for (auto& p : pixels) p |= 0xFF000000u;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), WIDTH, HEIGHT, 32, WIDTH * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

const char* SdlPlatform::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
    return info.name;
}
