#pragma once
#include <string>
#include <vector>

#include "BattleRun.h"

// The command line of quenmire-sim.
struct SimOptions {
    BattleRunSetup battle;
    std::string player = "none";
    int runs = 1;                          // seeds battle.seed to battle.seed + runs - 1
    std::string runDir;                    // empty: the current working directory
    long shotEvery = 0;                    // 0: no screenshots; N: every N-th drawn frame
    std::string shotDir;                   // where the screenshots go
    std::string recordDir;                 // empty: no replays; else one replay per battle goes there
    std::vector<std::string> verifyFiles;  // replays to check instead of running battles
    std::vector<std::string> checkStages;  // stage files to check instead of running battles
    std::string stageFile;                 // a stage file to play instead of --stage
    std::string layoutFile;                // empty: battles; else the buttons' places go there as JSON
    int campaignBattles = 0;               // 0: battles; else a whole game of at most this many
    std::string dailyDate;                 // empty: battles; else print that day's battle ("YYYY-MM-DD")
    bool counts = false;                   // print the tables' counts and stop
    bool help = false;
};

// Fills options from argv; on a bad argument returns false with one line
// naming it in error.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

std::string simUsage();
