/*
 * Maps a player name to its object. Every name but "greedy" gives null, so isKnownPlayer is what
 * tells "none" from a misspelling.
 */
#include "SimPlayers.h"

#include "PanelGreedyPlayer.h"

bool isKnownPlayer(const std::string& name) { return name == "none" || name == "greedy"; }

std::string knownPlayers() { return "none or greedy"; }

std::unique_ptr<BattlePlayer> makePlayer(const std::string& name) {
    BattleRunSetup unused;
    return makePlayer(name, unused);
}

std::unique_ptr<BattlePlayer> makePlayer(const std::string& name, BattleRunSetup& setup) {
    if (name != "greedy") return nullptr;
    // The greedy player reaches double speed by clicking x2 itself.
    const bool doubleSpeed = setup.speed == 2;
    // Speed 2 becomes speed 1 here, after doubleSpeed has kept the request.
    setup.speed = 1;
    return std::make_unique<PanelGreedyPlayer>(doubleSpeed);
}
