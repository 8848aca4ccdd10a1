// The endless battle's records and pay: the furthest wave per difficulty, kept
// in endless.txt beside the save by a strict reader that loses nothing else on
// damage; candy by the waves held; and the way from the stage select's endless
// page through the battle to its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameEndless.h"
#include "assets/AchievementTable.h"
#include "battlescreen/StageScene.h"
#include "menu_game_fixture.h"
#include "replay/EndlessRecords.h"
#include "scenes/EndlessChoice.h"
#include "save/SaveData.h"
#include "scenes/BattleRewards.h"
#include "scenes/GameOverScene.h"
#include "support/Fixtures.h"

namespace {
BattleResult endlessResult(int wave, int difficulty, int updates) {
    BattleResult r;
    r.endlessWave = wave;
    r.difficulty = difficulty;
    r.updates = updates;
    return r;
}
}  // namespace

TEST(EndlessRecords, OnlyAFurtherWaveOrTheSameSoonerIsARecord) {
    EndlessRecords records;
    struct Case {
        int wave, difficulty, updates;
        bool record;
    };
    const Case cases[] = {
        {12, 1, 9000, true},   // the first at its difficulty
        {11, 1, 100, false},   // not as far
        {12, 1, 9000, false},  // as far, no sooner
        {12, 1, 8000, true},   // as far, sooner
        {13, 1, 20000, true},  // further
        {3, 0, 500, true},     // another difficulty keeps its own
        {0, 2, 500, false},    // a stage's battle
    };
    for (const Case& c : cases)
        EXPECT_EQ(foldEndless(records, endlessResult(c.wave, c.difficulty, c.updates)), c.record)
            << c.wave << " " << c.difficulty << " " << c.updates;
    EXPECT_EQ(records.bestWave(1), 13);
    EXPECT_EQ(records.bestWave(0), 3);
    EXPECT_EQ(records.bestWave(2), 0);
    EXPECT_EQ(records.bestWave(7), 0);

    EndlessRecords read;
    std::string error;
    ASSERT_TRUE(parseEndless(formatEndless(records), read, error)) << error;
    EXPECT_EQ(read.best, records.best);
}

TEST(EndlessRecords, OnlyWellFormedLinesRead) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {{"# endless\n0 12 9000\n3 1 0\n", true},
                          {"", true},
                          {"4 1 10\n", false},
                          {"-1 1 10\n", false},
                          {"0 0 10\n", false},
                          {"0 1 -5\n", false},
                          {"0 1 99999999999\n", false},
                          {"0 2000000 10\n", false},
                          {"0 5 10\n0 6 10\n", false},
                          {"0 5 10 x\n", false},
                          {"0 5\n", false},
                          {std::string("0 5 \0 10\n", 9), false}};
    for (const Case& c : cases) {
        EndlessRecords records;
        records.best[2] = {7, 70};
        std::string error;
        EXPECT_EQ(parseEndless(c.text, records, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(error.find("line"), std::string::npos) << c.text;
            EXPECT_EQ(records.bestWave(2), 7) << "a refused file changes nothing: " << c.text;
        }
    }
}

// A damaged endless.txt is kept aside as it was and said once; the next record
// starts a file of its own, and the save beside it is not touched.
TEST(EndlessRecords, ADamagedFileIsKeptAsideAndNewRecordsGoOn) {
    const std::string folder = makeTempDir();
    writeFileBytes(folder + "/savedata", "the save's bytes");
    writeFileBytes(folder + "/endless.txt", "0 twelve 9000\n");
    testing::internal::CaptureStderr();
    GameEndless book(folder + "/savedata");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("endless.txt"), std::string::npos) << said;
    EXPECT_NE(book.takeNotice().find("endless.txt"), std::string::npos);
    EXPECT_EQ(book.takeNotice(), "") << "said once";
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("endless.txt.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(readFileBytes(entry.path().string()), "0 twelve 9000\n");
        }
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(book.fold(endlessResult(5, 2, 3000)));
    EXPECT_EQ(book.bestEndlessWave(2), 5);
    EndlessRecords written;
    std::string error;
    ASSERT_TRUE(parseEndless(readFileBytes(folder + "/endless.txt"), written, error)) << error;
    EXPECT_EQ(written.bestWave(2), 5);
    EXPECT_EQ(readFileBytes(folder + "/savedata"), "the save's bytes");
}

