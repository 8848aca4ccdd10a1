#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ButtonQueue.h"
#include "platform/Keys.h"

#include "audio/SoundTable.h"

// Colours are 0xRRGGBB.
constexpr unsigned rgb(int r, int g, int b) {
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | static_cast<unsigned>(b);
}

// Lettering as the art draws it: the fill over an outline `outlineWidth` pixels wide
// and, when asked, a soft shadow of both down and to the right.
struct TextLook {
    unsigned fill;
    unsigned outline;
    int outlineWidth;  // 0: none
    bool shadow = false;
};

// Where copies of a line stand to draw its outline `width` pixels wide, and how far a
// shadow drops under a line of that many pixels (both for every backend's lettering).
std::vector<std::pair<int, int>> outlineRing(int width);
int shadowDrop(int pixels);

// Blend modes understood by setBlendMode.
enum BlendMode : int {
    BLEND_NONE = 0,
    BLEND_ADD = 2,      // adds strength/255 of the drawn colour
    BLEND_DARKEN = 11,  // a black box at strength p leaves (1 - p/255) of what it covers
};

// Everything the game shows, plays, hears of the mouse and keys or reads from disk
// passes through this interface. Two backends implement it: SDL2 for the real window and a
// headless one that records every draw call for tests and the simulator. What both must do
// alike (start-up before images, the image cache, strip checks, empty shapes, the mouse
// queue) is done here, once, so a test on the headless backend holds for the game.
// Handles are ints; -1 is the failure value of images and fonts.
class Platform {
public:
    virtual ~Platform() = default;

    // Window and frame loop.
    virtual void setWindowTitle(const std::string& title) = 0;
    // A PNG the desktop shows for the window; a missing or unreadable file leaves
    // the desktop's default, which is no error.
    virtual void setWindowIcon(const std::string& pngPath) = 0;
    // 0, or -1 on failure. Once it has succeeded, later calls return 0 and start nothing.
    int initialise();
    virtual int processMessages() = 0;  // 0 while running, non-zero once the window is closed
    virtual void clearScreen() = 0;
    virtual void present() = 0;  // paces the loop at 60 frames per second
    // Full screen on the window's screen, or the window as the player left it.
    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    // The window's inside, in screen pixels (ignored in full screen: kept for later).
    virtual void setWindowSize(int width, int height) = 0;
    // The window's inside now, in screen pixels (the screen's size in full screen);
    // false when there is no window to ask.
    virtual bool windowSize(int& width, int& height) const = 0;
    // The largest inside the window may have on its screen: the part a window may
    // use (no panels, no docks) less the window's own frame; false when the
    // platform cannot tell.
    virtual bool usableScreenSize(int& width, int& height) = 0;

    // Images. Loads are cached by path, failures too: a second load returns the same
    // handle. Before initialise every load fails and nothing is cached. An image is
    // known by its PNG header (size and handle); pixels that then fail to decode
    // draw nothing.
    int loadImage(const std::string& path);
    virtual bool imageSize(int handle, int& width, int& height) = 0;
    // Splits an image into `count` cells of cellW x cellH, `columns` per row, and
    // writes one handle per cell into `handles`. Returns 0, or -1 on failure, when
    // every one of the `count` handles is -1. The same split of the same file gives
    // the same handles.
    int loadImageStrip(const std::string& path, int count, int columns, int rows, int cellW, int cellH, int* handles);

