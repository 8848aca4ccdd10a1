#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "scenes/Achievements.h"
#include "app/Game.h"
#include "assets/ButtonIds.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "battlescreen/StageScene.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayShelf.h"
#include "replay/ReplayVerify.h"
#include "replay/StateDigest.h"
#include "save/HintSettings.h"
#include "save/SoundSettings.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace fs = std::filesystem;

namespace {
// A click on a button of a layer: the pointer over it, down, then up.
template <typename Frame>
void click(const Layer& layer, int id, Frame frame) {
    // The ASSERT leaves only this helper when the button is missing; the calling test goes on
    // after the failure.
    const Button* button = layer.find(id);
    ASSERT_NE(button, nullptr) << "button " << id;
    const int x = static_cast<int>(button->x + button->width / 2), y = static_cast<int>(button->y + button->height / 2);
    // A click takes three frames: pointer over the button, press, release. Callers that count
    // frames must allow for all three.
    headless().setMouse(x, y, 0);
    frame();  // a release just before is seen first
    headless().queueMouse(x, y, 1);
    frame();
    headless().queueMouse(x, y, 0);
    frame();
}

// One frame of a scene run alone, as Game runs it: input sampled, the sound's frame begun.
void sceneFrame(Scene& scene) {
    // Input is sampled before the scene runs, so a mouse state queued by click is seen in this
    // very frame.
    Input::getInstance().update();
    SoundPlayer::getInstance().beginFrame();
    scene.frame();
}

// Compares with exact equality and no tolerance, since playback should repeat the battle's drawing
// with the same numbers. A field added to DrawCall counts only once it is listed here.
bool sameCall(const DrawCall& a, const DrawCall& b) {
    return a.op == b.op && a.file == b.file && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.srcX == b.srcX && a.srcY == b.srcY && a.scale == b.scale && a.angle == b.angle && a.text == b.text &&
           a.colour == b.colour && a.blendMode == b.blendMode && a.blendStrength == b.blendStrength;
}

// Returns the effects started since the sounds were last cleared, in order. It empties the whole
// list, other sounds included, so one call per frame gives that frame's effects and a call with
// the result ignored discards leftovers.
std::vector<int> effectSounds() {
    std::vector<int> ids;
    for (const SoundCall& call : headless().sounds)
        if (call.op == SoundCall::EFFECT) ids.push_back(call.id);
    headless().sounds.clear();
    return ids;
}

// A short recorded battle of stage 1, played headless with a summon now and then.

// A battle with a summon every 90 frames and the player's pause over
// `pausedFrom`..`pausedTo` (the toggles on those two frames).
Replay recordedWithAPause(int frames, int pausedFrom, int pausedTo) {
    BattleSetup setup = savedSetup(1);
    Battle battle(setup);
    ReplayRecorder recorder(setup);
    for (int frame = 1; frame <= frames; ++frame) {
        BattleCommands commands;
        if (frame % 90 == 0) commands.card = 0;
        commands.togglePause = frame == pausedFrom || frame == pausedTo;
        battle.frame(commands);
        recorder.afterFrame(frame, commands, battle);
    }
    return recorder.finish(battle);
}

Replay recordedBattle(int frames) { return recordedWithAPause(frames, -1, -1); }

// Stage 1 won at once, its end played out, its writes done and the frame after run.
void winOnce(Game& game) {
    game.startStage(1);
    game.frame();
    game.getBattleScene()->battle.state.won = true;
    for (int n = 0; n < 1000 && game.currentScene() == SceneId::Battle; ++n) game.frame();
    game.replays().archive().wait();
    game.frame();
}

class ReplayGameTest : public ::testing::Test {
protected:
    // A player who has seen the first battle's hints (a hint's pause is passed
    // over in playback: PlaybackPassesOverTheRecordedPauses).
    void SetUp() override {
        resetGameState();
        saveHintsWanted(settingsPath(file), false);
    }
    const std::string folder = makeTempDir();
    const std::string file = folder + "/savedata";
    const std::string replays = folder + "/replays";
};
}  // namespace

