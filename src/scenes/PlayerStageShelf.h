#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/PlayerStage.h"

// The player's own stages: the files ending in ".stage" in the folder "stages"
// beside the save, read afresh each time the stage select opens, in the order
// of their names (numbers counted as numbers). A file that does not read stays
// off the page; its error (file and line) is kept to be shown there.
struct PlayerStageShelf {
    std::vector<std::shared_ptr<const PlayerStage>> stages;
    std::vector<std::string> errors;
};

inline constexpr int MAX_PLAYER_STAGES = 200;

std::string playerStagesFolderBeside(const std::string& savePath);
PlayerStageShelf readPlayerStages(const std::string& folder);
