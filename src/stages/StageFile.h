#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stages/StageGoal.h"
#include "stages/StageScript.h"

// One stage as its file says: the words a player reads (as the file writes
// them, English; the catalogues translate the game's own), what it shows and
// plays, and its enemy script, owned here and lent as a stage_script::Script.
struct StageFile {
    std::string name;
    std::string story;
    int chapter = 1;
    std::string background;  // a battlefield's name: r/<name>.png
    std::string music;       // a track's name: r/sound/music_<name>.ogg
    std::string bossMusic;
    StageGoal goal;

    std::vector<stage_script::Rule> rules;
    std::vector<stage_script::Step> steps;
    std::vector<int> times;
    std::vector<int> kinds;
    std::vector<int> bigWaves;
    int boss = 0;

    stage_script::Script script() const { return {rules, steps, times, kinds, bigWaves, boss}; }
};

// What the names in a stage file may name. The reader knows no table: the game,
// the build's generator and the tests say which enemies, battlefields and tracks
// there are.
struct StageWords {
    std::function<int(std::string_view)> enemy;  // an enemy kind's type id, -1 for none
    std::function<bool(std::string_view)> background;
    std::function<bool(std::string_view)> music;
};
