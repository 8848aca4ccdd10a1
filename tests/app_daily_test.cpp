// The daily battle in the game: its page plays the day's battle whatever the
// save holds, keeps the day's best and the days in a row in daily.txt (a
// damaged one is kept aside and said once, nothing else lost), and exports the
// best replay, which verifies, to the player's download folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/DownloadFolder.h"
#include "app/GameDaily.h"
#include "assets/ButtonIds.h"
#include "assets/ButtonTable.h"
#include "battlescreen/StageScene.h"
#include "menu_game_fixture.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayVerify.h"
#include "scenes/ClearScene.h"
#include "scenes/MenuTables.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {
constexpr long long NOON_2027_01_03 = 1798761600LL + 2 * 86400 + 12 * 3600;

class DailyGameTest : public GameOnArtTest {
protected:
    std::vector<ImageStub> images() const override {
        std::vector<ImageStub> stubs = SCENE_IMAGES;
        for (int id : {btn::DAILY_PLAY, btn::DAILY_EXPORT}) stubs.push_back({buttonRow(id)->normal, 200, 56});
        return stubs;
    }
    void SetUp() override {
        GameOnArtTest::SetUp();
        game->daily().setClock([] { return NOON_2027_01_03; });
        game->setFileOffer([this](const std::string& name, const std::string& bytes, std::string& told) {
            offered = name;
            offeredBytes = bytes;
            told = "offered " + name;
            return std::string();
        });
        today = game->daily().today();
    }
    void openDailyPage() {
        game->menu().buildPage(PAGE_STAGES);
        const std::vector<StagePage>& pages = game->menu().stagePagesShown();
        for (std::size_t p = 0; p < pages.size(); ++p)
            if (pages[p].kind == StagePageKind::DAILY) game->menu().showStagePage(static_cast<int>(p));
        for (int i = 0; i < 20; ++i) frame(0, 0);
    }
    void press(int id) {
        const Button* b = game->menu().getLayer().find(id);
        ASSERT_NE(b, nullptr) << id;
        click(static_cast<int>(b->x + b->width / 2), static_cast<int>(b->y + b->height / 2));
    }
    // PLAY pressed and the fade waited through: the day's battle on top.
    void startDaily() {
        openDailyPage();
        press(btn::DAILY_PLAY);
        for (int n = 0; n < 200 && game->currentScene() != SceneId::Battle; ++n) frame(0, 0);
        ASSERT_EQ(game->currentScene(), SceneId::Battle);
    }
    void playOut() {
        for (int n = 0; n < 20000 && game->currentScene() == SceneId::Battle; ++n) frame(0, 0);
        ASSERT_NE(game->currentScene(), SceneId::Battle);
    }

    DailyDate today;
    long long now = NOON_2027_01_03;
    std::string offered, offeredBytes;
};
}  // namespace

// The day's battle is the date's, never the save's difficulty or levels; it is
// recorded as the day's best and its replay exports and verifies.
TEST_F(DailyGameTest, PlayPlaysTheDaysBattleAndExportSendsAReplayThatVerifies) {
    SaveData& save = game->saveData();
    save.setDifficulty(0);
    const long long candyBefore = save.getCandy();
    openDailyPage();
    press(btn::DAILY_EXPORT);
    frame(0, 0);
    EXPECT_TRUE(offered.empty()) << "nothing to export before the day is played";
    EXPECT_FALSE(game->menu().dailyShown().note.empty());

    startDaily();
    const BattleSetup& setup = game->getBattleScene()->battle.setup;
    const BattleSetup expected = dailyBattle(today);
    EXPECT_EQ(setup.stage, expected.stage);
    EXPECT_EQ(setup.difficulty, expected.difficulty);
    EXPECT_EQ(setup.levels, expected.levels);
    EXPECT_TRUE(setup.random == expected.random);
    playOut();  // with no summons the day's battle is lost
    const DailyBest* best = game->daily().results().on(dayNumber(today));
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->won, game->getBattleScene()->battle.result().won);
    EXPECT_EQ(game->daily().streak(), 1);
    frame(0, 0);
    EXPECT_EQ(game->achievementDesk().book().won.count("daily_first"), 1u) << "the days in a row reach the goals";
    EXPECT_GE(save.getCandy(), candyBefore) << "it pays as any battle";
    for (int d = 0; d < 4; ++d) EXPECT_FALSE(save.isCleared(expected.stage - 1, d)) << "it clears none of the player's";

    game->returnToStageSelect();
    frame(0, 0);
    openDailyPage();
    EXPECT_EQ(game->menu().dailyShown().best, *best);
    press(btn::DAILY_EXPORT);
    frame(0, 0);
    EXPECT_EQ(offered, "quenmire-daily-2027-01-03.qmrp");
    EXPECT_EQ(game->menu().dailyShown().note, "offered " + offered);
    Replay replay;
    std::string error;
    ASSERT_TRUE(decodeReplay(offeredBytes, replay, error)) << error;
    const ReplayCheck check = verifyReplay(replay);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;
    EXPECT_EQ(replay.result.updates, best->updates);
}

