// Built with the core's flags by the test "core_cannot_include_sdl", which
// passes only when this file fails to compile.
#include <SDL.h>
#include <SDL2/SDL.h>

int probe() { return SDL_GetTicks() > 0; }
