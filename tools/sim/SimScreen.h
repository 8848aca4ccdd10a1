#pragma once
#include <string>

#include "platform/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

// The game's real drawing, made offscreen by the SDL backend (dummy video
// driver, software renderer: no display needed), while the mouse is the
// headless backend's, which a player moves. The simulator's screenshots and
// the frame benchmark draw through it.
class OffscreenScreen : public SdlPlatform {
public:
    // fullScreenWindow: a real full-screen window instead (needs a display), to
    // measure the copy of the picture to a window of another size.
    explicit OffscreenScreen(HeadlessPlatform& mouse, bool fullScreenWindow = false);

    // Initialises SDL and registers the game's font from the current folder
    // ("azuki.ttf", "r/azuki.ttf"). False, with a line on stderr, on failure.
    bool open();

    void mousePosition(int& x, int& y) override { mouse.mousePosition(x, y); }
    int mouseButtons() override { return mouse.mouseButtons(); }

    // Ends the drawn frame (flushes it, no pacing) and starts a cleared one.
    void nextFrame();

private:
    HeadlessPlatform& mouse;
    bool windowed;
};

// Writes every n-th frame of a battle to dir as stage<S>-seed<seed>-frame<NNNNNN>.png.
class ShotWriter {
public:
    ShotWriter(OffscreenScreen& screen, std::string dir, long every, int stage, unsigned seed);
    // After each frame's drawing; frame counts from 1.
    void afterFrame(long frame);
    long written() const { return count; }

private:
    OffscreenScreen& screen;
    std::string dir;
    long every;
    int stage;
    unsigned seed;
    long count = 0;
};
