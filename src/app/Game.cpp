#include "app/Game.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "assets/StageTable.h"
#include "assets/TextureHandler.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "battlescreen/StageScene.h"
#include "text/Text.h"
#include "platform/Platform.h"
#include "save/ChapterGate.h"
#include "scenes/ChapterEndings.h"
#include "scenes/ClearScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/MenuTables.h"
#include "scenes/NewBattle.h"
#include "scenes/OptionsScene.h"
#include "save/HintSettings.h"
#include "save/SoundSettings.h"

Game::Game(const std::string& savePath)
    : save(savePath), menuScene(std::make_unique<MenuScene>(save, playerStagesFolderBeside(savePath))),
      replayDesk(std::make_unique<GameReplays>(savePath, [] { return static_cast<long long>(std::time(nullptr)); })),
      optionsScene(std::make_unique<OptionsScene>(save)), stars(savePath), endless(savePath),
      achievements(savePath, [] { return static_cast<long long>(std::time(nullptr)); }),
      dailyBook(savePath, [] { return static_cast<long long>(std::time(nullptr)); }) {
    save.load();
    TextureHandler::getInstance().loadAll();
    menuScene->showRecords(&replayDesk->records());
    menuScene->showEndlessRecords(&endless.records());
}

// Quitting mid-battle keeps the battle so far as an unfinished replay; the
// archive finishes its writes before it goes.
Game::~Game() {
    if (battleScene && replayDesk->recording()) replayDesk->battleLeft(*battleScene);
}

void Game::frame() {
    Input::getInstance().update();
    SoundPlayer::getInstance().beginFrame();
    applySceneChanges();  // those asked for between frames (tests, tools)
    runScene();
    keepProgress();
}

// Every change of the record reaches the disk at the end of its frame. A write
// that fails is shown once a session; later autosaves try again quietly. What
// the replays' side has to tell (records that could not be used, a replay not
// written) is shown as it comes.
void Game::keepProgress() {
    if (const std::string notice = replayDesk->takeNotice(); !notice.empty()) platform().showMessageBox(notice);
    if (const std::string notice = stars.takeNotice(); !notice.empty()) platform().showMessageBox(notice);
    if (const std::string notice = endless.takeNotice(); !notice.empty()) platform().showMessageBox(notice);
    if (const std::string notice = achievements.takeNotice(); !notice.empty()) platform().showMessageBox(notice);
    if (const std::string notice = dailyBook.takeNotice(); !notice.empty()) platform().showMessageBox(notice);
    save.saveIfChanged();
    const std::string why = save.takeAutosaveFailure();
    if (why.empty() || saveFailureShown) return;
    saveFailureShown = true;
    platform().showMessageBox(sentence(tr("Quenmire could not save your progress: %s"), why.c_str()));
}

// The speaker is answered before the scene runs, so that a click on it reaches
// nothing under it, and drawn over the scene and the fade. The music follows
// the scene that will run next frame.
void Game::runScene() {
    handleWindowKeys();
    handleSoundControls();
    Scene& scene = sceneOf(currentScene());
    if (currentScene() == SceneId::Clear || currentScene() == SceneId::GameOver) replayDesk->resultPanel.closeOnBack();
    if (currentScene() == SceneId::Menu) followDaily();
    scene.frame();
    followReplays();
    answerScene(scene);
    followAchievements();
    if (fade.running()) fade.draw();
    achievements.toast.frame(toastSpot());
    drawSpeaker();
    if (fade.running() && fade.over()) {
        fade.stop();
        startStage(fade.stage());
    }
    applySceneChanges();
    chooseMusic();
}

