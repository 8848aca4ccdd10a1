#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/RandomGenerator.h"
#include "battle/BattleCommands.h"
#include "battle/BattleEvent.h"
#include "battle/BattleResult.h"
#include "battle/BattleSetup.h"
#include "battle/BattleState.h"
#include "battle/BattleTally.h"
#include "battle/Bullet.h"
#include "battle/Character.h"
#include "battle/Effect.h"
#include "battle/EndlessWaves.h"
#include "battle/HitCells.h"

// One battle as a value: built from a setup, stepped once per drawn frame with
// that frame's commands, and read back as a result once decided. It reads
// nothing else from outside; the scene around it draws it and turns the mouse
// and keys into commands. The battlefield is plain public data: the wave
// scripts, the skills, tests and tools read and arrange it directly.
//
// Files: Battle.cpp (building, update order, camera, end), BattleCommandStep.cpp,
// BattleUnits.cpp (the unit lists), BattleBullets.cpp, BattleBehaviour.cpp
// (targets, walking), BattleVolleys.cpp and BossPatterns.cpp (the behaviours'
// hooks, Behaviours.h), BattleCover.cpp and BattleChill.cpp (the guard's and the
// frost-caller's rules), BattleWaves.cpp with Stage1Waves.cpp to Stage5Waves.cpp,
// BattleSkills.cpp.
class Battle {
public:
    static constexpr double FIELD_WIDTH = 2048.0;
    static constexpr double VIEW_WIDTH = 1024.0;  // the view, one screen wide (checked by the screen)
    static constexpr int END_DELAY = 60;
    // Where the base stands; no ally is pushed or backs away behind it.
    static constexpr double BASE_X = 80.0;
    // Where a flyer, over the enemies' stop line, hovers just past the hut.
    static constexpr double FLYER_STOP_X = BASE_X + 40.0;

    explicit Battle(const BattleSetup& setup);
    // Back to the state the setup gives, as newly built.
    void restart();

    // One drawn frame: the battle update with the commands and the camera, a
    // second update at double speed, then the wave script for each clock value.
    // A paused battle takes only the command that resumes it. The frame's
    // events start empty.
    void frame(const BattleCommands& commands);
    // One battle update without commands or camera (the second pass of a
    // double-speed frame).
    void runUpdate();
    // Won or lost, with the end delay run out: the result is ready.
    bool isOver() const;
    BattleResult result() const;

    // Units and bullets enter only through these. Side 0 is the player's, 1 the
    // enemy's; any other side adds nothing.
    void spawn(double x, double y, int type, int side);
    void markLastAsEssential(int side);
    void spawnBullet(double x, double y, double heading, double power, int bulletType, int side);

    // A copy of the unit of a side whose x is nearest x; the first on a tie.
    // The side's list must not be empty.
    Character nearestTo(double x, int side) const;
    // Indices, in list order, of the units whose x lies strictly inside
    // centre +- halfWidth; side 0 searches allies, anything else enemies.
    std::vector<int> collectInWindow(double centre, double halfWidth, double side) const;

    void updateAll(std::vector<Character>& list);
    void removeDead();
    void checkBattleEnd();
    void followCamera(double target);

    void updateBullets(std::vector<Bullet>& list);
    void resolveHits();
    void applyHit(Character& unit, const Bullet& bullet);
    void removeSpentBullets();

    void resolveBehaviour();
    void moveCharacters();
    // What the unit fires when its tick finds the target in reach: its
    // behaviour's hook (Behaviours.h). unit is the firing unit in its list,
    // side its side, angle points at the target.
    void fireVolley(Character& unit, double angle, int side);
    void healAlliesInWindow(double x, double reach, double amount);
    // A mender's pulse: heals every enemy but `self` whose x lies strictly inside
    // x +- reach; how many it healed.
    int healEnemiesInWindow(double x, double reach, double amount, const Character* self);
    // The player's hut (the base), or null once it has gone.
    const Character* hut() const;
    void boostAlliesInWindow(double x, double reach, double k);

    // This stage's enemy script for clock value t; an endless battle's waves.
    void runWaveScript(int t);

    // The player's commands, once per drawn frame in the first update pass.
    void applyCommands(const BattleCommands& commands);
    // A card's command: pays and spawns at the view's left edge, y = 500 + yOffset,
    // if the magic is strictly above the price; otherwise nothing.
    void summonAlly(int type, int yOffset);
    // A skill button's command: fires when ready, else is refused.
    void pressSkill(int type);
    // The skill of an ally type on the whole field, with its cut-in. The caller
    // has checked the cooldown and the magic; any other type does nothing.
    void activateSkill(int type);
    // Units of each type id in allies, the base included.
    std::array<int, 100> countAlliesByType() const;
    // What the next unit of an ally type costs now, in tenths of shown magic.
    int priceOf(int type) const;

    int stageNumber() const { return setup.stage; }
    bool doubleSpeed() const { return speedMode == 2; }
    // What the player should see or hear of this frame: appended to `events`.
    void tell(BattleEventKind kind, int subject = 0, int detail = 0) { events.push_back({kind, subject, detail}); }

    // The random choices of this battle, in the order the rules make them.
    RandomGenerator random;
    BattleSetup setup;

    // The battlefield.
    EffectVector effects;
    std::vector<Character> allies;  // the base first, then summoned units
    std::vector<Bullet> allyBullets;
    std::vector<Character> enemies;
    std::vector<Bullet> enemyBullets;
    double cameraX = 0.0;  // world x of the view's left edge, 0 to 1024
    int bossFrames = 0;    // updates since the boss was marked; times its patterns
    bool bossPresent = false;
    endless::Run endless;  // an endless battle's waves (setup.endlessSeed); unused by a stage
    BattleState state;
    BattleTally tally;
    // What the player should hear or see of the last frame (or of the calls
    // made since it), for the screen.
    BattleEvents events;
    int speedMode = 1;    // 1 normal, 2 double speed
    bool paused = false;  // a paused battle only draws: no update, no clock

private:
    void build();
    void stepUnitsAndBullets();
    void resolveUpdate();
    void steerCamera();
    void actOnTarget(std::vector<Character>& list, std::size_t at, const Character& target, int side);
    void hitUnits(std::vector<Character>& units, std::vector<Bullet>& bullets);
    bool hitEveryPair(std::vector<Character>& units, const std::vector<Bullet>& bullets);
    bool hitThroughCells(std::vector<Character>& units, const std::vector<Bullet>& bullets);
    // Who takes a hit on the unit: a guard close in front of it, or the unit (BattleCover.cpp).
    void findGuards(const std::vector<Character>& units);
    Character& takerOfHit(std::vector<Character>& units, Character& unit);

    struct Fallen {
        Character unit;
        int side;
    };
    std::vector<Fallen> falling;   // removeDead's units whose behaviour acts as they fall
    std::vector<char> bulletUsed;  // scratch of hitUnits, kept to save allocations
    HitCells hitCells;
    std::vector<std::uint32_t> hitSlots;
    std::vector<std::size_t> guards;  // scratch of hitUnits: the guards among the units hit
    int firingType = -1;              // the unit type whose volley is being fired, for the tally
};
