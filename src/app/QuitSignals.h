#pragma once

// SIGHUP (the terminal closed, a logout) and SIGQUIT end the game the way
// closing its window does, so the progress is saved. (SIGINT and SIGTERM come
// through the platform already.)
void catchQuitSignals();
bool quitSignalled();
