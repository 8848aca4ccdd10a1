#pragma once
#include "assets/Layer.h"
#include "base/Scene.h"
#include "battle/Battle.h"
#include "battlescreen/CutInQueue.h"
#include "battlescreen/FirstBattleHints.h"
#include "battlescreen/FoeAnnouncements.h"
#include "battlescreen/PauseMenu.h"
#include "battlescreen/UnitDrawing.h"
#include "battle/WaveTimetable.h"

// The scene around one battle: it turns the mouse on the panel and the keys
// into the battle's commands, steps the battle once per drawn frame and draws
// it with the panel. It is done once the battle is decided and its end delay
// has run; Game then reads the battle's result.
//
// Files: StageScene.cpp (building, frame), StageSceneInput.cpp (mouse and keys to
// commands), StageScenePanel.cpp, StageSceneDrawing.cpp. What the screen shows beyond
// the battle itself (the cut-ins one at a time, a refused button's shake, the
// big-wave warning) is the scene's own drawing state, followed in play.
class StageScene : public Scene {
public:
    explicit StageScene(const BattleSetup& setup);
    // Back to the state of a newly built scene with the same setup.
    void restart();

    // One drawn frame: the commands of this frame's input, the battle's frame,
    // then the battle screen.
    // While paused, the pause menu reads the input first and only the pause
    // reaches the battle.
    void frame() override;
    // The battle's frame with these commands, then the battle screen.
    void play(const BattleCommands& commands);
    // The battle's frame with these commands and what the screen follows of
    // it, undrawn: a fast playback draws only its last frame of several.
    void advance(const BattleCommands& commands);
    // The commands of the last frame played, for the game's recorder.
    const BattleCommands& lastCommands() const { return played; }
    bool isDone() const override { return battle.isOver(); }
    void rearm() override { restart(); }
    // The battle screen always shows the speaker, beside the panel.
    std::optional<ScreenSpot> speakerSpot() const override;
    // Retry, the stage select or the options page, chosen on the pause menu.
    SceneRequest takeRequest() override;

    // What the mouse and keys of this frame ask of the battle.
    BattleCommands readCommands() const;
    // The panel button a key pressed this frame stands for (1-6 cards, Q-Y
    // skills, Tab the other speed; Enter or the pad's A the chosen card, the
    // pad's X its skill, Y the other speed), or -1: the first such key wins.
    int keyedButton() const;
    // The slot of the chosen card (the pad's shoulders, the d-pad's or the
    // arrow keys' left and right move it over the cards on the panel).
    int padCardSlot() const { return padSlot; }
    void drawBattle() const;
    // Drawn over the battle screen: the selected speed, prices and readiness,
    // a refused button's shake, the hut gauge, the script's progress and the
    // big-wave warning, the pause button and, while paused, the pause overlay.
    void drawAids() const;

    int stageNumber() const { return battle.stageNumber(); }

    Battle battle;
    Layer worldLayer;           // scrolls with the camera: the background
    Layer panelLayer;           // fixed: the deployment panel
    Layer pauseLayer;           // the pause button, apart from the panel
    UnitPictures unitPictures;  // every unit type's frames
    CutInQueue cutIns;          // the skill cut-ins as shown, one at a time
    int refusedButton = -1;     // the card or skill button last refused
    int refusalFrames = 0;      // drawn frames its shake has left
    PauseMenu pauseMenu;        // over the battle while paused
    FirstBattleHints hints;     // the first battle's lessons; Game starts them
    FoeAnnouncements foes;      // the band naming a boss as it comes and a new kind of foe
    // A hint up holds the battle in its pause; `hintPaused` when the hint made that pause.
    bool hintHolds = false, hintPaused = false;
    SceneRequest request = SceneRequest::None;  // the pause menu's way on, until Game takes it

private:
    BattleCommands played;
    int padSlot = 0;
    void movePadCursor();
    int chosenCardButton() const;
    void drawPadCursor() const;
    // After the battle's frame: what the screen shows of the commands' effects.
    void answerPauseMenu(BattleCommands& commands);
    bool holdForHint(BattleCommands& commands);
    void followBattle(const BattleCommands& commands, int clockBefore);
    WaveTimetable timetable() const;
    void build();
    void buildPanel();
    void addBackdrops();
    void buildPause();
};
