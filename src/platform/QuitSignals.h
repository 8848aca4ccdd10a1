#pragma once

// SIGINT, SIGTERM, SIGHUP (the terminal closed, a logout) and SIGQUIT end the
// game the way closing its window does, so the progress is saved. The entry
// point catches them before anything else starts; the frame loop and a message
// box waiting to be closed both ask whether one came.
void catchQuitSignals();
bool quitSignalled();
