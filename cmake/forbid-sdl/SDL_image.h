#error "Only the SDL backend (src/platform/sdl) and the entry point may include SDL"
