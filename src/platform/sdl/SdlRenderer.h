#pragma once
#include <cstdint>
#include <memory>

#include "platform/Screen.h"
#include "platform/sdl/SdlImage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Rect;
struct SDL_FRect;

// How the SDL backend puts pixels on the frame. Chosen once at start-up: SDL's own
// renderer (SdlTextureRenderer), or a 1024 x 768 frame of ours that a software
// renderer draws into and that does its heaviest blends itself (SdlFrameRenderer).
// Geometry (cells, clipping to what an image shows) is the backend's; a renderer
// only draws what it is given under the blend mode last set.
class SdlRenderer {
public:
    // The frame's size in game pixels.
    static constexpr int WIDTH = SCREEN_WIDTH;
    static constexpr int HEIGHT = SCREEN_HEIGHT;

    virtual ~SdlRenderer() = default;

    // SDL's renderer underneath, for textures made from it.
    virtual SDL_Renderer* sdl() const = 0;
    const char* name() const;

    // A new image from a decoded file (`argb` is `loaded` as ARGB8888): its file number,
    // texture and, where the renderer blends itself, its pixels. False when it cannot
    // be held.
    virtual bool addImage(SDL_Surface* loaded, SDL_Surface* argb, bool translucent, SdlImage& image) = 0;

    virtual void setBlendMode(int mode, int strength) = 0;
    virtual void clear() = 0;
    // `part` of the image's cell (cell coordinates), unscaled, with its top left at (x, y).
    virtual void drawImagePart(const SdlImage& image, const SDL_Rect& part, int x, int y, bool transparent) = 0;
    // The whole cell stretched to `to`, turned by `angle` radians about its centre.
    virtual void drawImageScaled(const SdlImage& image, const SDL_FRect& to, double angle, bool transparent) = 0;
    virtual void drawBox(const SDL_Rect& box, unsigned colour, bool filled) = 0;
    virtual void drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) = 0;
    virtual void drawText(SDL_Texture* text, const SDL_Rect& to) = 0;

    // Finishes the frame before the pacer's wait; show() puts it on screen after it.
    virtual void finishFrame() = 0;
    virtual void show() = 0;
    // The window changed size or left or entered full screen: fit the picture anew.
    virtual void windowResized() {}
    // Window coordinates of a mouse event to 1024 x 768 game pixels.
    virtual void toGame(int& x, int& y) const = 0;
    // ARGB8888 pixels of `box` of the frame drawn so far.
    bool readPixels(const SDL_Rect& box, std::uint32_t* pixels, int pitchBytes);
};

// The renderer for `window`, chosen once: offscreen, the owned frame and nothing shown;
// with a GPU, SDL's renderer; without one, the owned frame copied to the window (SDL's
// software fills and blends are the costly part), or SDL's software renderer if the
// window has no pixels of its own. Null when none can be made.
std::unique_ptr<SdlRenderer> chooseSdlRenderer(SDL_Window* window, bool offscreen, bool vsync);
