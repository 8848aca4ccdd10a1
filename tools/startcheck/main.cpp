// The least an SDL game can do, as the measure for the game's own start-up, idle
// CPU and memory: a 1024 x 768 window, a renderer chosen as the game chooses it, one
// full-screen opaque texture, cleared, copied and presented 60 times a second.
//   quenmire-startcheck            prints first-frame-ns (CLOCK_MONOTONIC) once the
//                                  first frame is presented, then exits
//   quenmire-startcheck --seconds S  then presents the full frame 60 times per
//                                  second for S seconds
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}
}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds S]\n", argv[0]);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("startcheck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
                0xFF000000u | static_cast<Uint32>(x / 4) << 16 | static_cast<Uint32>(y / 3) << 8 | 0x40u;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    if (!texture) return 1;
    // The picture is opaque: copied, not blended. (A texture made from a surface with
    // alpha blends by default, which cost this yardstick 15 % more CPU than the
    // plainest loop.)
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);

    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::printf("first-frame-ns %lld\n", monotonicNs());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) std::printf("renderer %s\n", info.name);
    std::fflush(stdout);

    // 60 frames per second on an absolute schedule, sleeping in between.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    for (long frame = 1; frame < static_cast<long>(seconds * 60); ++frame) {
        SDL_Event e;
        bool quit = false;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        if (quit) break;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        const Uint64 due = start + static_cast<Uint64>(frame) * freq / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / freq));
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
