/*
 * Hooks Xlib's fatal I/O error so that a replaceable callback, shared under a mutex, picks the
 * exit status before the process ends.
 */
#include "platform/sdl/SdlDisplayLoss.h"

#ifndef __EMSCRIPTEN__
#include <X11/Xlib.h>
#endif
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {
std::mutex keeperLock;
std::function<int()> keeper;

#ifndef __EMSCRIPTEN__
int onDisplayLost(Display*) {
    std::fprintf(stderr, "quenmire: the display went away; the game ends\n");
    std::function<int()> keep;
    {
        // Only the copy is made under the lock, so a callback that calls setDisplayLossKeeper does
        // not deadlock.
        std::lock_guard<std::mutex> hold(keeperLock);
        keep = keeper;
    }
    const int status = keep ? keep() : 1;
    // _exit flushes no stdio buffers, so unwritten output would be lost without this.
    std::fflush(nullptr);
    ::_exit(status);
}
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
// A page has no display to lose.
void watchForDisplayLoss() {}
#else
void watchForDisplayLoss() { XSetIOErrorHandler(onDisplayLost); }
#endif

void setDisplayLossKeeper(std::function<int()> keep) {
    std::lock_guard<std::mutex> hold(keeperLock);
    keeper = std::move(keep);
}
