#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFramePacer.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlPads.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextCache.h"

struct SDL_Window;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// The real backend: an SDL2 window showing the 1024 x 768 picture at any size the
// player gives it (Alt+Enter, or the game's full-screen key), PNG images through SDL2_image,
// TrueType text through SDL2_ttf and sound through SDL2_mixer (SdlAudio). Offscreen
// mode needs no display and plays no sound: it draws with the software renderer
// into a texture that screenshots and tests read back.
class SdlPlatform : public Platform {
public:
    // Where the window stands when not full screen, in screen coordinates, and
    // whether it is full screen; what the settings file keeps between runs.
    struct WindowPlacement {
        static constexpr int CENTRED = -1000000;  // x or y: centred on the first screen
        int x = CENTRED, y = CENTRED;
        int w = SdlRenderer::WIDTH, h = SdlRenderer::HEIGHT;
        bool fullscreen = false;
    };
    struct Options {
        bool offscreen = false;   // dummy video driver, software renderer, no window shown
        bool pace = true;         // present() holds the loop at 60 frames per second
        bool vsync = false;       // ask the renderer for vsync as well (measurements only)
        WindowPlacement window;   // asked for; the window never opens bigger than the screen
        std::string padMappings;  // gamecontrollerdb.txt for pads SDL does not know; may be missing
        // The stderr line for a sound device that will not open, in the player's
        // language; its %s is the reason. Empty: the sound's own English line.
        std::string noSoundLine;
    };

    static constexpr int WIDTH = SdlRenderer::WIDTH;
    static constexpr int HEIGHT = SdlRenderer::HEIGHT;
    static constexpr std::size_t TEXT_CACHE_LIMIT = 512;

    SdlPlatform();
    explicit SdlPlatform(Options options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void setWindowTitle(const std::string& title) override;
    void setWindowIcon(const std::string& pngPath) override;
    int processMessages() override;
    void clearScreen() override;
    void present() override;
    void setFullscreen(bool on) override;
    bool fullscreen() const override;
    void setWindowSize(int width, int height) override;
    bool windowSize(int& width, int& height) const override;
    bool usableScreenSize(int& width, int& height) override;
    std::string keyLabel(Key key) const override;

    // For a loop the caller does not own (the browser's, with pacing off): whether a frame
    // is due now, keeping 60 a second at any display rate (SdlFramePacer::due).
    bool frameDue() { return pacer.due(); }

    // The window's place and size as the player left them.
    WindowPlacement windowPlacement() const { return placed; }

    // An image that fails to decode after its handle was given draws nothing, and
    // its path is handed out once here.
    std::vector<std::string> takeUndecodedImages() { return std::exchange(undecoded, {}); }
    // An image the first frame draws: its decoding starts now, on a worker thread,
    // while the window and renderer are still being made (before initialise).
    void prefetchImage(const std::string& path);
    // Work for other threads, started by initialise once SDL's video is up and before the
    // window and renderer are made. Not sooner: without a desktop session bus SDL forks a
    // helper as it starts, and every page the threads write during a fork costs a copy
    // (SDL_Init took 7 ms longer with the workers running).
    void whenVideoStarts(std::function<void()> work) { videoStarted = std::move(work); }
    bool imageSize(int handle, int& width, int& height) override;

    void drawImage(int x, int y, int handle, bool transparent) override;
    void drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) override;
    void drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle, bool transparent) override;
    void setBlendMode(int mode, int strength) override;

    bool registerFontFile(const std::string& path) override;
    bool registerFontMemory(const void* data, std::size_t size) override;
    void setDefaultFont(const std::string& face) override;
    int createFont(const std::string& face, int size, int thickness) override;
    void drawString(int x, int y, unsigned colour, int font, const std::string& text) override;
    int textWidth(int font, const std::string& text) override;
    // Outline, shadow and fill made into one texture, kept like any other text.
    void drawLettering(int x, int y, int font, const std::string& text, const TextLook& look) override;

    void showMessageBox(const std::string& text) override;

    void playSound(SoundId id) override { audio.play(id); }
    void playMusic(MusicId id) override { audio.playMusic(id); }
    void stopMusic() override { audio.stopMusic(); }
    void setMusicVolume(int volume) override { audio.setMusicVolume(volume); }
    void setEffectsVolume(int volume) override { audio.setEffectsVolume(volume); }
    void setMuted(bool muted) override { audio.setMuted(muted); }

    // Writes the frame drawn so far (call it before present) as a PNG.
    bool saveScreenshot(const std::string& pngPath);
    // Colour 0xRRGGBB of one pixel of the frame drawn so far; 0 outside the screen.
    unsigned readPixel(int x, int y);
    // The characters of the text no face of the font has (each once, in order); the
    // glyph check of the catalogues asks this.
    std::u32string missingGlyphs(int font, const std::string& text);
    // The family of the face that draws this character in the font, "" for none.
    std::string faceDrawing(int font, char32_t c);
    // Strings rasterised since start-up, and cached now; for tests and tools.
    long textRenders() const { return renderedTexts; }
    std::size_t cachedTexts() const { return textCache.size(); }
    const char* rendererName() const;
    // The window wears the icon last asked for (its file was read).
    bool hasWindowIcon() const { return iconShown; }
    int padsOpen() const { return pads.open(); }
    bool pointerHidden() const { return !pointerShown; }

