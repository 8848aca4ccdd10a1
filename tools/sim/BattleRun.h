#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/HeadlessPlatform.h"
#include "assets/AllyTable.h"

class StageScene;

// Runs one battle headless through the very same StageScene the game uses:
// the simulator, the benchmark and the tests share it.

struct BattleSetup {
    int stage = 1;                // 1 to 5
    int difficulty = 0;           // 0 EASY to 3 LUNATIC
    unsigned seed = 1;            // srand(seed) just before the stage is built
    int speed = 1;                // 1 normal, 2 double speed
    // Ally levels in the ally table's order: tavi, brisa, oriel, pimma, dessa,
    // kova. tavi and brisa are always recruited, so theirs are at least 1.
    std::array<int, ALLY_COUNT> levels{1, 1, 0, 0, 0, 0};
    long maxUpdates = 20000;      // battle updates, two per frame at double speed
    bool keepGoing = false;       // ignore the end of the battle, run every update
};

// Someone at the mouse: called once per frame before the stage's frame, with
// the backend whose mouse it may set.
class BattlePlayer {
public:
    virtual ~BattlePlayer() = default;
    virtual void beforeFrame(const StageScene& stage, HeadlessPlatform& backend) = 0;
};

// Called after every frame (screenshots, traces). frame counts from 1.
using FrameObserver = std::function<void(const StageScene& stage, long frame)>;

struct BattleOutcome {
    std::string result = "none";      // "won", "lost" or "none"
    long updates = 0;
    long frames = 0;
    std::map<int, int> enemiesSpawned;  // by type id
    int enemiesTotal = 0;
    std::map<int, int> alliesSummoned;  // by type id, the base not counted
    int skillsFired = 0;
    int peakUnits = 0;                // both sides, sampled after every frame
    int peakBullets = 0;
    long bulletsFired = 0;
    double wallMs = 0.0;
};

// Puts the shared services in the state of setup: save record with the levels
// and difficulty, the stage as current scene, the speed, the button up.
void prepareBattle(const BattleSetup& setup);

// The backend must be the installed platform. Ends when the scene changes away
// from the stage (6 won, 7 lost) unless keepGoing, or after maxUpdates.
BattleOutcome runBattle(HeadlessPlatform& backend, const BattleSetup& setup, BattlePlayer* player = nullptr,
                        const FrameObserver& observer = {});
