/*
 * Turns a path into an SDL stream, checking size on the open descriptor.
 */
#include "platform/sdl/SdlFiles.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/FileRead.h"

SDL_RWops* openFileRw(const std::string& path, std::size_t limit) {
    const int fd = openRegularFile(path);
    if (fd < 0) return nullptr;
    struct stat st;
    const bool sane = ::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) <= limit;
    std::FILE* file = sane ? ::fdopen(fd, "rb") : nullptr;
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    // SDL takes over the FILE only when the RWops is made; until then it is closed here.
    if (!rw) std::fclose(file);
    return rw;
}
