#pragma once
#include <memory>
#include <string>

#include "battle/BattleRun.h"

// The players quenmire-sim knows by name. "none" gives no commands (a null
// player). A new player is one more BattlePlayer here.
bool isKnownPlayer(const std::string& name);
std::string knownPlayers();
std::unique_ptr<BattlePlayer> makePlayer(const std::string& name);
