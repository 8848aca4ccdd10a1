#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Keys.h"

#include "audio/SoundTable.h"

// Colours are 0xRRGGBB.
constexpr unsigned rgb(int r, int g, int b) {
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | static_cast<unsigned>(b);
}

// Blend modes understood by setBlendMode.
enum BlendMode : int {
    BLEND_NONE = 0,
    BLEND_ADD = 2,       // adds strength/255 of the drawn colour
    BLEND_DARKEN = 11,   // a black box at strength p leaves (1 - p/255) of what it covers
};

// Everything the game shows, plays, hears of the mouse and keys or reads from disk
// passes through this interface. Two backends implement it: SDL2 for the real window and a
// headless one that records every draw call for tests and the simulator.
// Handles are ints; -1 is the failure value of images and fonts.
class Platform {
public:
    virtual ~Platform() = default;

    // Window and frame loop.
    virtual void setWindowTitle(const std::string& title) = 0;
    // A PNG the desktop shows for the window; a missing or unreadable file leaves
    // the desktop's default, which is no error.
    virtual void setWindowIcon(const std::string& pngPath) = 0;
    virtual int initialise() = 0;           // 0, or -1 on failure
    virtual int processMessages() = 0;      // 0 while running, non-zero once the window is closed
    virtual void clearScreen() = 0;
    virtual void present() = 0;             // paces the loop at 60 frames per second

    // Images. Loads are cached by path: a second load returns the same handle.
    virtual int loadImage(const std::string& path) = 0;
    virtual bool imageSize(int handle, int& width, int& height) = 0;
    // Splits an image into `count` cells of cellW x cellH, `columns` per row, and
    // writes one handle per cell into `handles`. Returns 0, or -1 on failure.
    virtual int loadImageStrip(const std::string& path, int count, int columns, int rows,
                               int cellW, int cellH, int* handles) = 0;

    // Drawing. Coordinates are whole screen pixels.
    virtual void drawImage(int x, int y, int handle, bool transparent) = 0;
    virtual void drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) = 0;
    virtual void drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle,
                               bool transparent) = 0;
    virtual void drawBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) = 0;
    virtual void drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) = 0;
    virtual void setBlendMode(int mode, int strength) = 0;

    // Fonts and text.
    virtual bool registerFontFile(const std::string& path) = 0;
    // The data must outlive every font made from it. False when it is not a font.
    virtual bool registerFontMemory(const void* data, std::size_t size) = 0;
    virtual void setDefaultFont(const std::string& face) = 0;
    virtual int createFont(const std::string& face, int size, int thickness) = 0;
    virtual void drawString(int x, int y, unsigned colour, int font, const std::string& text) = 0;
    // printf-style text, formatted here and drawn with drawString.
    void drawText(int x, int y, unsigned colour, int font, const char* format, ...)
        __attribute__((format(printf, 6, 7)));

    virtual void showMessageBox(const std::string& text) = 0;

    // Mouse.
    virtual void mousePosition(int& x, int& y) = 0;
    // Bit 1 left, 2 right, 4 middle. Sampled once per frame: each call hands out
    // the next state the button events left, in order, so no click is lost
    // between two frames (see ButtonQueue.h).
    virtual int mouseButtons() = 0;

    // Keyboard and window focus, shared by every backend: the backend queues what
    // happened since the last frame, and Input takes it once per frame.
    void pushKey(Key key) { keys.push_back(key); }
    std::vector<Key> takeKeys();
    void noteFocusLost() { focusLost = true; }
    bool takeFocusLost();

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

private:
    std::vector<Key> keys;
    bool focusLost = false;
};

// The backend in use. The entry point, tests and the simulator install one.
Platform& platform();
void setPlatform(Platform* backend);
