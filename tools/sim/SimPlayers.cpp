#include "SimPlayers.h"

bool isKnownPlayer(const std::string& name) { return name == "none"; }

std::string knownPlayers() { return "none"; }

std::unique_ptr<BattlePlayer> makePlayer(const std::string&) { return nullptr; }