TEST(EndlessRewards, CandyComesByTheWavesHeldAndTheDifficulty) {
    struct Case {
        int wave, difficulty, paid;
    };
    const Case cases[] = {{1, 3, 0},
                          {2, 0, ENDLESS_CANDY_PER_WAVE},
                          {11, 2, 10 * ENDLESS_CANDY_PER_WAVE * 3},
                          {2000000000, 3, 1000000}};  // bounded
    for (const Case& c : cases) {
        SaveData save(makeTempDir() + "/savedata");
        save.setDefaults();
        const int before = save.getCandy();
        EXPECT_EQ(payEndless(save, c.wave, c.difficulty), c.paid) << c.wave;
        EXPECT_EQ(save.getCandy(), before + c.paid) << c.wave;
    }
}

class EndlessGameTest : public GameOnArtTest {
protected:
    // The endless page's plates are the plain plates of a player's stage.
    std::vector<ImageStub> images() const override {
        std::vector<ImageStub> stubs = SCENE_IMAGES;
        const ButtonEntry* plate = buttonRow(btn::ENDLESS_START);
        for (const char* path : {plate->normal, plate->pressed, plate->hover}) stubs.push_back({path, 280, 100});
        return stubs;
    }
    int endlessPage() {
        const auto& pages = game->menu().stagePagesShown();
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i].kind == StagePageKind::ENDLESS) return static_cast<int>(i);
        return -1;
    }
    void toEndlessPage() {
        click(700, 150);  // the title page to the stage select
        ASSERT_GE(endlessPage(), 0);
        game->menu().showStagePage(endlessPage());
        for (int i = 0; i < 10; ++i) frame(700, 150);  // past the frames a new page lets no click through
    }
    void clickButton(int id) {
        const Button* b = game->menu().getLayer().find(id);
        ASSERT_NE(b, nullptr) << id;
        click(static_cast<int>(b->x + b->width / 2), static_cast<int>(b->y + b->height / 2));
    }
};

TEST_F(EndlessGameTest, ThePageIsLockedUntilTheFirstChapterIsWon) {
    toEndlessPage();
    EXPECT_EQ(game->menu().getLayer().find(btn::ENDLESS_START), nullptr);
    game->saveData().setCleared(endlessGateStage(), 3);
    game->menu().showStagePage(endlessPage());
    EXPECT_NE(game->menu().getLayer().find(btn::ENDLESS_START), nullptr);
}

// The page's field and difficulty are the battle's; the fallen hut leads to
// the result, which keeps the record beside the save.
TEST_F(EndlessGameTest, TheStartPlatePlaysAnEndlessBattleAndKeepsItsRecord) {
    game->saveData().setCleared(endlessGateStage(), 0);
    toEndlessPage();
    clickButton(btn::ENDLESS_FIELD);
    const int field = game->menu().endlessFieldShown();
    EXPECT_NE(field, 1);
    clickButton(btn::ENDLESS_DIFFICULTY);
    EXPECT_EQ(game->saveData().getDifficulty(), 1);
    clickButton(btn::ENDLESS_START);
    for (int i = 0; i < 200 && game->currentScene() != SceneId::Battle; ++i) frame(700, 150);
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    const BattleSetup& setup = game->getBattleScene()->battle.setup;
    ASSERT_TRUE(setup.endless());
    EXPECT_EQ(setup.endlessChoice().field, field);
    EXPECT_EQ(setup.difficulty, 1);

    game->getBattleScene()->battle.allies.front().hp = 0;
    for (int i = 0; i < 300 && game->currentScene() == SceneId::Battle; ++i) frame(700, 150);
    ASSERT_EQ(game->currentScene(), SceneId::GameOver);
    EXPECT_EQ(game->endlessBook().bestEndlessWave(1), 1);
    EndlessRecords written;
    std::string error;
    ASSERT_TRUE(parseEndless(readFileBytes(endlessPathBeside(game->saveData().getPath())), written, error)) << error;
    EXPECT_EQ(written.bestWave(1), 1);
}

// The furthest wave kept beside the save is what the endless achievements read,
// at any difficulty: those up to it are won, those past it not.
TEST_F(EndlessGameTest, TheEndlessRecordsWinTheEndlessAchievements) {
    int reached = 0;
    for (const Achievement& row : ACHIEVEMENTS)
        if (row.kind == AchieveKind::ENDLESS_WAVE) reached = std::max(reached, row.amount);
    ASSERT_GT(reached, 1) << "the table has endless achievements";
    writeFileBytes(endlessPathBeside(game->saveData().getPath()), "2 " + std::to_string(reached - 1) + " 5000\n");
    game.reset();
    game.emplace();
    frame(700, 150);
    for (const Achievement& row : ACHIEVEMENTS)
        if (row.kind == AchieveKind::ENDLESS_WAVE) {
            EXPECT_EQ(game->achievementDesk().book().dateOf(row) != nullptr, row.amount <= reached - 1) << row.id;
        }
}
