#pragma once
#include <array>
#include <vector>

#include "assets/Layer.h"
#include "base/Scene.h"
#include "platform/Screen.h"
#include "battle/BattleState.h"
#include "battle/BattleTally.h"
#include "battle/Bullet.h"
#include "battle/Character.h"
#include "battle/Effect.h"

// One battle on one of the five stages: the battlefield (units, bullets,
// effects), the two screen layers, the camera and the per-battle record.
// Game runs stageFrame() once per drawn frame while the stage is the current
// scene. The battlefield is plain public data: the wave scripts, the panel,
// the skills, tests and tools read and arrange it directly.
//
// Files: StageScene.cpp (building, frame order, camera, end), StagePause.cpp,
// StageUnits.cpp
// (the unit lists), StageBullets.cpp, StageBehaviour.cpp, StageVolleys.cpp,
// BossPatterns.cpp, StageWaves.cpp with Stage1Waves.cpp to Stage5Waves.cpp,
// PanelBuild.cpp, StageCommands.cpp, StageSkills.cpp and StageDrawing.cpp.
class StageScene : public Scene {
public:
    static constexpr double FIELD_WIDTH = 2048.0;
    static constexpr double VIEW_WIDTH = SCREEN_WIDTH;  // the view is one screen wide
    static constexpr int END_DELAY = 60;

    explicit StageScene(int stage);
    // Back to the state of a newly built scene of the same stage.
    void restart();
    // Entering the stage: the panel takes the levels of this moment, so an ally
    // recruited since the last reset has its card.
    void rebuildPanel();
    // One drawn frame: the battle update with commands, camera and drawing, a
    // second update at double speed, then the wave script for each clock value.
    void stageFrame();

    // As a scene: a battle's frame is stageFrame(); it never finishes by itself
    // (it switches the scene when decided), and rearming it is a restart.
    void frame() override { stageFrame(); }
    bool isDone() const override { return false; }
    void rearm() override { restart(); }
    // One battle update without commands, camera or drawing (the second pass
    // of a double-speed frame).
    void runUpdate();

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
    // unit is the firing unit in its list, side its side.
    void fireVolley(Character& unit, double angle, int side);
    void healAlliesInWindow(double x, double reach, double amount);
    void boostAlliesInWindow(double x, double reach, double k);

    // This stage's enemy script for clock value t.
    void runWaveScript(int t);

    // The player's side of the battle: the deployment panel and its commands,
    // and the battle screen.
    void buildPanel();
    void handleCommands();
    // The panel button a key pressed this frame stands for (1-6 cards, Q-Y
    // skills, Tab the other speed), or -1: the first such key wins.
    int keyedButton() const;
    void drawBattle();
    // Drawn over the battle screen: the selected speed, prices and readiness,
    // the hut gauge, the pause button and, while paused, the pause overlay.
    void drawAids() const;
    // Pause keys, the pause button and focus loss, at the start of a frame.
    void updatePause();
    // A card's command: pays and spawns at the view's left edge, y = 500 + yOffset,
    // if the magic is strictly above the price; otherwise nothing.
    void summonAlly(int type, int yOffset);
    // The skill of an ally type on the whole field, with its cut-in. The caller
    // has checked the cooldown and the magic; any other type does nothing.
    void activateSkill(int type);
    // Units of each type id in allies, the base included.
    std::array<int, 100> countAlliesByType() const;

    int stageNumber() const { return stage; }

    // The battlefield, in the order it is built and drawn.
    Layer worldLayer;                   // scrolls with the camera: the background
    EffectVector effects;
    Layer panelLayer;                   // fixed: the deployment panel
    std::vector<Character> allies;      // the base first, then summoned units
    std::vector<Bullet> allyBullets;
    std::vector<Character> enemies;
    std::vector<Bullet> enemyBullets;
    double cameraX = 0.0;               // world x of the view's left edge, 0 to 1024
    int bossFrames = 0;                 // updates since the boss was marked; times its patterns
    bool bossPresent = false;
    BattleState battle;
    BattleTally tally;
    // A paused battle only draws: no update, no commands, no clock.
    Layer pauseLayer;                   // the pause button, apart from the panel
    bool paused = false;

private:
    void build();
    void addBackdrops();
    void buildPause();
    void drawScreen();
    void stepUnitsAndBullets();
    void resolveUpdate();
    void steerCamera();
    void actOnTarget(Character& unit, const Character& target, int side);
    void hitUnits(std::vector<Character>& units, std::vector<Bullet>& bullets);

    void fireGormPattern(Character& boss, double angle);
    void fireVelkPattern(Character& boss);
    void fireHaskPattern(Character& boss, double angle);
    void fireTrudiPattern(Character& boss, double angle);

    int stage;
    std::vector<char> bulletUsed;  // scratch of hitUnits, kept to save allocations
};