// A whole battle played with the mouse: its replay is written when it ends,
// verifies, and plays back through the game with the same sounds in the same
// frames and the same last screen.
TEST_F(ReplayGameTest, APlayedBattleIsRecordedAndPlaysBackAsItWasPlayed) {
    // Every achievement won before: their announcements are the game's, not the battle's.
    AchievementBook won;
    for (const Achievement& row : ACHIEVEMENTS) won.won[row.id] = {2027, 1, 1};
    writeFileBytes(folder + "/achievements.txt", formatAchievements(won));
    Game game(file);
    game.startStage(1);
    game.frame();
    std::vector<std::vector<int>> battleSounds{effectSounds()};
    std::vector<DrawCall> lastScreen;
    auto battleFrame = [&] {
        const bool battling = game.currentScene() == SceneId::Battle;
        game.frame();
        if (!battling) return;
        battleSounds.push_back(effectSounds());
        lastScreen = headless().calls;
        headless().calls.clear();
    };
    for (int n = 0; n < 40000 && game.currentScene() == SceneId::Battle; ++n) {
        if (n % 150 == 0)
            click(game.getBattleScene()->panelLayer, allyOfType(unit::TAVI)->card, battleFrame);
        else
            battleFrame();
    }
    ASSERT_NE(game.currentScene(), SceneId::Battle) << "the battle ends";
    game.replays().archive().wait();
    const std::vector<std::string> files = listReplayFiles(replays);
    ASSERT_EQ(files.size(), 1u);
    const ReplayCheck check = verifyReplayFile(replays + "/" + files[0]);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;
    ASSERT_TRUE(game.replays().lastReplay());
    EXPECT_NE(game.replays().lastReplay()->result.end, ReplayEnd::UNFINISHED);

    // "watch the replay" from the result page, at x1
    effectSounds();
    game.watchReplay(*game.replays().lastReplay());
    std::vector<std::vector<int>> playedSounds;
    std::vector<DrawCall> playedScreen;
    PlaybackScene& playback = game.replays().playback;
    do {
        headless().calls.clear();
        game.frame();
        playedSounds.push_back(effectSounds());
        playedScreen = headless().calls;
    } while (playback.phase() == PlaybackScene::Phase::Playing);
    EXPECT_EQ(playback.phase(), PlaybackScene::Phase::Ended) << playback.message();
    ASSERT_EQ(playedSounds.size(), battleSounds.size());
    for (std::size_t i = 0; i < playedSounds.size(); ++i)
        EXPECT_EQ(playedSounds[i], battleSounds[i]) << "frame " << i + 1;
    // The last screen is the battle's, with the playback's own strip drawn over it.
    ASSERT_GE(playedScreen.size(), lastScreen.size());
    // The same calls, with the playback's own strip drawn between the battle and the speaker.
    std::size_t same = 0;
    while (same < lastScreen.size() && sameCall(lastScreen[same], playedScreen[same])) ++same;
    EXPECT_GT(same, 20u) << "the battle's drawing comes first";
    const std::size_t speaker = lastScreen.size() - same;
    for (std::size_t i = 0; i < speaker; ++i)
        EXPECT_TRUE(sameCall(lastScreen[same + i], playedScreen[playedScreen.size() - speaker + i]))
            << "call " << same + i;
}

// Destroying the Game in the middle of a battle has to write the replay, so the inner scope ends
// before the folder is read. The frame count shows that none of the 400 frames was lost, and
// verifying shows that a battle without an ending can still be checked.
TEST_F(ReplayGameTest, QuittingMidBattleLeavesAnUnfinishedReplay) {
    {
        Game game(file);
        game.startStage(2);
        for (int n = 0; n < 400; ++n) game.frame();
    }
    const std::vector<std::string> files = listReplayFiles(replays);
    ASSERT_EQ(files.size(), 1u);
    Replay replay;
    std::string error;
    ASSERT_TRUE(readReplayFile(replays + "/" + files[0], replay, error)) << error;
    EXPECT_EQ(replay.result.end, ReplayEnd::UNFINISHED);
    EXPECT_EQ(replay.result.frames, 400);
    EXPECT_EQ(replay.setup.stage, 2);
    EXPECT_EQ(verifyReplay(replay).status, ReplayCheck::OK);
}

