#pragma once
#include <string>
#include <vector>

#include "platform/Platform.h"

// One recorded platform call.
struct DrawCall {
    enum Op { IMAGE, IMAGE_ROTATED, IMAGE_PART, BOX, ELLIPSE, BLEND, TEXT, CLEAR };
    Op op = CLEAR;
    int handle = -1;
    std::string file;                            // the image's file, empty for a failed handle
    int x = 0, y = 0;                            // top left, or centre for rotated images and ellipses
    int x2 = 0, y2 = 0;                          // box end, or ellipse radii
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // part rectangle (image cells too)
    double scale = 1.0, angle = 0.0;
    bool transparent = false, filled = false;
    int blendMode = 0, blendStrength = 0;  // in force at the time of the call
    unsigned colour = 0;
    int font = -1;
    std::string text;
    bool lettering = false;  // drawn by drawLettering: the words of a picture, with their look
    TextLook look{0, 0, 0};  // its outline and shadow (the fill is `colour`)
};

// One recorded sound call.
struct SoundCall {
    enum Op { EFFECT, MUSIC, STOP_MUSIC, MUSIC_VOLUME, EFFECTS_VOLUME, MUTE };
    Op op = EFFECT;
    int id = -1;    // the SoundId or MusicId
    int value = 0;  // a volume, or 1 for muted
};

// A backend with no window and no SDL video: images load (or fail) as the real
// ones do and report their true sizes from the PNG header; every draw is
// recorded, and so is every sound call; the mouse and keys are whatever the test
// says. Tests and the simulator use it; it makes no sound.
class HeadlessPlatform : public Platform {
public:
    void setWindowTitle(const std::string& title) override { windowTitle = title; }
    void setWindowIcon(const std::string& pngPath) override { windowIcon = pngPath; }
    int processMessages() override { return quitRequested ? 1 : 0; }
    void clearScreen() override;
    void present() override { ++presented; }
    void setFullscreen(bool on) override { fullscreenOn = on; }
    bool fullscreen() const override { return fullscreenOn; }
    void setWindowSize(int width, int height) override {
        windowW = width;
        windowH = height;
    }
    bool windowSize(int& width, int& height) const override {
        width = windowW;
        height = windowH;
        return true;
    }
    bool usableScreenSize(int& width, int& height) override {
        width = screenW;
        height = screenH;
        return true;
    }

    bool imageSize(int handle, int& width, int& height) override;

    void drawImage(int x, int y, int handle, bool transparent) override;
    void drawImageRotated(int cx, int cy, double scale, double angle, int handle, bool transparent) override;
    void drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int handle, bool transparent) override;
    void setBlendMode(int mode, int strength) override;

    bool registerFontFile(const std::string& path) override;
    bool registerFontMemory(const void* data, std::size_t size) override;
    void setDefaultFont(const std::string& face) override { defaultFace = face; }
    int createFont(const std::string& face, int size, int thickness) override;
    void drawString(int x, int y, unsigned colour, int font, const std::string& text) override;
    // One call, as the SDL backend draws it: a TEXT with its look.
    void drawLettering(int x, int y, int font, const std::string& text, const TextLook& look) override;
    // An estimate that depends on nothing but the text and the size: half the size for
    // a narrow character, the whole size for a wide (Japanese) one.
    int textWidth(int font, const std::string& text) override;
    void showMessageBox(const std::string& text) override { messages.push_back(text); }

    void playSound(SoundId id) override { recordSound(SoundCall::EFFECT, static_cast<int>(id), 0); }
    void playMusic(MusicId id) override { recordSound(SoundCall::MUSIC, static_cast<int>(id), 0); }
    void stopMusic() override { recordSound(SoundCall::STOP_MUSIC, -1, 0); }
    void setMusicVolume(int volume) override { recordSound(SoundCall::MUSIC_VOLUME, -1, volume); }
    void setEffectsVolume(int volume) override { recordSound(SoundCall::EFFECTS_VOLUME, -1, volume); }
    void setMuted(bool muted) override { recordSound(SoundCall::MUTE, -1, muted ? 1 : 0); }

    // What tests set and read. setMouse is the state now, with nothing queued.
    void setMouse(int x, int y, int buttonMask) { mouseSet(x, y, buttonMask); }
    // One button event between frames, as a real backend queues it.
    void queueMouse(int x, int y, int buttonMask) { mouseButtonsChanged(buttonMask, x, y); }
    // Turns drawing and sound records off (the simulator runs thousands of frames).
    void setRecording(bool on) { recording = on; }
    void requestQuit() { quitRequested = true; }
    // Images whose loads read the disk, in order; a cached load is not listed.
    const std::vector<std::string>& diskReads() const { return reads; }
    // File of a handle, "" for a failed one.
    std::string fileOf(int handle) const;
    // Forgets every cached image (between tests).
    void resetImages();

    std::vector<DrawCall> calls;    // since the last clearScreen
    std::vector<SoundCall> sounds;  // every sound call until a test clears them
    std::vector<std::string> messages;
    std::vector<int> fontSizes;  // by font handle
    std::string windowTitle;
    std::string windowIcon;
    std::string defaultFace;
    int presented = 0;
    int registeredFonts = 0;
    bool fullscreenOn = false;
    int windowW = 1024, windowH = 768;   // as the last setWindowSize left it
    int screenW = 1920, screenH = 1050;  // what usableScreenSize reports

protected:
    int start() override { return 0; }
    int openImage(const std::string& path) override;
    int cutCells(int whole, int count, int columns, int cellW, int cellH) override;
    void paintBox(int x1, int y1, int x2, int y2, unsigned colour, bool filled) override;
    void paintEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) override;

private:
    struct Image {
        std::string file;
        int width = 0, height = 0;
        int srcX = 0, srcY = 0;  // a cell's place in its strip
    };
    const Image* image(int handle) const;
    DrawCall& record(DrawCall::Op op, int handle);
    DrawCall& recordImage(DrawCall::Op op, int handle, int x, int y, bool transparent);
    void recordShape(DrawCall::Op op, int x, int y, int x2, int y2, unsigned colour, bool filled);
    void recordSound(SoundCall::Op op, int id, int value) {
        if (recording) sounds.push_back(SoundCall{op, id, value});
    }

    std::vector<Image> images;
    std::vector<std::string> reads;
    bool recording = true;
    bool quitRequested = false;
    int blendMode = 0, blendStrength = 0;
};
