#include "platform/sdl/SdlPlatform.h"

#include "platform/PngHeader.h"
#include "platform/WindowFit.h"
#include "platform/sdl/SdlDisplayLoss.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>  // the browser has no system fonts to search
#endif

#include <algorithm>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace {

// Set in the environment, the backend prints when its first frame is on screen and
// when every image asked for so far is decoded (for the start-up and memory checks).
bool reporting() {
    static const bool on = std::getenv("QUENMIRE_REPORT") != nullptr;
    return on;
}

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string windowDrivers() {
#ifdef __EMSCRIPTEN__
    return "emscripten";  // the page's canvas
#endif
    return std::string(named("DISPLAY") ? "x11," : "") + (named("WAYLAND_DISPLAY") ? "wayland," : "") + "KMSDRM";
}

// One line that says why no window could open.
std::string noWindowReason(bool offscreen) {
    if (offscreen) return std::string("cannot initialise SDL video: ") + SDL_GetError();
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER"))
        return "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    const char* display = named("DISPLAY")           ? std::getenv("DISPLAY")
                          : named("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY")
                                                     : "";
    return std::string("cannot open a window on the display ") + display + " (SDL: " + SDL_GetError() + ")";
}
}  // namespace

SdlPlatform::SdlPlatform() : SdlPlatform(Options{}) {}

SdlPlatform::SdlPlatform(Options opts) : options(std::move(opts)) {
    if (!options.noSoundLine.empty()) audio.sayNoSoundAs(options.noSoundLine);
}

SdlPlatform::~SdlPlatform() {
    audio.close();
    pads.stop();
    decoder.reset();  // its threads stop before SDL does
    // Textures and fonts belong to the renderer and to SDL2_ttf: free them first.
    textCache.clear();
    for (FontChain& chain : fonts)
        for (TTF_Font* f : chain.opened)
            if (f) TTF_CloseFont(f);
    fonts.clear();
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
#ifndef __EMSCRIPTEN__
    if (systemSearched) FcFini();
#endif
    if (ttfUp) TTF_Quit();
    if (imgUp) IMG_Quit();
    if (sdlUp) SDL_Quit();
}

void SdlPlatform::setWindowTitle(const std::string& t) {
    title = t;
    if (window) SDL_SetWindowTitle(window, title.c_str());
}

void SdlPlatform::setWindowIcon(const std::string& pngPath) {
    iconPath = pngPath;
    if (window) applyWindowIcon();
}

void SdlPlatform::applyWindowIcon() {
    iconShown = false;
    if (iconPath.empty()) return;
    SdlImageDecoder::Decoded icon = SdlImageDecoder::decode(iconPath);
    if (!icon.argb) return;  // the desktop's default icon will do
    SDL_SetWindowIcon(window, icon.argb);
    SdlImageDecoder::free(icon);
    iconShown = true;
}

int SdlPlatform::start() {
    // Quit signals are the entry point's (QuitSignals.h), so a message box can watch for them too.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // Nearest sampling: cells of a strip must not bleed into each other when scaled.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "0", SDL_HINT_OVERRIDE);
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        // Only drivers that show a window: without a display SDL would otherwise settle on
        // its invisible "offscreen" driver and run with nothing on screen. A desktop's driver
        // is tried only where its display is named (Wayland's library complains on stderr
        // when there is none). SDL_VIDEODRIVER in the environment still wins.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, windowDrivers().c_str(), SDL_HINT_DEFAULT);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quenmire: %s\n", noWindowReason(options.offscreen).c_str());
        return -1;
    }
    sdlUp = true;
    if (videoStarted) std::exchange(videoStarted, nullptr)();
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) watchForDisplayLoss();
    if (!createWindow()) {
        std::fprintf(stderr, "quenmire: cannot create the window: %s\n", SDL_GetError());
        return -1;
    }
    renderer = chooseSdlRenderer(window, options.offscreen, options.vsync);
    if (!renderer) {
        std::fprintf(stderr, "quenmire: cannot create a renderer: %s\n", SDL_GetError());
        return -1;
    }
    renderer->windowResized();
    notePlacement();
    makeDecoder();
    applyWindowIcon();
    ensureTtf();
    // The sound device opens after the first frame is up (see present): probing for it
    // takes a good part of start-up on some machines.
    return 0;
}

