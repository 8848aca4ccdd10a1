#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/AllyTable.h"
#include "battle/BattleCommands.h"
#include "battle/BattleSetup.h"

class StageScene;

// Runs one battle headless through the very same StageScene the game uses,
// with the commands of a player instead of the mouse and keys: the simulator,
// the benchmark and the tests share it.

// A battle to run: its setup with the generator seeded, and when to stop.
struct BattleRunSetup {
    int stage = 1;                                   // 1 to STAGE_COUNT (assets/StageTable.h); 0 with a player's stage
    std::shared_ptr<const PlayerStage> playerStage;  // a stage file to play instead
    int difficulty = 0;                              // 0 EASY to 3 LUNATIC
    unsigned seed = 1;                               // the generator's seed as the battle starts
    int speed = 1;                                   // 1 normal, 2 double speed
    // Ally levels in the ally table's order; the allies recruited from the
    // start have at least 1.
    std::array<int, ALLY_COUNT> levels = startingLevels();
    // An endless battle's seed: its waves on the field of stage, instead of the stage.
    std::optional<std::uint32_t> endlessSeed;
    long maxUpdates = 20000;  // battle updates, two per frame at double speed
    bool keepGoing = false;   // ignore the end of the battle, run every update

    BattleSetup battleSetup() const;
};

// Someone at the panel: asked once per frame, before the battle's frame, for
// that frame's commands.
class BattlePlayer {
public:
    virtual ~BattlePlayer() = default;
    virtual BattleCommands commands(const StageScene& stage) = 0;
};

// Called after every frame (screenshots, traces). frame counts from 1.
using FrameObserver = std::function<void(const StageScene& stage, long frame)>;

struct BattleOutcome {
    std::string result = "none";  // "won", "lost" or "none"
    int wave = 0;                 // an endless battle: the wave it reached
    long updates = 0;
    long frames = 0;
    std::map<int, int> enemiesSpawned;  // by type id
    int enemiesTotal = 0;
    std::map<int, int> alliesSummoned;  // by type id, the base not counted
    int skillsFired = 0;
    int peakUnits = 0;  // both sides, sampled after every frame
    int peakBullets = 0;
    long bulletsFired = 0;
    std::map<int, int> damageDealt;  // by ally type id, whole hit points, those that dealt any
    double wallMs = 0.0;
};

// Ends when the battle is over unless keepGoing, or after maxUpdates. Images
// load through the installed platform.
BattleOutcome runBattle(const BattleRunSetup& setup, BattlePlayer* player = nullptr,
                        const FrameObserver& observer = {});
