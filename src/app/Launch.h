#pragma once
#include <optional>
#include <string>

#include "app/CommandLine.h"

// Before any window: reads the command line, finds the game's data and the
// player's folder (created when missing), enters the data folder so the game's
// relative paths ("r/...", "azuki.ttf") resolve there, and names the save file in
// the player's folder. Returns the exit status when the program must end here
// (help, version, a bad option, no data, no player's folder); otherwise fills
// `options` and `savePath` and returns nothing.
std::optional<int> prepareLaunch(int argc, char** argv, CommandLine& options, std::string& savePath);
