#pragma once
#include <memory>
#include <string>

#include "BattleRun.h"

// The players quenmire-sim knows by name. "none" gives no commands (a null
// player); "greedy" is PanelGreedyPlayer, "smart" PanelSmartPlayer. A new player is one more BattlePlayer here.
bool isKnownPlayer(const std::string& name);
std::string knownPlayers();
std::unique_ptr<BattlePlayer> makePlayer(const std::string& name);
// The same, for a battle about to run with setup, which the player may adjust
// (greedy starts at normal speed and clicks its way to double speed).
std::unique_ptr<BattlePlayer> makePlayer(const std::string& name, BattleRunSetup& setup);