    // Drawing. Coordinates are whole screen pixels.
    virtual void drawImage(int x, int y, int handle, bool transparent) = 0;
    virtual void drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) = 0;
    virtual void drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle,
                               bool transparent) = 0;
    // A box from (x1, y1) up to (x2, y2) excluded: with no area it draws nothing.
    void drawBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled);
    // A negative radius draws nothing; a zero one a line.
    void drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled);
    virtual void setBlendMode(int mode, int strength) = 0;

    // Fonts and text.
    virtual bool registerFontFile(const std::string& path) = 0;
    // The data must outlive every font made from it. False when it is not a font.
    virtual bool registerFontMemory(const void* data, std::size_t size) = 0;
    virtual void setDefaultFont(const std::string& face) = 0;
    virtual int createFont(const std::string& face, int size, int thickness) = 0;
    virtual void drawString(int x, int y, unsigned colour, int font, const std::string& text) = 0;
    // How many pixels wide drawString would draw the text in that font.
    virtual int textWidth(int font, const std::string& text) = 0;
    // The text in that look, its fill where drawString would put it, the outline and the
    // shadow around it. This one draws the outline as copies around the fill; a backend
    // may draw it all at once.
    virtual void drawLettering(int x, int y, int font, const std::string& text, const TextLook& look);

    virtual void showMessageBox(const std::string& text) = 0;

    // Mouse, as the backend's events left it (see the protected part below).
    // While a queued button state is being seen, the pointer is where its event happened.
    virtual void mousePosition(int& x, int& y);
    // Bit 1 left, 2 right, 4 middle. Sampled once per frame: each call hands out
    // the next state the button events left, in order, so no click is lost
    // between two frames (see ButtonQueue.h).
    virtual int mouseButtons();

    // Keyboard and window focus, shared by every backend: the backend queues what
    // happened since the last frame, and Input takes it once per frame.
    void pushKey(Key key) { keys.push_back(key); }
    // A key as the player's keyboard layout names it ("Z" for the key in A's place
    // on an AZERTY keyboard); a platform that cannot tell gives its scancode name.
    virtual std::string keyLabel(Key key) const;
    std::vector<Key> takeKeys();
    void noteFocusLost() { focusLost = true; }
    bool takeFocusLost();
    // Presses of the window's own full-screen keys (Alt+Enter), which no binding
    // changes: the game counts them with its full-screen action, for one change a frame.
    void noteFullscreenPress() { ++fullscreenPresses; }
    int takeFullscreenPresses() { return std::exchange(fullscreenPresses, 0); }

    // Sound, named by audio/SoundTable.h. A backend without a device plays
    // nothing and reports nothing. An effect starts now or not at all (never
    // queued); music loops until stopped or replaced.
    virtual void playSound(SoundId id) = 0;
    virtual void playMusic(MusicId id) = 0;
    virtual void stopMusic() = 0;
    // Volumes 0 to 100. Muting silences both and keeps the volumes for later.
    virtual void setMusicVolume(int volume) = 0;
    virtual void setEffectsVolume(int volume) = 0;
    virtual void setMuted(bool muted) = 0;

    // Files, through the C library (shared by every backend). Only regular files
    // are opened (see FileRead.h).
    long fileSize(const std::string& path);
    int openFile(const std::string& path);  // handle, 0 on failure
    std::size_t readFile(void* buffer, std::size_t bytes, int handle);
    void closeFile(int handle);

protected:
    // What each backend does; the rules every backend keeps alike sit above, once.
    virtual int start() = 0;  // initialise, the first time: 0, or -1 on failure
    // A file not loaded before: its handle, or -1 when it is no PNG.
    virtual int openImage(const std::string& path) = 0;
    // Cells of the image `whole`, which holds them all: the first cell's handle; the
    // others follow it in order.
    virtual int cutCells(int whole, int count, int columns, int cellW, int cellH) = 0;
    void forgetImages();  // every cached load and split
    virtual void paintBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) = 0;
    virtual void paintEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) = 0;

    // The mouse's events, as a backend hears them.
    void mouseMoved(int x, int y);
    // Queued for the frames to come: a click shorter than a frame still counts.
    void mouseButtonsChanged(int mask, int x, int y);
    // The state now, with nothing waiting.
    void mouseSet(int x, int y, int mask);
    int mouseButtonsNow() const { return buttons; }

private:
    std::vector<Key> keys;
    bool focusLost = false;
    int fullscreenPresses = 0;
    bool started = false;
    std::map<std::string, int> imageByPath;
    std::map<std::string, int> stripByKey;  // first cell's handle by file and split
    int mouseX = 0, mouseY = 0, buttons = 0;
    ButtonQueue buttonEvents;  // button states not yet sampled, in order
    bool replaying = false;    // the last sample came from buttonEvents
    ButtonQueue::State replayed;
};

// The backend in use. The entry point, tests and the simulator install one.
Platform& platform();
void setPlatform(Platform* backend);
