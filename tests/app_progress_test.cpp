// Nothing the player does is lost: a click shorter than a frame, progress made
// just before the game is killed, a save that fails, an ally recruited between
// two visits of a stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/Game.h"
#include "platform/QuitSignals.h"
#include "battlescreen/StageScene.h"
#include "scenes/ClearScene.h"
#include "menu_art_folder.h"
#include "save/SaveData.h"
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
constexpr Point STAGE_1 = {170, 245};
constexpr int ORIEL = 15;
constexpr int ORIEL_CARD = 79;
constexpr int EMPTY_SLOT = 80;

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        art.emplace(SCENE_IMAGES);
        file = makeTempDir() + "/savedata";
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
        const std::string bytes = readFileBytes(file);
        if (bytes.size() != 488) return -999;
        int v = 0;
        for (int b = 3; b >= 0; --b) v = v * 256 + static_cast<unsigned char>(bytes[4 * index + b]);
        return v;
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
    for (int i = 0; i < 9; ++i) game->frame();
    EXPECT_EQ(save().get(0), 5);
}

TEST_F(ProgressTest, EveryChangeReachesTheDiskAtOnce) {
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
    EXPECT_EQ(onDisk(120), save().getCandy());
}

TEST_F(ProgressTest, AFailedSaveIsShownOnceASession) {
    std::filesystem::create_directory(file + ".tmp");
    save().addCandy(50);
    toCandyPage();
    click(TAVI_PORTRAIT);
    click(TAVI_PORTRAIT);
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
    EXPECT_EQ(std::count(ids.begin(), ids.end(), EMPTY_SLOT), 3);
}

TEST(QuitSignals, HangupAndQuitEndTheGameLikeClosingIt) {
    catchQuitSignals();
    EXPECT_FALSE(quitSignalled());
    std::raise(SIGHUP);
    EXPECT_TRUE(quitSignalled());
}
