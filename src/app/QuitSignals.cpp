/*
 * The handler just sets a flag for quitSignalled() to read, as little else is allowed inside one;
 * SA_RESTART lets interrupted system calls resume where they can.
 */
#include "app/QuitSignals.h"

#include <signal.h>

#include <csignal>

namespace {
volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) { signalled = 1; }
}  // namespace

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGQUIT, &action, nullptr);
}

bool quitSignalled() { return signalled != 0; }
