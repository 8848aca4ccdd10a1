/*
 * Turns four signals into one flag for the program to poll; nothing here clears it.
 */
#include "platform/QuitSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) { signalled = 1; }
}  // namespace

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restartable system calls resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(sig, &action, nullptr);
}

bool quitSignalled() { return signalled != 0; }
