/*
 * Turns a signal into a flag that quitSignalled polls; the handler does nothing but store it, and
 * nothing here clears it.
 */
#include "platform/QuitSignals.h"

#include <signal.h>

#include <csignal>

namespace {
volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) { signalled = 1; }

constexpr int CAUGHT[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM, SIGPROF,
                          SIGPIPE, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT, SIGSYS,  SIGTRAP};

void handleAll(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can resume do so, instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : CAUGHT) sigaction(sig, &action, nullptr);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaction(sig, &action, nullptr);
}
}  // namespace

void catchQuitSignals() { handleAll(onQuitSignal); }

void restoreQuitSignals() { handleAll(SIG_DFL); }

bool quitSignalled() { return signalled != 0; }
