#pragma once

// Every signal that would end the game and can be caught, but for those that
// mean the program itself went wrong (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT),
// ends it the way closing its window does, so the progress is saved: SIGINT,
// SIGTERM, SIGHUP (the terminal closed, a logout), SIGQUIT, the user and timer
// signals, a broken pipe, the CPU and file size limits, and the real-time ones.
// The entry point catches them before anything else starts; the frame loop and a
// message box waiting to be closed both ask whether one came.
void catchQuitSignals();
bool quitSignalled();
// In a child the game forks: every one of them back to ending the process.
// Async-signal-safe.
void restoreQuitSignals();
