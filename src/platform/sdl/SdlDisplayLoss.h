#pragma once
#include <functional>

// When the X server goes away under the game (it ended, the session closed),
// Xlib ends the process through exit(), and SDL's cleanup in the static
// destructors then waits forever on the dead connection, spinning a core. Once
// watched, the loss is said on stderr, `keep` (if set) keeps what can be kept
// and returns the exit status, and the process ends at once with it (status 1
// without `keep`).
void watchForDisplayLoss();
void setDisplayLossKeeper(std::function<int()> keep);
