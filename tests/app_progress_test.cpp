// Nothing the player does is lost: a click shorter than a frame, progress made
// just before the game is killed, a save that fails, an ally recruited between
// two visits of a stage.
#include <gtest/gtest.h>

#include "scenes/MenuTables.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "save/HintSettings.h"
#include "save/SoundSettings.h"
#include "app/Game.h"
#include "platform/QuitSignals.h"
#include "battlescreen/StageScene.h"
#include "scenes/ClearScene.h"
#include "menu_art_folder.h"
#include "save/SaveData.h"
#include "save/SaveFile.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
struct Point {
    int x, y;
};
constexpr Point EMPTY_SPACE = {700, 150};
constexpr Point CANDY_PAGE_BUTTON = {926, 60};
constexpr Point TAVI_PORTRAIT = {80, 300};
constexpr Point ORIEL_PORTRAIT = {80, 470};
constexpr Point HARD_BUTTON = {700, 560};
constexpr Point BACK_BUTTON = {955, 60};
constexpr Point STAGE_1 = {stageButtonMiddle(0).x, stageButtonMiddle(0).y};
constexpr int ORIEL = 15;
constexpr int ORIEL_CARD = 79;
constexpr int EMPTY_SLOT = 80;

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        art.emplace(SCENE_IMAGES);
        file = makeTempDir() + "/savedata";
        saveHintsWanted(settingsPath(file), false);  // no first-battle hint holds a battle
        game.emplace(file);
        save().setAutosave(true);
    }
    void TearDown() override {
        game.reset();
        resetGameState();
        art.reset();
    }
    SaveData& save() { return game->saveData(); }

    void frame(Point p, bool down = false) {
        headless().setMouse(p.x, p.y, down ? 1 : 0);
        game->frame();
    }
    void click(Point p) {
        frame(p, false);
        frame(p, true);
        frame(p, false);
    }
    void toCandyPage() {
        click(EMPTY_SPACE);
        click(CANDY_PAGE_BUTTON);
    }
    // What the file holds once the writer is done.
    int onDisk(int index) {
        save().waitForWrites();
        const SaveContents read = readSaveBytes(readFileBytes(file), false);
        if (!read.faults.empty() || read.values.size() != SaveData::SIZE) return -999;
        return read.values[index];
    }

    std::optional<ArtFolder> art;
    std::optional<Game> game;
    std::string file;
};
}  // namespace

TEST_F(ProgressTest, AClickShorterThanAFrameBuysALevel) {
    save().addCandy(100);
    toCandyPage();
    frame(TAVI_PORTRAIT);
    // Down and up again before the next frame, as a tap or `xdotool click` sends them.
    headless().queueMouse(TAVI_PORTRAIT.x, TAVI_PORTRAIT.y, 1);
    headless().queueMouse(TAVI_PORTRAIT.x, TAVI_PORTRAIT.y, 0);
    for (int i = 0; i < 3; ++i) game->frame();
    EXPECT_EQ(save().get(0), 2);
    // Three clicks within one frame buy three levels.
    for (int i = 0; i < 3; ++i) {
        headless().queueMouse(TAVI_PORTRAIT.x, TAVI_PORTRAIT.y, 1);
        headless().queueMouse(TAVI_PORTRAIT.x, TAVI_PORTRAIT.y, 0);
    }
    // Three frames for each queued click, as above; the level goes from 2 to 5.
    for (int i = 0; i < 9; ++i) game->frame();
    EXPECT_EQ(save().get(0), 5);
}

TEST_F(ProgressTest, EveryChangeReachesTheDiskAtOnce) {
    // A new save already holds 10 candy, so this makes 100; the level bought below costs 3 and
    // leaves 97.
    save().addCandy(90);
    toCandyPage();
    EXPECT_EQ(onDisk(120), 100) << "the candy changed above is saved with the first frame";
    click(TAVI_PORTRAIT);
    EXPECT_EQ(onDisk(0), 2);
    EXPECT_EQ(onDisk(120), 97);
    click(HARD_BUTTON);
    EXPECT_EQ(onDisk(121), 2);

    // The rewards of both result scenes, on their first frame.
    BattleResult won;
    won.won = true;
    won.difficulty = 2;
    game->showResult(won);
    frame(EMPTY_SPACE);
    EXPECT_EQ(onDisk(save_layout::clearedIndex(0, 2)), 1);
    EXPECT_EQ(onDisk(120), save().getCandy());
    game->showResult(BattleResult{});
    frame(EMPTY_SPACE);
    // The consolation is a random draw, so the file is compared with the save in memory, not with
    // a fixed number.
    EXPECT_EQ(onDisk(120), save().getCandy());
}