// About one day in four is an endless battle on the stage's field: the wave it
// reached is its result, and its replay exports and verifies as a stage's does.
TEST_F(DailyGameTest, AnEndlessDayKeepsTheWaveReachedAndItsReplayVerifies) {
    now = NOON_2027_01_03;
    while (!dailyBattle(dailyDateAt(now)).endless()) now += 86400;
    game->daily().setClock([this] { return now; });
    today = dailyDateAt(now);
    startDaily();
    ASSERT_TRUE(game->getBattleScene()->battle.setup.endless());
    EXPECT_EQ(game->getBattleScene()->battle.setup.endlessChoice(), dailyBattle(today).endlessChoice());
    playOut();  // with no summons the hut falls in the first waves
    const DailyBest* best = game->daily().results().on(dayNumber(today));
    ASSERT_NE(best, nullptr);
    EXPECT_FALSE(best->won);
    EXPECT_GE(best->wave, 1);
    game->returnToStageSelect();
    frame(0, 0);
    openDailyPage();
    press(btn::DAILY_EXPORT);
    frame(0, 0);
    Replay replay;
    std::string error;
    ASSERT_TRUE(decodeReplay(offeredBytes, replay, error)) << error;
    const ReplayCheck check = verifyReplay(replay);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;
}

// A won day's battle is not the campaign's: no stage cleared, no stars, no next
// stage; RETRY plays the day's battle again.
TEST_F(DailyGameTest, AWonDailyBattleClearsNothingAndRetriesTheSameBattle) {
    startDaily();
    const int stage = game->getBattleScene()->battle.setup.stage;
    const int difficulty = game->getBattleScene()->battle.setup.difficulty;
    game->getBattleScene()->battle.state.won = true;
    playOut();
    ASSERT_EQ(game->currentScene(), SceneId::Clear);
    for (int n = 0; n < 210; ++n) frame(0, 0);
    EXPECT_FALSE(game->saveData().isCleared(stage - 1, difficulty));
    EXPECT_EQ(game->starBook().stars().at(stage, difficulty), 0u);
    EXPECT_EQ(game->getClearScene()->getLayer().find(btn::NEXT_STAGE), nullptr);
    ASSERT_NE(game->getClearScene()->getLayer().find(btn::RETRY), nullptr);
    const Button* retry = game->getClearScene()->getLayer().find(btn::RETRY);
    click(static_cast<int>(retry->x + retry->width / 2), static_cast<int>(retry->y + retry->height / 2));
    frame(0, 0);
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    EXPECT_TRUE(game->getBattleScene()->battle.setup.random == dailyBattle(today).random);
}

// A battle started before midnight (UTC) and decided after it is the day's it
// started on; the page then shows the new day, not yet played, the streak alive.
TEST_F(DailyGameTest, ABattleCountsForTheDayItStartedOn) {
    now = NOON_2027_01_03 + 12 * 3600 - 1;
    game->daily().setClock([this] { return now; });
    startDaily();
    now += 3600;
    playOut();
    EXPECT_NE(game->daily().results().on(dayNumber(today)), nullptr);
    EXPECT_EQ(game->daily().results().byDay.size(), 1u);
    EXPECT_EQ(game->daily().streak(), 1) << "yesterday's day keeps the streak";
    game->returnToStageSelect();
    frame(0, 0);
    openDailyPage();
    EXPECT_EQ(game->menu().dailyShown().today, dailyDateAt(now));
    EXPECT_FALSE(game->menu().dailyShown().best);
}