// What follows a scene's frame: the menu's chosen stage starts (or redirects)
// the fade; a decided battle leads to its result; a result leads back.
void Game::answerScene(Scene& scene) {
    switch (currentScene()) {
    case SceneId::Menu:
        if (const int chapter = menuScene->takeChosenEnding()) showEnding(chapter);
        if (const int stage = menuScene->takeChosenStage()) {
            if (stage == PLAYER_STAGE_CHOSEN) playerStage = menuScene->chosenPlayerStage();
            if (stage == ENDLESS_CHOSEN) endlessChosen = menuScene->chosenEndless();
            fade.choose(stage);
        }
        if (menuScene->takeDailyExport()) menuScene->showDailyNote(dailyBook.exportToday(fileOffer));
        break;
    case SceneId::Battle:
        keepHintsSeen();
        if (scene.isDone())
            finishBattle();
        else
            answerRequest(scene.takeRequest());
        break;
    case SceneId::Clear:
    case SceneId::GameOver:
        if (scene.isDone() && currentScene() == SceneId::Clear && endingDue) {
            returnToStageSelect();  // where the ending leads
            showEnding(std::exchange(endingDue, 0));
        } else if (scene.isDone()) {
            returnToMenu();
        } else {
            answerRequest(scene.takeRequest());
        }
        break;
    case SceneId::Replays:
        if (const std::string chosen = replayDesk->replaysPage.takeChosen(); !chosen.empty()) watchReplayFile(chosen);
        if (scene.isDone()) popTop();
        break;
    case SceneId::Options:
        if (optionsScene->takeStartedOver()) {
            replayDesk->startOver();
            stars.startOver();
            endless.startOver();
            achievements.startOver();
            dailyBook.startOver();
        }
        if (scene.isDone()) popTop();
        break;
    case SceneId::Playback:
    case SceneId::Achievements:
    case SceneId::Ending:
        if (scene.isDone()) popTop();
        break;
    }
}

// A way on from the pause menu or a result. A battle left before its end
// gives back the generator where it stands, so a retry is a new battle.
void Game::answerRequest(SceneRequest request) {
    if (request == SceneRequest::None) return;
    switch (request) {
    case SceneRequest::Retry:
        if (currentScene() == SceneId::Battle) leaveBattle();
        retryStage();
        break;
    case SceneRequest::StageSelect: {
        if (currentScene() == SceneId::Battle) leaveBattle();
        const bool chapterEnds = currentScene() == SceneId::Clear && endingDue;
        returnToStageSelect();
        if (chapterEnds) showEnding(std::exchange(endingDue, 0));
        break;
    }
    case SceneRequest::Options:
        showOptions();
        break;
    case SceneRequest::NextStage:
        if (isStageNumber(lastStage) && lastStage < STAGE_COUNT) {
            lastStage += 1;
            retryStage();
        }
        break;
    case SceneRequest::None:
        break;
    }
}

Scene& Game::sceneOf(SceneId id) const {
    switch (id) {
    case SceneId::Battle:
        return *battleScene;
    case SceneId::Clear:
        return *clearScene;
    case SceneId::GameOver:
        return *gameOverScene;
    case SceneId::Replays:
        return replayDesk->replaysPage;
    case SceneId::Playback:
        return replayDesk->playback;
    case SceneId::Options:
        return *optionsScene;
    case SceneId::Achievements:
        return *achievementPage;
    case SceneId::Ending:
        return *ending;
    case SceneId::Menu:
        break;
    }
    return *menuScene;
}

void Game::startStage(int stage) { pending.push_back({SceneChange::Kind::Push, SceneId::Battle, stage}); }

void Game::showResult(const BattleResult& result) {
    pending.push_back({SceneChange::Kind::Push, prepareResult(result), 0});
}

// A chapter's ending follows the first win of its last stage, on any difficulty.
// Asked before the result is paid, while the save has not marked it yet.
int Game::endingAfterWin(int stage) const {
    if (!isStageNumber(stage) || (battleScene && battleScene->battle.setup.playerStage)) return 0;
    const int chapter = stageRow(stage).chapter;
    if (lastStageOfChapter(STAGES, chapter) != stage - 1 || !chapterEnding(chapter)) return 0;
    return chapterWon(save, chapter) ? 0 : chapter;
}

void Game::showEnding(int chapter) {
    ending->open(chapter);
    pending.push_back({SceneChange::Kind::Push, SceneId::Ending, 0});
}

