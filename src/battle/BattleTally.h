#pragma once
#include <map>

// What entered a battle, for the simulator, the benchmark and the scene's
// drawing. The battle never reads it.
struct BattleTally {
    std::map<int, int> alliesSpawned;   // by type id, the base included
    std::map<int, int> enemiesSpawned;  // by type id
    long bulletsFired = 0;
    int skillsFired = 0;
    int refusals = 0;                   // cards and skill buttons pressed in vain
};
