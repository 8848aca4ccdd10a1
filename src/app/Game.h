#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameEndless.h"
#include "app/GameAchievements.h"
#include "app/GameDaily.h"
#include "app/GameReplays.h"
#include "app/GameStars.h"
#include "app/LaunchFade.h"
#include "app/SceneChange.h"
#include "assets/SpeakerButton.h"
#include "base/RandomGenerator.h"
#include "base/Scene.h"
#include "battle/BattleResult.h"
#include "battle/BattleSetup.h"
#include "save/SaveData.h"
#include "scenes/AchievementsScene.h"
#include "scenes/EndingScene.h"
#include "scenes/MenuScene.h"

class StageScene;
class OptionsScene;
class ClearScene;
class GameOverScene;

// The root object: owns the save record, the scenes and the stack that says
// which of them runs, and runs the top one once per frame.
class Game {
public:
    // Loads the record kept at savePath; autosave stays off until turned on.
    explicit Game(const std::string& savePath = SaveData::DEFAULT_PATH);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of the whole game: sample input, apply the scene changes asked
    // for since the last frame, answer the mute controls, run the top scene
    // (with the launch fade over the menu), show the speaker, apply the changes
    // the frame asked for, keep the top scene's music on, then hand a changed
    // record to the writer.
    void frame();

    // Changes of the stack, applied between frames. A battle of stage (1 to 5)
    // over the menu, built from the save as it then stands:
    void startStage(int stage);
    // A result scene for result over the top scene, drawing from the game's
    // generator (the battle's own end replaces the battle with it instead):
    void showResult(const BattleResult& result);
    // Every scene above the menu popped; the menu starts again on the title page:
    void returnToMenu();
    // The stage played last again, from a new setup, in place of the battle or
    // result on top:
    void retryStage();
    // Every scene above the menu popped; the menu opens on the stage select:
    void returnToStageSelect();
    // Before the game ends: a battle already won or lost is played to its end
    // and its result applied and saved, as if the player had waited for it.
    void finishDecidedBattle();

    SceneId currentScene() const { return stack.back(); }
    std::size_t sceneDepth() const { return stack.size(); }

    // The record of this session: the scenes read and change it, the entry
    // point saves it at exit.
    SaveData& saveData() { return save; }
    MenuScene& menu() { return *menuScene; }
    const LaunchFade& launchFade() const { return fade; }
    int getSpeedMode() const { return speedMode; }
    // The battle now running or last played, null before the first.
    StageScene* getBattleScene() const { return battleScene.get(); }
    // The game's one generator: each battle starts from its state and hands
    // its state back; the result scenes draw from it.
    RandomGenerator& randomGenerator() { return random; }
    // Made on first use and kept.
    ClearScene* getClearScene() const { return clearScene.get(); }
    GameOverScene* getGameOverScene() const { return gameOverScene.get(); }

    // Replays (src/app/GameReplays.cpp, GameReplayScenes.cpp): the replays page
    // over the top scene, read afresh; a replay's playback over the top scene.
    void showReplays();
    void watchReplay(const Replay& replay);
    void watchReplayFile(const std::string& path);

    // The options page over the top scene (the menu or a paused battle).
    void showOptions();
    OptionsScene& options() { return *optionsScene; }
    const GameStars& starBook() const { return stars; }
    // The endless battle's records: bestEndlessWave(difficulty) is the furthest wave reached.
    const GameEndless& endlessBook() const { return endless; }
    // The achievements page over the menu, showing the book as it stands.
    void showAchievements();
    // A chapter's ending, over the menu.
    void showEnding(int chapter);
    int endingAfterWin(int stage) const;
    const EndingScene& endingPage() const { return *ending; }
    GameAchievements& achievementDesk() { return achievements; }
    const AchievementsScene& achievementsPage() const { return *achievementPage; }
    // The daily battle's results and streak; where an exported replay goes
    // (the download folder unless told otherwise, as the browser's build is).
    GameDaily& daily() { return dailyBook; }
    void setFileOffer(FileOffer offer) { fileOffer = std::move(offer); }
    GameReplays& replays() { return *replayDesk; }

private:
    // Sound controls and music (src/app/GameSound.cpp).
    std::optional<ScreenSpot> speakerSpot() const;
    void handleSoundControls();
    void drawSpeaker() const;
    void chooseMusic();
    // The full-screen key and the options key (src/app/GameWindow.cpp).
    void handleWindowKeys();
    bool optionsOffered() const;

    // What the replays follow of a scene's frame, and the way back from theirs.
    void followReplays();
    void followMenu();
    // The achievements checked after the top scene's frame (src/app/GameAchievements.cpp's facts).
    void followAchievements();
    void checkAchievements(const BattleFacts* battle);
    ScreenSpot toastSpot() const;
    const Layer& entryOf(int page) const;
    void popTop();

    // Steps of a frame.
    void runScene();
    void answerScene(Scene& scene);
    void runLaunchFade();
    void keepProgress();
    bool saveFailureShown = false;

    // The scene stack.
    Scene& sceneOf(SceneId id) const;
    void applySceneChanges();
    void enter(const SceneChange& change);
    void leaveTop();
    SceneId prepareResult(const BattleResult& result);
    // A finished battle hands its result to the result scene it leads to.
    void finishBattle();
    // A battle left before its end hands back the generator and speed as an ended one does.
    void takeBackFromBattle();
    void leaveBattle();
    void keepHintsSeen();
    void answerRequest(SceneRequest request);
    BattleSetup nextBattleSetup(int stage) const;
    void followDaily();

    SaveData save;
    std::unique_ptr<MenuScene> menuScene;  // the bottom of the stack, always there
    std::vector<SceneId> stack{SceneId::Menu};
    std::vector<SceneChange> pending;
    LaunchFade fade;
    SpeakerButton speaker;

    RandomGenerator random;
    int speedMode = 1;  // chosen in a battle, kept for the next one
    int lastStage = 1;  // the stage of the battle running or last played; PLAYER_STAGE_CHOSEN for one of the player's,
                        // DAILY_CHOSEN for the daily
    DailyDate dailyDate;                             // the day of the daily battle running or last played
    std::shared_ptr<const PlayerStage> playerStage;  // the player's stage chosen last
    // The battle scene is made when a stage starts; the result scenes on first use.
    std::unique_ptr<StageScene> battleScene;
    std::unique_ptr<ClearScene> clearScene;
    std::unique_ptr<GameOverScene> gameOverScene;
    std::unique_ptr<GameReplays> replayDesk;
    std::unique_ptr<OptionsScene> optionsScene;
    GameStars stars;
    GameEndless endless;
    EndlessSetup endlessChosen;  // the endless battle chosen last; its seed is drawn as each one starts
    GameAchievements achievements;
    std::unique_ptr<AchievementsScene> achievementPage = std::make_unique<AchievementsScene>();
    std::unique_ptr<EndingScene> ending = std::make_unique<EndingScene>();
    int endingDue = 0;  // the chapter whose ending follows the result page shown
    GameDaily dailyBook;
    FileOffer fileOffer = offerInDownloads;
};
