#pragma once
#include <algorithm>
#include <array>
#include <map>

// What entered a battle and what came of it, for the simulator, the
// benchmark, the battle's statistics and the scene's drawing. The battle never reads it.
struct BattleTally {
    std::map<int, int> alliesSpawned;   // by type id, the base included
    std::map<int, int> enemiesSpawned;  // by type id
    long bulletsFired = 0;
    int skillsFired = 0;
    int mostHitBySkill = 0;  // the most enemies one skill took hit points from
    int refusals = 0;        // cards and skill buttons pressed in vain
    int enemiesDefeated = 0;
    long magicSpent = 0;  // tenths, on summons
    // Hit points taken from the other side by each unit type's bullets and
    // skills, down to 0 (a blow past death counts what was left).
    std::array<double, 100> damageDealt{};

    void addDamage(int type, double hpBefore, double hpAfter) {
        if (type >= 0 && type < static_cast<int>(damageDealt.size()))
            damageDealt[type] += std::max(hpBefore, 0.0) - std::max(hpAfter, 0.0);
    }
};
