#pragma once
#include <cstdlib>

// Every random choice of the game is the C library generator's next value
// modulo n, so that one seed fixes a whole battle.
inline int randomBelow(int n) { return std::rand() % n; }