// The newest fifty stay; older ones go unless the player keeps them.
TEST_F(ReplayGameTest, TheNewestFiftyStayAndKeptOnesAreNeverDeleted) {
    const Replay replay = recordedBattle(5);
    long long now = 1'800'000'000;
    {
        // The clock moves on one second at each call, so the replays get different names and a
        // clear order of age.
        ReplayArchive archive(replays, folder + "/records.txt", [&now] { return now++; });
        for (int n = 0; n < 52; ++n) archive.postReplay(replay);
        archive.wait();
        std::vector<std::string> files = listReplayFiles(replays);
        ASSERT_EQ(files.size(), 50u);
        // The 52 replays carry the seconds ending in 000 to 051. Dropping 000 and 001 leaves 002
        // as the oldest, and the list runs from newest to oldest.
        EXPECT_EQ(files.back(), replayFileName(1'800'000'002, 0)) << "the two oldest went";
        std::string error;
        ASSERT_FALSE(setReplayKept(replays + "/" + files.back(), true, error).empty()) << error;
        // Nothing waits after these three, so the archive's destructor has to finish them before
        // the folder is read.
        for (int n = 0; n < 3; ++n) archive.postReplay(replay);
    }
    const std::vector<std::string> files = listReplayFiles(replays);
    // The kept replay does not count towards the fifty. Besides it there are 49 others, and three
    // more make 52, so two go and 50 plus the kept one remain.
    ASSERT_EQ(files.size(), 51u);
    EXPECT_TRUE(isKeptReplay(files.back()));
    EXPECT_EQ(files[0], replayFileName(1'800'000'054, 0));
}

// Pruning counts only the game's own files, never follows a link, and never
// deletes the replay it has just written, whatever the names say of the clock.
TEST_F(ReplayGameTest, PruningDeletesOnlyTheGamesOwnOlderFiles) {
    const Replay replay = recordedBattle(5);
    const std::string elsewhere = folder + "/elsewhere";
    fs::create_directories(replays);
    fs::create_directories(elsewhere);
    // A clock that once ran ahead named fifty replays ten years on.
    for (int n = 0; n < REPLAYS_KEPT; ++n) writeFileBytes(replays + "/" + replayFileName(2'100'000'000 + n, 0), "x");
    const std::string others[] = {"notes.qmrp", "mine.keep.qmrp", "20261216-143312.qmrp"};
    for (const std::string& name : others) writeFileBytes(replays + "/" + name, "the player's");
    writeFileBytes(elsewhere + "/" + replayFileName(1'000'000'000, 0), "a file of the player's elsewhere");
    fs::create_symlink(elsewhere + "/" + replayFileName(1'000'000'000, 0), replays + "/" + replayFileName(1'000, 0));
    {
        ReplayArchive archive(replays, folder + "/records.txt", [] { return 1'800'000'000LL; });
        archive.postReplay(replay);
        archive.wait();
        EXPECT_EQ(archive.takeFailure(), "");
        EXPECT_TRUE(fs::exists(archive.lastWritten())) << "the new replay stays";
    }
    const std::vector<std::string> files = listReplayFiles(replays);
    EXPECT_EQ(files.size(), static_cast<std::size_t>(REPLAYS_KEPT));
    EXPECT_NE(std::find(files.begin(), files.end(), replayFileName(1'800'000'000, 0)), files.end());
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(replays + "/" + name)) << name;
    EXPECT_TRUE(fs::exists(elsewhere + "/" + replayFileName(1'000'000'000, 0)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(replays + "/" + replayFileName(1'000, 0))));

    // A folder that is a link: nothing is written through it, and the failure says so.
    const std::string linked = folder + "/linked";
    fs::create_directory_symlink(elsewhere, linked);
    ReplayArchive archive(linked, folder + "/records.txt", [] { return 1'800'000'000LL; });
    archive.postReplay(replay);
    archive.wait();
    EXPECT_NE(archive.takeFailure().find("a link"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator{}), 1);
}

// A replay that cannot be kept is said once on screen and on stderr, and the
// result page offers to watch only a battle whose replay is there.
TEST_F(ReplayGameTest, AReplayThatCannotBeKeptIsSaidAndNotOffered) {
    auto offered = [](Game& game) { return game.replays().resultPanel.getLayer().find(btn::WATCH_REPLAY) != nullptr; };
    {
        writeFileBytes(replays, "a file where the folder goes");
        Game game(file);
        headless().messages.clear();
        testing::internal::CaptureStderr();
        winOnce(game);
        game.returnToMenu();
        winOnce(game);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(headless().messages.size(), 1u) << "once a session";
        EXPECT_NE(headless().messages[0].find("replays"), std::string::npos) << headless().messages[0];
        EXPECT_NE(said.find("replays"), std::string::npos) << said;
        fs::remove(replays);
    }
    {
        Game game(file);
        while (game.saveData().get(0) <= MAX_REPLAY_LEVEL) game.saveData().levelUp(0);
        headless().messages.clear();
        testing::internal::CaptureStderr();
        winOnce(game);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(offered(game)) << "no replay to watch";
        ASSERT_EQ(headless().messages.size(), 1u);
        EXPECT_NE(headless().messages[0].find("a level"), std::string::npos) << headless().messages[0];
        EXPECT_TRUE(listReplayFiles(replays).empty());
    }
    Game game(file);
    game.saveData().setDefaults();
    winOnce(game);
    EXPECT_TRUE(offered(game)) << "a battle with its replay";
    headless().messages.clear();
}

// records.txt that cannot be read is named once in a box and never written,
// not even by a win that beats every record.
TEST_F(ReplayGameTest, RecordsThatCannotBeReadAreSaidAndNeverWritten) {
    ASSERT_EQ(::mkfifo((folder + "/records.txt").c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    Game game(file);
    headless().messages.clear();
    winOnce(game);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.replays().recordsTroubled());
    ASSERT_EQ(headless().messages.size(), 1u);
    EXPECT_NE(headless().messages[0].find("records.txt"), std::string::npos) << headless().messages[0];
    EXPECT_NE(said.find("records.txt"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder + "/records.txt")));
    EXPECT_FALSE(fs::exists(folder + "/records.txt.tmp"));
    headless().messages.clear();
}

// The clock stands still here, so the time alone cannot tell the three files apart and none may
// overwrite another.
TEST_F(ReplayGameTest, ReplaysInOneSecondGetNamesOfTheirOwn) {
    ReplayArchive archive(replays, folder + "/records.txt", [] { return 1'800'000'000LL; });
    for (int n = 0; n < 3; ++n) archive.postReplay(recordedBattle(3));
    archive.wait();
    EXPECT_EQ(listReplayFiles(replays).size(), 3u);
}

TEST_F(ReplayGameTest, PlaybackRunsAtItsSpeedAndPauses) {
    PlaybackScene playback;
    playback.load(recordedBattle(100));
    ASSERT_EQ(playback.phase(), PlaybackScene::Phase::Playing);
    sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), 1);
    auto frame = [&] { sceneFrame(playback); };
    click(playback.getLayer(), btn::PLAY_X4, frame);
    // Taken after the click, because the click's own three frames also move the playback on.
    const int before = playback.framesPlayed();
    sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), before + 4);
    click(playback.getLayer(), btn::PLAY_PAUSE, frame);
    const int paused = playback.framesPlayed();
    for (int n = 0; n < 5; ++n) sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), paused);
    EXPECT_TRUE(playback.paused());
    click(playback.getLayer(), btn::PLAY_PAUSE, frame);
    // Forty frames at x4 would be 160 recorded frames, more than the 100 there are, so playback
    // has to stop at the end even in the middle of a group of four.
    for (int n = 0; n < 40; ++n) sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), 100) << "never past the recorded frames";
    EXPECT_EQ(playback.phase(), PlaybackScene::Phase::Ended);
}

// Seeking plays the battle again from its start (backwards) or on (forwards)
// to the frame sought: the battle there is the one played straight to it,
// digest for digest. A click on the bar, the arrows and the shoulders seek.
TEST_F(ReplayGameTest, SeekingToAFrameGivesTheBattleAsItStoodThere) {
    const Replay replay = recordedBattle(2400);
    std::vector<std::uint64_t> straight;  // the digest after each frame, [0] before the first
    {
        BattleSetup setup = replay.setup;
        Battle battle(setup);
        straight.push_back(battleDigest(battle));
        ReplayCommandFeed feed(replay);
        for (int f = 1; f <= replay.result.frames; ++f) {
            battle.frame(feed.at(f));
            straight.push_back(battleDigest(battle));
        }
    }
    PlaybackScene playback;
    playback.load(replay);
    struct Case {
        const char* how;
        int to;
    };
    const Case seeks[] = {{"forward", 1500}, {"back", 700}, {"to the start", 0}, {"to the end", 2400}, {"back", 1}};
    for (const Case& c : seeks) {
        playback.seekTo(c.to);
        EXPECT_EQ(playback.framesPlayed(), c.to) << c.how;
        EXPECT_EQ(battleDigest(playback.stage()->battle), straight[static_cast<std::size_t>(c.to)]) << c.how;
    }

    // A click on the bar's middle seeks to the middle; the right arrow ten seconds on.
    playback.seekTo(0);
    const int middleX = PlaybackScene::BAR_X + PlaybackScene::BAR_W / 2, barY = PlaybackScene::BAR_Y + 5;
    headless().setMouse(middleX, barY, 0);
    sceneFrame(playback);
    headless().queueMouse(middleX, barY, 1);
    sceneFrame(playback);
    headless().queueMouse(middleX, barY, 0);
    sceneFrame(playback);
    const int atMiddle = playback.framesPlayed();
    EXPECT_NEAR(atMiddle, replay.result.frames / 2, 10);
    EXPECT_EQ(battleDigest(playback.stage()->battle), straight[static_cast<std::size_t>(atMiddle)]);
    headless().setMouse(10, 10, 0);
    headless().pushKey(KEY_RIGHT);
    sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), atMiddle + 1 + PlaybackScene::JUMP_FRAMES);
    headless().pushKey(KEY_PAD_LEFT_SHOULDER);
    sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), atMiddle + 2);
    EXPECT_EQ(battleDigest(playback.stage()->battle), straight[static_cast<std::size_t>(atMiddle + 2)]);
}

// The player's pause in the recording is passed over in one frame, and shown
// on the bar.
TEST_F(ReplayGameTest, PlaybackPassesOverTheRecordedPauses) {
    PlaybackScene playback;
    playback.load(recordedWithAPause(400, 100, 280));
    ASSERT_EQ(playback.pauses().size(), 1u);
    EXPECT_EQ(playback.pauses()[0].first, 100);
    EXPECT_EQ(playback.pauses()[0].last, 280);
    playback.seekTo(99);
    sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), 280) << "the paused frames went by at once";
    EXPECT_FALSE(playback.stage()->battle.paused);
    int frames = 0;
    while (playback.phase() == PlaybackScene::Phase::Playing && frames < 400) {
        sceneFrame(playback);
        ++frames;
    }
    EXPECT_EQ(frames, 400 - 280);
}

// Another version is said before it starts; a checkpoint that does not match
// stops the playback there, naming the update.
TEST_F(ReplayGameTest, PlaybackSaysWhenTheGameChanged) {
    Replay older = recordedBattle(700);
    older.gameVersion = "0.0.1";
    PlaybackScene playback;
    playback.load(older);
    EXPECT_EQ(playback.phase(), PlaybackScene::Phase::Notice);
    EXPECT_NE(playback.message().find("0.0.1"), std::string::npos) << playback.message();
    sceneFrame(playback);
    EXPECT_EQ(playback.framesPlayed(), 0) << "nothing plays before the player says so";
    click(playback.getLayer(), btn::REPLAY_START, [&] { sceneFrame(playback); });
    EXPECT_EQ(playback.phase(), PlaybackScene::Phase::Playing);

    // The same scene is loaded a second time, so nothing of the first replay may carry over.
    Replay changed = recordedBattle(700);
    ASSERT_GE(changed.checkpoints.size(), 2u);
    // One flipped bit leaves the commands as they were, so only the comparison can fail. The first
    // checkpoint still matches, and the message has to name the second one's update.
    changed.checkpoints[1].digest ^= 1;
    playback.load(changed);
    for (int n = 0; n < 700 && playback.phase() == PlaybackScene::Phase::Playing; ++n) sceneFrame(playback);
    EXPECT_EQ(playback.phase(), PlaybackScene::Phase::Stopped);
    EXPECT_NE(playback.message().find("update " + std::to_string(changed.checkpoints[1].update)), std::string::npos)
        << playback.message();
}

// A refused file must leave the scene able to run a frame, and the bytes on disk must stay as they
// were.
TEST_F(ReplayGameTest, ADamagedFileIsRefusedAndLeftAlone) {
    fs::create_directories(replays);
    const std::string path = replays + "/" + replayFileName(1'800'000'000, 0);
    std::string bytes = encodeReplay(recordedBattle(10));
    // XOR with a value other than zero is certain to change the byte, whatever it held.
    bytes[bytes.size() / 2] ^= 0x5a;
    writeFileBytes(path, bytes);
    PlaybackScene playback;
    EXPECT_FALSE(playback.loadFile(path));
    EXPECT_EQ(playback.phase(), PlaybackScene::Phase::Refused);
    EXPECT_NE(playback.message().find("damaged"), std::string::npos);
    sceneFrame(playback);
    EXPECT_EQ(readFileBytes(path), bytes);
}

// The replays page lists what the folder holds and keeps what the player marks.
// A folder of thousands of files, some of them huge: the page lists them all
// and reads only the rows it shows, one page at a time.
TEST_F(ReplayGameTest, TheReplaysPageReadsOnlyThePageItShows) {
    fs::create_directories(replays);
    const int files = 3000;
    for (int n = 0; n < files; ++n) {
        const std::string path = replays + "/" + replayFileName(1'800'000'000 + n, 0);
        writeFileBytes(path, "");
        fs::resize_file(path, n % 100 == 0 ? 8ull << 30 : 100);  // sparse: no room on disk taken
    }
    ReplaysScene page;
    page.open(replays);
    ASSERT_EQ(page.entries().size(), static_cast<std::size_t>(files));
    for (int n = 0; n < files; ++n) {
        EXPECT_EQ(page.entries()[n].loaded, n < btn::REPLAY_ROWS) << n;
        if (n < btn::REPLAY_ROWS) {
            EXPECT_FALSE(page.entries()[n].readable) << n;
        }
    }
}

// The replays page lists what the folder holds and keeps what the player marks.
TEST_F(ReplayGameTest, TheReplaysPageListsAndKeeps) {
    Game game(file);
    game.startStage(1);
    for (int n = 0; n < 30; ++n) game.frame();
    // Leaving for the menu in mid-battle closes the recording, which is why the page lists it as
    // unfinished.
    game.returnToMenu();
    game.frame();
    click(game.replays().titleEntry, btn::REPLAYS, [&] { game.frame(); });
    ASSERT_EQ(game.currentScene(), SceneId::Replays) << "reached from the title page";
    ReplaysScene& page = game.replays().replaysPage;
    ASSERT_EQ(page.entries().size(), 1u);
    EXPECT_EQ(page.entries()[0].replay.result.end, ReplayEnd::UNFINISHED);
    click(page.getLayer(), btn::REPLAY_KEEP, [&] { game.frame(); });
    EXPECT_TRUE(page.entries()[0].kept);
    // The mark has to reach the disk as well as the page: isKeptReplay judges by the file's name.
    EXPECT_TRUE(isKeptReplay(listReplayFiles(replays)[0]));
    click(page.getLayer(), btn::REPLAY_ROW, [&] { game.frame(); });
    EXPECT_EQ(game.currentScene(), SceneId::Playback);
}

// KEEP marks and unmarks; delete asks once, and only yes deletes.
TEST_F(ReplayGameTest, TheReplaysPageUnkeepsAndDeletesAfterOneQuestion) {
    Game game(file);
    for (int battle = 0; battle < 2; ++battle) {
        game.startStage(2);
        for (int n = 0; n < 30; ++n) game.frame();
        game.returnToMenu();
        game.frame();
    }
    game.replays().archive().wait();
    game.showReplays();
    game.frame();
    ReplaysScene& page = game.replays().replaysPage;
    ASSERT_EQ(page.entries().size(), 2u);
    const auto frame = [&] { game.frame(); };
    click(page.getLayer(), btn::REPLAY_KEEP, frame);
    click(page.getLayer(), btn::REPLAY_KEEP, frame);
    EXPECT_FALSE(page.entries()[0].kept) << "a second press takes the mark off";
    EXPECT_FALSE(isKeptReplay(listReplayFiles(replays)[0]));

    const std::string newest = page.entries()[0].path;
    click(page.getLayer(), btn::REPLAY_DELETE, frame);
    ASSERT_TRUE(page.askingToDelete());
    click(page.getLayer(), btn::CONFIRM_NO, frame);
    EXPECT_FALSE(page.askingToDelete());
    EXPECT_EQ(listReplayFiles(replays).size(), 2u) << "no is no";
    click(page.getLayer(), btn::REPLAY_DELETE, frame);
    click(page.getLayer(), btn::CONFIRM_YES, frame);
    EXPECT_EQ(listReplayFiles(replays).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(newest));
    ASSERT_EQ(page.entries().size(), 1u);
    EXPECT_EQ(game.currentScene(), SceneId::Replays);
}

// The result page's statistics and the records a first win sets.
TEST_F(ReplayGameTest, AWinShowsItsStatisticsAndSetsRecords) {
    Game game(file);
    game.startStage(1);
    game.frame();
    game.getBattleScene()->hints.start(false);  // no first-battle hint holds it
    game.getBattleScene()->battle.state.magic = 100000;
    BattleCommands summon;  // one summon of the first ally, for its statistics row
    summon.card = 0;
    game.getBattleScene()->play(summon);
    game.getBattleScene()->battle.state.won = true;
    for (int n = 0; n < 1000 && game.currentScene() == SceneId::Battle; ++n) game.frame();
    ASSERT_EQ(game.currentScene(), SceneId::Clear);
    ResultPanel& panel = game.replays().resultPanel;
    click(panel.getLayer(), btn::SHOW_STATS, [&] { game.frame(); });
    EXPECT_TRUE(panel.statsOpen());
    bool titled = false, announced = false, named = false;
    for (const DrawCall& call : headless().calls) {
        titled |= call.text.rfind("BATTLE", 0) == 0;
        announced |= call.text.rfind("NEW RECORD", 0) == 0;
        // the ally by its name as the player reads it, never its code name
        named |= call.text.rfind(tr(ALLIES[0].label), 0) == 0;
        EXPECT_NE(call.text.rfind(ALLIES[0].name, 0), 0u) << call.text;
    }
    EXPECT_TRUE(titled);
    EXPECT_TRUE(named) << "the statistics name " << ALLIES[0].label;
    EXPECT_TRUE(announced) << "a first win beats the records, and the page says so";
    ASSERT_EQ(game.replays().records().byStage.count({1, 0}), 1u);
    game.replays().archive().wait();
    EXPECT_EQ(loadRecords(folder + "/records.txt"), game.replays().records());

    // "watch the replay" plays it over the page, and back leads to the page
    click(panel.getLayer(), btn::WATCH_REPLAY, [&] { game.frame(); });
    ASSERT_EQ(game.currentScene(), SceneId::Playback);
    click(game.replays().playback.getLayer(), btn::BACK, [&] { game.frame(); });
    EXPECT_EQ(game.currentScene(), SceneId::Clear);

    // the stage select shows them on the stage's button
    game.returnToMenu();
    game.frame();
    game.menu().buildPage(1);
    headless().calls.clear();
    game.frame();
    bool shown = false;
    for (const DrawCall& call : headless().calls) shown |= call.text.find(" summon") != std::string::npos;
    EXPECT_TRUE(shown);
}
