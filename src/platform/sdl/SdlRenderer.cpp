#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/sdl/SdlTextureRenderer.h"

const char* SdlRenderer::name() const {
    SDL_RendererInfo info;
    if (!sdl() || SDL_GetRendererInfo(sdl(), &info) != 0) return "none";
    return info.name;
}

bool SdlRenderer::readPixels(const SDL_Rect& box, std::uint32_t* pixels, int pitchBytes) {
    return SDL_RenderReadPixels(sdl(), &box, SDL_PIXELFORMAT_ARGB8888, pixels, pitchBytes) == 0;
}

std::unique_ptr<SdlRenderer> chooseSdlRenderer(SDL_Window* window, bool offscreen, bool vsync) {
    if (offscreen) return SdlFrameRenderer::create(nullptr);
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0) {
        SDL_DestroyRenderer(renderer);
        // The window's own pixels, not a texture: there is no GPU to give one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        std::unique_ptr<SdlRenderer> framed = SdlFrameRenderer::create(window);
        if (framed && SDL_GetWindowSurface(window)) return framed;
        framed.reset();
        // Still playable through SDL's own software renderer.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    }
    if (!renderer) return nullptr;
    // Keeps 1024 x 768 drawing coordinates and maps mouse events to them on scaled displays.
    SDL_RenderSetLogicalSize(renderer, SdlRenderer::WIDTH, SdlRenderer::HEIGHT);
    return std::make_unique<SdlTextureRenderer>(renderer, true);
}