namespace {
constexpr int MIN_W = 320, MIN_H = 240;

// A remembered place is used only if its top left is on a screen that exists now.
bool onSomeScreen(int x, int y) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && x >= bounds.x && y >= bounds.y &&
            x < bounds.x + bounds.w - MIN_W / 2 && y < bounds.y + bounds.h - MIN_H / 2)
            return true;
    }
    return false;
}
}  // namespace

// Offscreen: a hidden 1024 x 768 window. Otherwise resizable, sharp on HiDPI screens,
// at the remembered size and place, but never bigger than the screen it opens on.
bool SdlPlatform::createWindow() {
    if (options.offscreen) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                  SDL_WINDOW_HIDDEN);
        return window != nullptr;
    }
#ifdef __EMSCRIPTEN__
    // The page's canvas, 1024 x 768 pixels; the page scales it to fit, keeping its shape.
    window = SDL_CreateWindow(title.c_str(), 0, 0, WIDTH, HEIGHT, SDL_WINDOW_SHOWN);
    return window != nullptr;
#endif
    const WindowPlacement& want = options.window;
    int w = std::max(MIN_W, want.w), h = std::max(MIN_H, want.h);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int display = 0;
    if (want.x != WindowPlacement::CENTRED && want.y != WindowPlacement::CENTRED && onSomeScreen(want.x, want.y)) {
        x = want.x;
        y = want.y;
        const SDL_Point corner{x, y};
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) display = i;
        }
    }
    int maxW = 0, maxH = 0;
    if (insideAllowed(display, maxW, maxH)) fitWindowSize(w, h, maxW, maxH);
    window =
        SDL_CreateWindow(title.c_str(), x, y, w, h, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return false;
    SDL_SetWindowMinimumSize(window, MIN_W, MIN_H);
    notePlacement();
    if (want.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    settling = !want.fullscreen;
    placeKept = x == want.x && y == want.y;
    return true;
}

// The frame and title bar a window manager gives the window are known only a moment
// after it shows. Then the window with them must fit the screen too; and a window
// asked for at (x, y), which gets its frame there and its client area right and below
// by the frame's size, moves back: the place kept is the client area's, so the
// picture stays where it was left, start after start.
void SdlPlatform::settleWindow() {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || (top == 0 && left == 0)) {
        settling = ++settlingFrames < SETTLE_FRAMES;  // no frame (no window manager): nothing to do
        return;
    }
    settling = false;
    if (fullscreen()) return;
    int w = 0, h = 0, maxW = 0, maxH = 0;
    SDL_GetWindowSize(window, &w, &h);
    int fitW = w, fitH = h;
    if (usableScreenSize(maxW, maxH)) fitWindowSize(fitW, fitH, maxW, maxH);
    if (fitW != w || fitH != h) {
        SDL_SetWindowSize(window, fitW, fitH);
        if (renderer) renderer->windowResized();
    }
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    if (placeKept && x == options.window.x + left && y == options.window.y + top)
        SDL_SetWindowPosition(window, options.window.x, options.window.y);
    notePlacement();  // SDL sends no event for what it did itself
}