void Game::returnToMenu() { pending.push_back({SceneChange::Kind::Pop, SceneId::Menu, 0}); }

void Game::retryStage() { pending.push_back({SceneChange::Kind::Replace, SceneId::Battle, lastStage}); }

void Game::returnToStageSelect() { pending.push_back({SceneChange::Kind::Pop, SceneId::Menu, 0, true}); }

// The result scenes are made on first use and kept; each takes the result and
// draws from the game's generator.
// The daily battle pays as any battle but is not the campaign's: it clears no
// stage and earns no stars, since its allies are the day's and not the player's.
SceneId Game::prepareResult(const BattleResult& result) {
    endingDue = 0;
    const bool campaign = lastStage != DAILY_CHOSEN;
    if (result.won) {
        endingDue = endingAfterWin(result.stage);
        if (!clearScene) clearScene = std::make_unique<ClearScene>(save);
        clearScene->setResult(result, random, campaign);
        if (campaign) clearScene->payStars(stars.fold(result, stageGoal(result.stage)));
        return SceneId::Clear;
    }
    if (!gameOverScene) gameOverScene = std::make_unique<GameOverScene>(save);
    // An endless day of the daily battle is the day's, not one of the player's records.
    const bool record = result.endlessWave > 0 && campaign && endless.fold(result);
    gameOverScene->showEndlessRecord(
        result.endlessWave > 0 && campaign ? endless.bestEndlessWave(result.difficulty) : 0, record);
    gameOverScene->setResult(result, random, campaign);
    return SceneId::GameOver;
}

namespace {
bool isPlay(SceneId id) { return id == SceneId::Battle || id == SceneId::Clear || id == SceneId::GameOver; }
}  // namespace

// In the order asked. The menu stays at the bottom: a replace there pushes,
// a pop stops there, and the menu starts afresh whenever a pop uncovers it.
void Game::applySceneChanges() {
    std::vector<SceneChange> changes;
    changes.swap(pending);
    if (!changes.empty()) Input::getInstance().pageChanged();
    for (const SceneChange& change : changes) {
        switch (change.kind) {
        case SceneChange::Kind::Push:
            enter(change);
            break;
        case SceneChange::Kind::Replace:
            if (stack.size() > 1) leaveTop();
            enter(change);
            break;
        case SceneChange::Kind::Pop: {
            // Pages opened over the menu (options, replays) go back to the
            // menu's page they were opened on; after a battle the menu starts afresh.
            bool pagesOnly = stack.size() > 1;
            while (stack.size() > 1 && currentScene() != change.id) {
                pagesOnly = pagesOnly && !isPlay(currentScene());
                leaveTop();
            }
            if (currentScene() != SceneId::Menu) break;
            if (!pagesOnly) menuScene->rearm();
            if (change.toStageSelect) menuScene->buildPage(PAGE_STAGES);
            break;
        }
        }
    }
}

// A battle is built for each stage; the result scenes and the menu are kept.
void Game::enter(const SceneChange& change) {
    if (change.id == SceneId::Menu) return;
    if (change.id == SceneId::Battle) {
        // Each endless battle (a retry too) has waves of its own.
        if (change.stage == ENDLESS_CHOSEN) endlessChosen.seed = static_cast<std::uint32_t>(random.next());
        if (change.stage == DAILY_CHOSEN) dailyDate = dailyBook.today();
        battleScene = std::make_unique<StageScene>(nextBattleSetup(change.stage));
        battleScene->pauseMenu.offerOptions(true);
        battleScene->hints.start(FirstBattleHints::wanted(change.stage, hintsWanted(settingsPath(save.getPath()))));
        lastStage = change.stage;
        replayDesk->battleStarted(*battleScene);
    }
    stack.push_back(change.id);
}