// A won battle's rewards are on disk in the frame the battle ends, before its
// result page first draws: a quit or a kill from then on keeps the win.
TEST_F(ProgressTest, AWinIsOnDiskBeforeItsResultPageDraws) {
    game->startStage(1);
    game->frame();
    game->getBattleScene()->battle.state.won = true;
    for (int n = 0; n < 1000 && game->currentScene() == SceneId::Battle; ++n) game->frame();
    ASSERT_EQ(game->currentScene(), SceneId::Clear);
    ASSERT_EQ(game->getClearScene()->getResultFrame(), 0) << "the page has not drawn yet";
    EXPECT_EQ(onDisk(save_layout::clearedIndex(0, 0)), 1);
    EXPECT_GT(save().getCandy(), 10);
    EXPECT_EQ(onDisk(SaveData::CANDY), save().getCandy());
    EXPECT_EQ(onDisk(0), save().get(0));
}

// A quit while a decided battle shows its end: the rest of the delay is played
// unseen and the result is the one a player who waited would have had.
TEST_F(ProgressTest, AQuitDuringTheEndDelayKeepsTheResultAPlayerWhoWaitedGets) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        auto decided = [won](Game& g) {
            g.startStage(1);
            g.frame();
            (won ? g.getBattleScene()->battle.state.won : g.getBattleScene()->battle.state.lost) = true;
            for (int n = 0; n < 5; ++n) g.frame();
            ASSERT_EQ(g.currentScene(), SceneId::Battle) << "still in the end delay";
        };
        const std::string waitedFile = makeTempDir() + "/savedata";
        saveHintsWanted(settingsPath(waitedFile), false);
        Game waited(waitedFile);
        decided(waited);
        for (int n = 0; n < 1000 && waited.currentScene() == SceneId::Battle; ++n) waited.frame();
        game.reset();
        game.emplace(file);
        save().setAutosave(true);
        decided(*game);
        game->finishDecidedBattle();
        EXPECT_EQ(onDisk(SaveData::CANDY), waited.saveData().getCandy());
        EXPECT_EQ(onDisk(save_layout::clearedIndex(0, 0)), won ? 1 : 0);
        for (const Ally& ally : ALLIES) EXPECT_EQ(onDisk(ally.type), waited.saveData().get(ally.type));
        EXPECT_EQ(game->randomGenerator().state(), waited.randomGenerator().state());
        std::filesystem::remove(file);
    }
}

TEST_F(ProgressTest, AFailedSaveIsShownOnceASession) {
    // A folder sitting on the temporary file's name makes each write fail.
    std::filesystem::create_directory(file + ".tmp");
    save().addCandy(50);
    toCandyPage();
    click(TAVI_PORTRAIT);
    click(TAVI_PORTRAIT);
    // Both failures must have happened before the next frame, or a second message could come too
    // late to be counted.
    save().waitForWrites();
    frame(EMPTY_SPACE);
    ASSERT_EQ(headless().messages.size(), 1u);
    EXPECT_NE(headless().messages[0].find("savedata.tmp"), std::string::npos) << headless().messages[0];
    headless().messages.clear();
}

TEST_F(ProgressTest, AStageShowsAllyRecruitedSinceItsLastVisit) {
    auto panelIds = [&] {
        std::vector<int> ids;
        for (const Button& b : game->getBattleScene()->panelLayer.getButtons()) ids.push_back(b.id);
        return ids;
    };
    auto has = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    save().addCandy(90);
    click(EMPTY_SPACE);
    click(STAGE_1);
    while (game->currentScene() != SceneId::Battle) frame(EMPTY_SPACE);
    frame(EMPTY_SPACE);
    game->returnToMenu();
    click(EMPTY_SPACE);
    click(CANDY_PAGE_BUTTON);
    click(ORIEL_PORTRAIT);
    ASSERT_EQ(save().get(ORIEL), 1);
    click(BACK_BUTTON);
    click(STAGE_1);
    while (game->currentScene() != SceneId::Battle) frame(EMPTY_SPACE);
    const std::vector<int> ids = panelIds();
    EXPECT_TRUE(has(ids, ORIEL_CARD));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), EMPTY_SLOT), ALLY_COUNT - 3) << "all but tavi's, brisa's and oriel's";
}

TEST(QuitSignals, HangupAndQuitEndTheGameLikeClosingIt) {
    catchQuitSignals();
    EXPECT_FALSE(quitSignalled());
    // raise() returns only after the handler has run, so the flag can be checked at once;
    // uncaught, this signal would end the test program.
    std::raise(SIGHUP);
    EXPECT_TRUE(quitSignalled());
}

// Every signal that would otherwise end the game without its exit save, sent
// to a child that has caught them: it lives on to say so.
TEST(QuitSignals, EveryTerminatingSignalThatCanBeCaughtEndsTheGameLikeClosingIt) {
    for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGXCPU, SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT,
                    SIGSYS, SIGTRAP, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
        EXPECT_EXIT(
            {
                catchQuitSignals();
                std::raise(sig);
                std::_Exit(quitSignalled() ? 7 : 1);
            },
            ::testing::ExitedWithCode(7), "")
            << strsignal(sig);
    }
}