TEST(GameDaily, ADamagedFileIsKeptAsideSaidOnceAndNothingElseLost) {
    const std::string folder = makeTempDir();
    writeFileBytes(folder + "/savedata", "the save's bytes");
    writeFileBytes(folder + "/stars.txt", "1 0 7\n");
    writeFileBytes(folder + "/daily.txt", "2027-01-03 won 5400 81 0\n2027-02-29 won 1 1 0\n");
    testing::internal::CaptureStderr();
    GameDaily daily(folder + "/savedata", [] { return NOON_2027_01_03; });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(daily.troubled());
    EXPECT_NE(said.find("line 2"), std::string::npos) << said;
    const std::string notice = daily.takeNotice();
    EXPECT_NE(notice.find("line 2"), std::string::npos) << notice;
    EXPECT_EQ(daily.takeNotice(), "") << "said once";
    EXPECT_TRUE(daily.results().byDay.empty());
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("daily.txt.damaged-", 0) == 0) {
            EXPECT_EQ(readFileBytes(entry.path().string()), "2027-01-03 won 5400 81 0\n2027-02-29 won 1 1 0\n");
            ++kept;
        }
    EXPECT_EQ(kept, 1);

    BattleResult lost;
    lost.updates = 600;
    EXPECT_TRUE(daily.fold(daily.today(), lost, std::nullopt));
    DailyResults back;
    std::string error;
    ASSERT_TRUE(parseDailyResults(readFileBytes(folder + "/daily.txt"), back, error)) << error;
    EXPECT_EQ(back.byDay, daily.results().byDay);
    EXPECT_EQ(readFileBytes(folder + "/savedata"), "the save's bytes");
    EXPECT_EQ(readFileBytes(folder + "/stars.txt"), "1 0 7\n");
}

// A daily.txt the game may not read (a folder in its place) is left as it is and never written.
TEST(GameDaily, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string folder = makeTempDir();
    fs::create_directory(folder + "/daily.txt");
    testing::internal::CaptureStderr();
    GameDaily daily(folder + "/savedata", [] { return NOON_2027_01_03; });
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(daily.troubled());
    BattleResult lost;
    EXPECT_TRUE(daily.fold(daily.today(), lost, std::nullopt));
    EXPECT_TRUE(fs::is_directory(folder + "/daily.txt"));
}

TEST(DownloadFolder, FoundAsTheDesktopNamesItWithTheUsualFallbacks) {
    struct Case {
        const char* what;
        std::vector<const char*> folders;  // made under the home folder
        const char* userDirs;              // ~/.config/user-dirs.dirs, or null
        const char* variable;              // $XDG_DOWNLOAD_DIR under the home, or null
        const char* found;                 // under the home
    };
    const Case cases[] = {
        {"the variable", {"Downloads", "Elsewhere"}, nullptr, "Elsewhere", "Elsewhere"},
        {"user-dirs.dirs",
         {"Downloads", "Téléchargements"},
         "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n",
         nullptr,
         "Téléchargements"},
        {"a listed folder that is not there", {"Downloads"}, "XDG_DOWNLOAD_DIR=\"$HOME/Gone\"\n", nullptr, "Downloads"},
        {"the home itself means turned off", {"Pictures"}, "XDG_DOWNLOAD_DIR=\"$HOME/\"\n", nullptr, "Pictures"},
        {"pictures when there are no downloads", {"Bilder"}, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, "Bilder"},
        {"none there: Downloads is made", {}, nullptr, nullptr, "Downloads"},
    };
    for (const Case& c : cases) {
        const std::string home = makeTempDir();
        for (const char* folder : c.folders) fs::create_directories(home + "/" + folder);
        if (c.userDirs) {
            fs::create_directories(home + "/.config");
            writeFileBytes(home + "/.config/user-dirs.dirs",
                           std::string("# written by xdg-user-dirs-update\n") + c.userDirs);
        }
        const std::string variable = c.variable ? home + "/" + c.variable : "";
        std::string error;
        const fs::path found = downloadFolder(
            [&](const char* name) -> const char* {
                if (std::string(name) == "HOME") return home.c_str();
                if (std::string(name) == "XDG_DOWNLOAD_DIR" && c.variable) return variable.c_str();
                return nullptr;
            },
            error);
        EXPECT_EQ(found, fs::path(home) / c.found) << c.what << ": " << error;
        EXPECT_TRUE(fs::is_directory(found)) << c.what;
    }
    std::string error;
    EXPECT_TRUE(downloadFolder([](const char*) -> const char* { return nullptr; }, error).empty());
    EXPECT_FALSE(error.empty());
}

// The desktop's offer writes into the download folder and says where.
TEST(DownloadFolder, TheOfferWritesTheFileThereAndSaysWhere) {
    const std::string folder = makeTempDir();
    const char* before = std::getenv("XDG_DOWNLOAD_DIR");
    const std::optional<std::string> was = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("XDG_DOWNLOAD_DIR", folder.c_str(), 1);
    std::string told;
    const std::string error = offerInDownloads("quenmire-daily-2027-01-03.qmrp", "bytes", told);
    if (was)
        ::setenv("XDG_DOWNLOAD_DIR", was->c_str(), 1);
    else
        ::unsetenv("XDG_DOWNLOAD_DIR");
    EXPECT_EQ(error, "");
    EXPECT_EQ(readFileBytes(folder + "/quenmire-daily-2027-01-03.qmrp"), "bytes");
    EXPECT_NE(told.find(folder + "/quenmire-daily-2027-01-03.qmrp"), std::string::npos) << told;
}