// A result scene leaving is rearmed for its next entry.
void Game::leaveTop() {
    const SceneId leaving = currentScene();
    stack.pop_back();
    if (leaving == SceneId::Battle && replayDesk->recording()) replayDesk->battleLeft(*battleScene);
    if (leaving == SceneId::Options) sceneOf(leaving).rearm();
    if (leaving == SceneId::Clear || leaving == SceneId::GameOver) {
        sceneOf(leaving).rearm();
        if (stack.back() == SceneId::Menu) replayDesk->resultPanel.clear();
    }
}

// Every battle starts from the save's difficulty and levels of this moment and
// the generator where the last draw left it.
// A player's stage plays from the file as it was read when chosen (a retry too).
// The daily battle is the day's alone, at the speed the player last chose.
BattleSetup Game::nextBattleSetup(int stage) const {
    if (stage == ENDLESS_CHOSEN) {
        BattleSetup setup = newBattleSetup(save, endlessChosen.field, speedMode, random.state());
        setup.playEndless(endlessChosen);
        return setup;
    }
    if (stage == DAILY_CHOSEN) {
        BattleSetup setup = dailyBattle(dailyDate);
        setup.speed = speedMode;
        return setup;
    }
    if (stage != PLAYER_STAGE_CHOSEN) return newBattleSetup(save, stage, speedMode, random.state());
    BattleSetup setup = newBattleSetup(save, 0, speedMode, random.state());
    setup.playerStage = playerStage;
    return setup;
}

// The generator goes on from where the battle left it, the speed carries over,
// and the result scene, in the battle's place, applies the result to the save.
// The save reaches the disk before the replay and the records are handed on, so
// a quit or a kill at any moment after leaves no replay of a win the save lacks.
void Game::finishBattle() {
    const BattleResult result = battleScene->battle.result();
    takeBackFromBattle();
    const SceneId next = prepareResult(result);
    if (const BattleStats* stats = replayDesk->battleStats(); stats && result.playerStage.empty()) {
        const BattleFacts facts = battleFacts(result, stats->hutLowest, stats->samples.front().hutHp);
        checkAchievements(&facts);
    }
    save.saveIfChanged();
    save.waitForWrites();
    replayDesk->battleEnded(*battleScene);
    if (lastStage == DAILY_CHOSEN) dailyBook.fold(dailyDate, result, replayDesk->lastReplay());
    pending.push_back({SceneChange::Kind::Replace, next, 0});
}

// The daily page shows today's battle with the player's best of it and the days in a row.
void Game::followDaily() {
    const DailyDate today = dailyBook.today();
    const DailyBest* best = dailyBook.results().on(dayNumber(today));
    menuScene->showDaily(today, best ? std::optional<DailyBest>(*best) : std::nullopt, dailyBook.streak());
}

// A battle decided but still in its end delay plays the rest of it unseen, with
// no commands (a pause is lifted), just as a player who waited would see it: its
// result, the draws after it and its replay are those of the battle.
void Game::finishDecidedBattle() {
    if (!battleScene || std::find(stack.begin(), stack.end(), SceneId::Battle) == stack.end()) return;
    const Battle& battle = battleScene->battle;
    if (!battle.state.won && !battle.state.lost) return;
    // The delay is a few dozen updates; the bound only guards against a battle that never ends.
    for (int n = 0; n < 10 * Battle::END_DELAY && !battleScene->isDone(); ++n) {
        BattleCommands commands;
        commands.togglePause = battle.paused;
        battleScene->advance(commands);
        replayDesk->battleFrame(*battleScene);
    }
    if (battleScene->isDone()) finishBattle();
}

// Hints seen through are off from then on; the start of the next hinted
// battle reads the setting again.
void Game::keepHintsSeen() {
    if (!battleScene->hints.seenThrough()) return;
    saveHintsWanted(settingsPath(save.getPath()), false);
    battleScene->hints.start(false);
}

// A battle left from its pause menu: its replay is kept as unfinished.
void Game::leaveBattle() {
    takeBackFromBattle();
    replayDesk->battleLeft(*battleScene);
}

void Game::takeBackFromBattle() {
    const BattleResult result = battleScene->battle.result();
    random = RandomGenerator(result.random);
    speedMode = result.speed;
}
