/*
 * Maps a player's name to the object that plays the battle, moving a double-speed request out of
 * the setup and into that object.
 */
#include "SimPlayers.h"

#include "PanelGreedyPlayer.h"
#include "PanelSmartPlayer.h"

bool isKnownPlayer(const std::string& name) { return name == "none" || name == "greedy" || name == "smart"; }

std::string knownPlayers() { return "none, greedy or smart"; }

std::unique_ptr<BattlePlayer> makePlayer(const std::string& name) {
    BattleRunSetup unused;
    return makePlayer(name, unused);
}

std::unique_ptr<BattlePlayer> makePlayer(const std::string& name, BattleRunSetup& setup) {
    // Null stands for "none" and for an unknown name alike, with setup untouched; isKnownPlayer
    // tells them apart.
    if (name != "greedy" && name != "smart") return nullptr;
    // The panel players reach double speed by clicking x2 themselves.
    const bool doubleSpeed = setup.speed == 2;
    setup.speed = 1;
    if (name == "smart") return std::make_unique<PanelSmartPlayer>(doubleSpeed);
    return std::make_unique<PanelGreedyPlayer>(doubleSpeed);
}
