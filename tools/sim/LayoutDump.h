#pragma once
#include <string>

// The middles of the buttons the end-to-end tests click, in game pixels, read
// from the very layers the game builds for each page: a JSON object of
// name -> [x, y]. The images must be loadable (run from the run folder), since
// a button's size is its image's.
std::string layoutJson();