protected:
    int start() override;
    int openImage(const std::string& path) override;
    int cutCells(int whole, int count, int columns, int cellW, int cellH) override;
    void paintBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) override;
    void paintEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) override;

private:
    // Where a face's font comes from, for the life of the process: a file (path),
    // or memory the caller keeps (data, size). Fonts read it through RWops.
    struct FontSource {
        std::string path;
        const void* data = nullptr;
        std::size_t size = 0;
        long faceIndex = 0;
        std::string family;
        char32_t skipFrom = 0, skipTo = 0;  // characters it leaves to the next face
    };
    // A font handle: every face at one size, the one asked for first; each face is
    // opened the first time a character needs it.
    struct FontChain {
        int pixels = 0;
        std::vector<const FontSource*> sources;
        std::vector<char32_t> from;     // by source: the lowest character it draws
        std::vector<TTF_Font*> opened;  // by source; null until opened
        std::vector<bool> tried;
    };
    // A piece of a line drawn by one face.
    struct TextRun {
        std::size_t face;
        std::string text;
    };
    int fontOrDefault(int font);
    static TTF_Font* openFont(const FontSource& source, long index, int pixels);
    TTF_Font* faceOf(FontChain& chain, std::size_t face);
    std::size_t faceFor(FontChain& chain, char32_t c);
    std::vector<TextRun> runsOf(FontChain& chain, const std::string& text);
    SDL_Surface* renderLine(int font, unsigned colour, const std::string& text, int& lift);
    SDL_Surface* renderLettering(int font, const std::string& text, const TextLook& look, int& lift, int& left);
    const FontSource* familyFromSystem(const char* family);

    bool ensureTtf();
    void applyWindowIcon();
    bool addFontSource(std::unique_ptr<FontSource> source);
    const FontSource* systemFont();
    const SdlImage* image(int handle);
    bool drawing() const;  // a frame is wanted: offscreen, or the window can be seen
    void makeDecoder();
    void finishImage(int job);
    void finishDecoded();
    static void fillCell(SdlImage& cell, const SdlImage& whole);
    bool readFrame(std::vector<std::uint32_t>& pixels);
    bool createWindow();
    bool insideAllowed(int display, int& width, int& height) const;
    void notePlacement();
    void settleWindow();
    void onWindowEvent(int event);
    void padEvent(const SDL_Event& e);
    void showPointer(bool shown);

    Options options;
    std::string title = "Quenmire";
    std::string iconPath;
    bool iconShown = false;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;  // chosen in initialise
    bool visible = true;                    // the window is neither hidden nor minimised
    bool sdlUp = false;
    bool ttfUp = false;
    bool imgUp = false;
    int quit = 0;
    WindowPlacement placed;
    static constexpr int SETTLE_FRAMES = 60;
    bool settling = false;   // the window still waits for its frame's size
    bool placeKept = false;  // it was asked for at the place the player left it
    int settlingFrames = 0;

    std::unique_ptr<SdlImageDecoder> decoder;
    std::vector<SdlImage> images;
    std::vector<int> decodeJob;                    // by handle: the decoding its pixels wait for, or -1
    std::map<int, std::vector<int>> handlesOfJob;  // the file's handle first, then cells made meanwhile
    long long decodedBytes = 0;
    long shownFrames = 0;
    int imagesOpened = 0;                   // files asked for, failed ones too (the images-ready report)
    std::map<std::string, int> prefetched;  // path -> decoding started by prefetchImage
    std::function<void()> videoStarted;     // see whenVideoStarts
    std::vector<std::string> undecoded;     // see takeUndecodedImages

    int blendMode = 0;

    std::vector<std::unique_ptr<FontSource>> fontSources;
    std::unique_ptr<FontSource> systemSource;
    bool systemSearched = false;
    std::vector<std::unique_ptr<FontSource>> foundSources;  // faces fontconfig found by family
    std::vector<FontChain> fonts;
    std::string defaultFace;
    int defaultFont = -1;  // font made for handle -1, or -1 before first use
    SdlTextCache textCache{TEXT_CACHE_LIMIT};
    long renderedTexts = 0;

    SdlAudio audio;
    SdlPads pads;
    bool pointerShown = true;

    SdlFramePacer pacer;
};
