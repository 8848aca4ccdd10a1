#pragma once
#include <array>
#include <memory>

#include "assets/Layer.h"
#include "assets/SpeakerButton.h"
#include "base/RandomGenerator.h"
#include "battle/BattleResult.h"
#include "battle/BattleSetup.h"
#include "battle/Effect.h"

class Scene;
class StageScene;
class ClearScene;
class GameOverScene;

// The root object: owns every scene and runs one of them per frame. It is also
// the menu scene, whose state and frame are members here.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of the whole game: sample input, answer the mute controls, run
    // exactly one scene, then show the speaker and keep the scene's music on.
    void frame();
    // A result scene of this id, made now; a battle is made by startStage.
    void createScene(int id);
    void returnToMenu();
    void startChosenStage();
    // A new battle on stage 1 to STAGE_COUNT; it runs from the next frame.
    void startStage(int stage);

    // The menu (title page, stage select, candy page).
    void menuFrame();
    void buildPage(int page);
    void buyLevel(int type);

    // Read access for tests and tools.
    int getMenuPage() const { return menuPage; }
    bool isLaunching() const { return launching; }
    int getChosenStage() const { return chosenStage; }
    int getFadeFrames() const { return fadeFrames; }
    int getSpeedMode() const { return speedMode; }
    int getHoverFrames() const { return hoverFrames; }
    const Layer& getMenuLayer() const { return menuLayer; }
    const EffectVector& getMenuEffects() const { return menuEffects; }
    // The battle now running or last played, null before the first.
    StageScene* getBattleScene() const { return battleScene.get(); }
    // The game's one generator: each battle starts from its state and hands
    // its state back; the result scenes draw from it.
    RandomGenerator& randomGenerator() { return random; }
    ClearScene* getClearScene() const { return clearScene.get(); }
    GameOverScene* getGameOverScene() const { return gameOverScene.get(); }

private:
    // Sound controls and music (src/app/GameSound.cpp).
    struct Spot {
        int x, y;
    };
    // Where the speaker stands on the screen now shown; false where it has none.
    bool speakerSpot(int scene, Spot& spot) const;
    void handleSoundControls(int scene);
    void drawSpeaker(int scene) const;
    void chooseMusic(int scene);

    // Steps of the menu frame (src/scenes/MenuScene.cpp).
    void resetMenu();
    void handleMenuClick(int clicked);
    void addClickRing();
    void drawStageSelect();
    void drawClearedMarks();
    void countHoverFrames();
    void drawStagePreview();
    void drawCandyPage();
    void drawLaunchFade();
    void drawTitleHint();
    void tickOnNewHover();

    // Menu state.
    EffectVector menuEffects;
    Layer menuLayer;
    int menuPage = 0;
    bool launching = false;
    int chosenStage = 0;
    int fadeFrames = 0;
    int hoverFrames = 0;
    int lastHovered = -1;  // the button under the mouse last frame, for the hover tick
    SpeakerButton speaker;

    // Steps of a frame.
    void runScene();
    void keepProgress();
    bool saveFailureShown = false;

    // The scene object of an id (SCENE_BATTLE to SCENE_GAME_OVER), null until it is made.
    Scene* sceneOf(int id) const;
    // A finished battle hands its result to the result scene it leads to.
    void finishBattle();
    BattleSetup nextBattleSetup(int stage) const;

    RandomGenerator random;
    int speedMode = 1;  // chosen in a battle, kept for the next one
    // The battle scene is made when a stage starts; the result scenes on first use.
    std::unique_ptr<StageScene> battleScene;
    std::unique_ptr<ClearScene> clearScene;
    std::unique_ptr<GameOverScene> gameOverScene;
};