// The windowed place and size are kept only while the window is windowed, so leaving
// full screen (or the game) restores them.
void SdlPlatform::notePlacement() {
    if (!window || options.offscreen) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    placed.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    if (placed.fullscreen || (flags & SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window, &placed.x, &placed.y);
    SDL_GetWindowSize(window, &placed.w, &placed.h);
}

bool SdlPlatform::fullscreen() const {
    return window && !options.offscreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::setFullscreen(bool on) {
    if (!window || options.offscreen || on == fullscreen()) return;
    if (on) notePlacement();
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    placed.fullscreen = on;
    if (renderer) renderer->windowResized();
}

// A size for the windowed state: in full screen it is kept for when the window comes back.
void SdlPlatform::setWindowSize(int width, int height) {
    if (!window || options.offscreen) return;
    int w = std::max(MIN_W, width), h = std::max(MIN_H, height);
    int usableW = 0, usableH = 0;
    if (usableScreenSize(usableW, usableH)) fitWindowSize(w, h, usableW, usableH);
    SDL_SetWindowSize(window, w, h);
    if (!fullscreen()) {
        placed.w = w;
        placed.h = h;
    }
    if (renderer) renderer->windowResized();
}

bool SdlPlatform::windowSize(int& width, int& height) const {
    if (!window || options.offscreen) return false;
    SDL_GetWindowSize(window, &width, &height);
    return width > 0 && height > 0;
}

bool SdlPlatform::usableScreenSize(int& width, int& height) {
    if (!sdlUp) return false;
    return insideAllowed(window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0, width, height);
}

// The largest inside a window may have on the display: the display's usable part (no
// panels, no docks) less the window's frame and title bar, once the window manager has
// told them (SDL counts them as none until then).
bool SdlPlatform::insideAllowed(int display, int& width, int& height) const {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    width = usable.w - left - right;
    height = usable.h - top - bottom;
    return width > 0 && height > 0;
}

std::string SdlPlatform::keyLabel(Key key) const {
    const std::string label = sdlUp ? keyLabelOf(key) : "";
    return label.empty() ? Platform::keyLabel(key) : label;
}

void SdlPlatform::onWindowEvent(int event) {
    // Nothing is drawn while nobody can see the window; the game itself runs on.
    switch (event) {
    case SDL_WINDOWEVENT_HIDDEN:
        visible = false;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        visible = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        visible = false;
        noteFocusLost();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        noteFocusLost();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (renderer) renderer->windowResized();
        notePlacement();
        break;
    case SDL_WINDOWEVENT_MOVED:
        notePlacement();
        break;
    default:
        break;
    }
}

int SdlPlatform::processMessages() {
    if (!sdlUp) return quit;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit = 1;
            break;
        case SDL_MOUSEMOTION: {
            int x = e.motion.x, y = e.motion.y;
            if (renderer) renderer->toGame(x, y);
            mouseMoved(x, y);
            showPointer(true);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int x = e.button.x, y = e.button.y;
            if (renderer) renderer->toGame(x, y);
            int bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                      : e.button.button == SDL_BUTTON_RIGHT  ? 2
                      : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                             : 0;
            const int buttons = mouseButtonsNow();
            mouseButtonsChanged(e.type == SDL_MOUSEBUTTONDOWN ? buttons | bit : buttons & ~bit, x, y);
            break;
        }
        case SDL_KEYDOWN: {
            // A held key repeats; the game wants one press.
            if (e.key.repeat) break;
            const SDL_Scancode code = e.key.keysym.scancode;
            const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
            if (enter && (e.key.keysym.mod & KMOD_ALT)) {
                noteFullscreenPress();  // the game makes one change a frame of these and its key
                break;
            }
            Key key;
            if (gameKeyOf(code, key)) pushKey(key);
            break;
        }
        case SDL_WINDOWEVENT:
            onWindowEvent(e.window.event);
            break;
        default:
            padEvent(e);
            break;
        }
    }
    if (settling) settleWindow();
    return quit;
}

// The pointer hides while a pad is in use and comes back when the mouse moves.
void SdlPlatform::padEvent(const SDL_Event& e) {
    std::vector<Key> pressed;
    if (!pads.handle(e, pressed) || pressed.empty()) return;
    for (Key key : pressed) pushKey(key);
    showPointer(false);
}

void SdlPlatform::showPointer(bool shown) {
    if (shown == pointerShown) return;
    pointerShown = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlPlatform::drawing() const { return renderer && (visible || options.offscreen); }

void SdlPlatform::clearScreen() {
    if (drawing()) renderer->clear();
}

void SdlPlatform::present() {
    // The frame is finished before the wait, so only showing it lands on the deadline.
    if (drawing()) renderer->finishFrame();
    if (options.pace) pacer.wait(drawing());
    if (drawing()) renderer->show();
    // The first frame is on screen once shown, as the yardstick's is once presented.
    if (++shownFrames == 1 && reporting()) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
    }
    // Until the first frame is up, its own images are decoded as it draws them, with
    // the cores to itself; then the rest are decoded behind.
    if (decoder) decoder->start();
    // Opening the device takes up to a tenth of a second (no sound card): on a thread
    // of its own, so no frame waits for it.
    if (shownFrames == 1 && !options.offscreen) audio.openBehind();
    // Pads plugged in already come as "added" events once the pads start; nothing needs
    // them before the first frame, which their start (a millisecond or two) would hold.
    if (shownFrames == 1) pads.start(options.padMappings);
    pads.step();
    audio.poll();  // the music asked for so far starts once the device is open
    finishDecoded();
}

// Images decoded since the last frame get their textures, and their decoded pixels go.
void SdlPlatform::finishDecoded() {
    if (!decoder) return;
    const std::vector<int> done = decoder->done();
    for (int job : done) finishImage(job);
    if (done.empty() || decoder->outstanding() != 0) return;
#ifdef __GLIBC__
    // The decoders' freed pixels go back to the system, not into the heap's reserve
    // (glibc keeps freed blocks of up to 32 MB once it has seen big ones come and go).
    malloc_trim(0);
#endif
    if (reporting()) {
        std::printf("images-ready %d decoded-bytes %lld\n", imagesOpened, decodedBytes);
        std::fflush(stdout);
    }
}

