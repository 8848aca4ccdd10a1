/*
 * Ends the process from Xlib's I/O error handler, with the exit status of a callback held under a
 * mutex.
 */
#include "platform/sdl/SdlDisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {
std::mutex keeperLock;
std::function<int()> keeper;

int onDisplayLost(Display*) {
    std::fprintf(stderr, "quenmire: the display went away; the game ends\n");
    std::function<int()> keep;
    {
        std::lock_guard<std::mutex> hold(keeperLock);
        // Copied so that the callback runs with the lock released.
        keep = keeper;
    }
    const int status = keep ? keep() : 1;
    // _exit skips the stdio flush that exit would do.
    std::fflush(nullptr);
    ::_exit(status);
}
}  // namespace

void watchForDisplayLoss() { XSetIOErrorHandler(onDisplayLost); }

void setDisplayLossKeeper(std::function<int()> keep) {
    std::lock_guard<std::mutex> hold(keeperLock);
    keeper = std::move(keep);
}