// ---- Images -------------------------------------------------------------

void SdlPlatform::makeDecoder() {
    if (decoder) return;
    imgUp = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    // Four workers decode every image before a player can click; each thread keeps a heap
    // arena of its own, and one a core (15 here) held 85 MB more on the title page.
#ifdef __EMSCRIPTEN__
    // No threads in the browser: the frames decode the images, a slice at a time.
    decoder = std::make_unique<SdlImageDecoder>(SdlImageDecoder::ON_THE_CALLER);
#else
    decoder = std::make_unique<SdlImageDecoder>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
#endif
}

void SdlPlatform::prefetchImage(const std::string& path) {
    if (renderer || prefetched.count(path)) return;  // too late to gain anything, or done
    makeDecoder();
    prefetched[path] = decoder->submitNow(path);
}

const SdlImage* SdlPlatform::image(int handle) {
    if (handle < 0 || handle >= static_cast<int>(images.size())) return nullptr;
    // Never drawn without its pixels: an image still being decoded is waited for.
    if (decodeJob[static_cast<std::size_t>(handle)] >= 0) finishImage(decodeJob[static_cast<std::size_t>(handle)]);
    const SdlImage& img = images[static_cast<std::size_t>(handle)];
    return img.file >= 0 ? &img : nullptr;
}

// Handles are given out at once, with the size from the file's header; the pixels
// are decoded behind (see SdlImageDecoder) and made a texture in finishImage.
int SdlPlatform::openImage(const std::string& path) {
    ++imagesOpened;
    int w = 0, h = 0;
    int handle = -1;
    const auto early = prefetched.find(path);
    const int earlyJob = early == prefetched.end() ? -1 : early->second;
    if (readPngSize(path, w, h)) {
        handle = static_cast<int>(images.size());
        images.push_back(SdlImage{-1, 0, 0, w, h, {0, 0, w, h}});
        const int job = earlyJob >= 0 ? earlyJob : decoder->submit(path);
        decodeJob.push_back(job);
        handlesOfJob[job] = {handle};
    }
    if (handle < 0 && earlyJob >= 0) {
        SdlImageDecoder::Decoded unused = decoder->take(earlyJob);
        SdlImageDecoder::free(unused);
    }
    return handle;
}

// The texture of a decoded file, for its handle and for the cells of it made while
// it was decoding. A file that fails to decode leaves them all without one.
void SdlPlatform::finishImage(int job) {
    auto pending = handlesOfJob.find(job);
    if (pending == handlesOfJob.end()) return;
    const std::vector<int> handles = std::move(pending->second);
    handlesOfJob.erase(pending);
    for (int h : handles) decodeJob[static_cast<std::size_t>(h)] = -1;
    SdlImageDecoder::Decoded decoded = decoder->take(job);
    SdlImage& whole = images[static_cast<std::size_t>(handles.front())];
    const bool made = decoded.argb && decoded.argb->w == whole.w && decoded.argb->h == whole.h &&
                      renderer->addImage(decoded.loaded, decoded.argb, decoded.coverage.translucent, whole);
    if (!made) undecoded.push_back(decoder->path(job));
    if (made) {
        const PixelCoverage& c = decoded.coverage;
        whole.seen = {c.x, c.y, c.w, c.h};
        whole.opaque = c.opaque;
        decodedBytes += 4LL * whole.w * whole.h;
        for (std::size_t i = 1; i < handles.size(); ++i) fillCell(images[static_cast<std::size_t>(handles[i])], whole);
    }
    SdlImageDecoder::free(decoded);
}

// A cell takes its file's texture and pixels; with pixels, blends skip what lies
// outside its visible box (a glow cell is mostly empty).
void SdlPlatform::fillCell(SdlImage& cell, const SdlImage& whole) {
    cell.file = whole.file;
    cell.pixels = whole.pixels;
    cell.pitch = whole.pitch;
    cell.opaque = whole.opaque;  // so is every cell of an opaque file
    if (!cell.pixels) return;
    const PixelCoverage c =
        coverageOf(cell.pixels + static_cast<long>(cell.y) * cell.pitch + cell.x, cell.pitch, cell.w, cell.h);
    cell.seen = {c.x, c.y, c.w, c.h};
    cell.opaque = c.opaque;
}

// The header's size: no need to wait for the pixels, nor to know whether they decode.
bool SdlPlatform::imageSize(int handle, int& width, int& height) {
    if (handle < 0 || handle >= static_cast<int>(images.size())) return false;
    const SdlImage& img = images[static_cast<std::size_t>(handle)];
    width = img.w;
    height = img.h;
    return true;
}

// Cells of a file still decoding get its texture when it is done; a file that failed
// to decode leaves them without one, like itself.
int SdlPlatform::cutCells(int whole, int count, int columns, int cellW, int cellH) {
    const int first = static_cast<int>(images.size());
    const int job = decodeJob[static_cast<std::size_t>(whole)];
    for (int i = 0; i < count; ++i) {
        SdlImage cell{-1, (i % columns) * cellW, (i / columns) * cellH, cellW, cellH, {0, 0, cellW, cellH}};
        if (job >= 0)
            handlesOfJob[job].push_back(static_cast<int>(images.size()));
        else
            fillCell(cell, images[static_cast<std::size_t>(whole)]);
        images.push_back(cell);
        decodeJob.push_back(job);
    }
    return first;
}

// ---- Drawing ------------------------------------------------------------

void SdlPlatform::setBlendMode(int mode, int strength) {
    blendMode = mode;
    if (renderer) renderer->setBlendMode(mode, strength);
}

void SdlPlatform::drawImage(int x, int y, int handle, bool transparent) {
    if (!drawing()) return;
    const SdlImage* img = image(handle);
    if (!img) return;
    SDL_Rect part{0, 0, img->w, img->h};
    // Fully transparent pixels change nothing unless copied opaque: draw only the box
    // around the others (a cut-in card is 40% empty).
    if (transparent || blendMode != BLEND_NONE) {
        if (img->seen.w <= 0) return;
        part = SDL_Rect{img->seen.x, img->seen.y, img->seen.w, img->seen.h};
    }
    renderer->drawImagePart(*img, part, x + part.x, y + part.y, transparent);
}

void SdlPlatform::drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) {
    if (!drawing()) return;
    const SdlImage* img = image(handle);
    if (!img || !(scale > 0)) return;
    float w = static_cast<float>(img->w * scale);
    float h = static_cast<float>(img->h * scale);
    renderer->drawImageScaled(*img, SDL_FRect{static_cast<float>(cx) - w / 2, static_cast<float>(cy) - h / 2, w, h},
                              angle, transparent);
}

void SdlPlatform::drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle, bool transparent) {
    if (!drawing()) return;
    const SdlImage* img = image(handle);
    if (!img) return;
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
    SDL_Rect part{srcX, srcY, width, height};
    if (transparent || blendMode != BLEND_NONE) {
        // Only the part's overlap with the cell's visible box changes anything.
        const int left = std::max(srcX, img->seen.x), top = std::max(srcY, img->seen.y);
        const int right = std::min(srcX + width, img->seen.x + img->seen.w);
        const int bottom = std::min(srcY + height, img->seen.y + img->seen.h);
        if (right <= left || bottom <= top) return;
        part = SDL_Rect{left, top, right - left, bottom - top};
    }
    renderer->drawImagePart(*img, part, x + part.x - srcX, y + part.y - srcY, transparent);
}

void SdlPlatform::paintBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) {
    if (!drawing()) return;
    renderer->drawBox(SDL_Rect{x1, y1, x2 - x1, y2 - y1}, colour, filled);
}

void SdlPlatform::paintEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) {
    if (!drawing()) return;
    renderer->drawEllipse(cx, cy, rx, ry, colour, filled);
}

// ---- Message box, mouse, frame read-back ----------------------------------

void SdlPlatform::showMessageBox(const std::string& text) {
    if (!options.offscreen && showSdlMessageBox(text)) return;
    std::fprintf(stderr, "quenmire: %s\n", text.c_str());
}

bool SdlPlatform::readFrame(std::vector<std::uint32_t>& pixels) {
    if (!renderer) return false;
    pixels.assign(static_cast<std::size_t>(WIDTH) * HEIGHT, 0);
    return renderer->readPixels(SDL_Rect{0, 0, WIDTH, HEIGHT}, pixels.data(), WIDTH * 4);
}

unsigned SdlPlatform::readPixel(int x, int y) {
    if (!renderer || x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return 0;
    std::uint32_t pixel = 0;
    if (!renderer->readPixels(SDL_Rect{x, y, 1, 1}, &pixel, 4)) return 0;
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

const char* SdlPlatform::rendererName() const { return renderer ? renderer->name() : "none"; }
