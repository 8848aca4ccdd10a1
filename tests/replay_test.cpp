// Replays: a recorded battle plays back checkpoint for checkpoint; a changed
// command or setup fails at the first checkpoint after the battles part; a
// damaged, foreign or hostile file is refused with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "PanelGreedyPlayer.h"
#include "PanelSmartPlayer.h"
#include "ReplayRun.h"
#include "battle_fixture.h"
#include "replay/GameVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayVerify.h"
#include "replay/StateDigest.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
// Tests take the shared replay by const reference and copy it before changing anything, so one
// test's change cannot reach another.
class ReplayTest : public BattleTest {
protected:
    // A whole stage 1 battle of the greedy player, recorded once for every test.
    static const Replay& greedyReplay() {
        // A function's static is initialised on the first call, so the battle is played once, by
        // whichever test asks first.
        static const Replay replay = [] {
            BattleRunSetup setup;
            setup.seed = 5;
            PanelGreedyPlayer player;
            return recordBattle(setup, &player).replay;
        }();
        return replay;
    }
};

// The update count after each frame and whether the state after it equals
// the other replay's: the first frame where two plays part.
int firstPartingUpdate(const Replay& a, const Replay& b) {
    // Plays the replay's commands on its own setup without looking at its checkpoints, and notes
    // the update count and state digest after every frame.
    auto play = [](const Replay& r) {
        auto battle = std::make_unique<Battle>(r.setup);
        std::vector<std::pair<int, std::uint64_t>> after;
        ReplayCommandFeed feed(r);
        for (int frame = 1; frame <= r.result.frames; ++frame) {
            battle->frame(feed.at(frame));
            after.push_back({battle->state.frameCount, battleDigest(*battle)});
        }
        return after;
    };
    const auto left = play(a), right = play(b);
    // Both halves of the pair count, so plays also part when a frame ends at a different update.
    // The result is the first replay's update count there.
    for (std::size_t i = 0; i < left.size() && i < right.size(); ++i)
        if (left[i] != right[i]) return left[i].first;
    // No difference within the frames both plays have; expectDesyncWhereTheyPart turns this into a
    // failure.
    return -1;
}

// The checkpoint a playback of a battle that parts at this update first fails.
int checkpointAtOrAfter(const Replay& replay, int update) {
    // Relies on checkpoints in rising order. With checkpoints at 500 and 1000, say, a parting at
    // 620 gives 1000 and one at exactly 500 gives 500, since the digest is of the state after the
    // parting frame.
    for (const ReplayCheckpoint& point : replay.checkpoints)
        if (point.update >= update) return point.update;
    // Past the last checkpoint only the final state is left to disagree, at the battle's last
    // update.
    return replay.result.updates;
}

// The changed replay parts from the original somewhere, and its playback
// fails at the first checkpoint at or after that update.
void expectDesyncWhereTheyPart(const Replay& original, const Replay& changed, const char* name) {
    const int parts = firstPartingUpdate(original, changed);
    ASSERT_GT(parts, 0) << name << ": the battles never part";
    // The changed replay still carries the original's checkpoints, which is what makes its
    // playback disagree with them.
    const ReplayCheck check = verifyReplay(changed);
    EXPECT_EQ(check.status, ReplayCheck::DESYNC) << name;
    EXPECT_EQ(check.update, checkpointAtOrAfter(original, parts)) << name << " (parts at " << parts << ")";
}

// Appends the FNV-1a sum of the body, lowest byte first: a sum of 0x0102030405060708 ends the file
// as 08 07 06 05 04 03 02 01. With a matching checksum an altered body gets past that test and
// reaches the checks on its fields.
std::string sealed(std::string body) {
    Fnv1a sum;
    sum.bytes(body.data(), body.size());
    for (int i = 0; i < 8; ++i) body.push_back(static_cast<char>(sum.value >> (8 * i)));
    return body;
}

// Takes off the eight checksum bytes; the input must be at least that long.
std::string unsealed(const std::string& bytes) { return bytes.substr(0, bytes.size() - 8); }

// The first byte of the setup: after magic, version, length, version text and rules hash.
// Where the stage block starts (after the header), and where the setup starts (after it).
std::size_t stageOffset(const Replay& replay) { return 4 + 2 + 1 + replay.gameVersion.size() + 8; }
std::size_t setupOffset(const Replay& replay) { return stageOffset(replay) + 1 + 1 + replay.stageFile.size() + 8; }
}  // namespace

// The shared replay is checked first, then its encoding, so a failure shows whether the recording
// or the file format is at fault.
TEST_F(ReplayTest, AGreedyBattleIsSmallRoundTripsAndVerifies) {
    const Replay& replay = greedyReplay();
    EXPECT_EQ(replay.result.end, ReplayEnd::WON);
    EXPECT_EQ(replay.gameVersion, gameVersion());
    ASSERT_GE(replay.checkpoints.size(), 3u);
    EXPECT_EQ(replay.checkpoints[0].update, REPLAY_CHECKPOINT_UPDATES);
    // Frames without a command are not stored, which helps keep the file small.
    for (const ReplayCommand& c : replay.commands) EXPECT_TRUE(c.commands.any()) << "frame " << c.frame;

    const std::string bytes = encodeReplay(replay);
    EXPECT_LT(bytes.size(), 8192u);
    Replay back;
    std::string error;
    ASSERT_TRUE(decodeReplay(bytes, back, error)) << error;
    EXPECT_EQ(back.setup.random, replay.setup.random);
    EXPECT_EQ(back.setup.levels, replay.setup.levels);
    EXPECT_EQ(back.commands, replay.commands);
    EXPECT_EQ(back.checkpoints, replay.checkpoints);
    EXPECT_EQ(back.result, replay.result);

    // The decoded copy is verified, not the original, so anything the encoding lost that matters
    // to the battle would show as a desync.
    const ReplayCheck check = verifyReplay(back);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;
    EXPECT_EQ(check.note, "");
}

// Each change touches one command and leaves the checkpoints alone. The expected update is not
// written down but worked out by playing both versions, so the test holds when the greedy player's
// battle changes.
TEST_F(ReplayTest, AChangedCommandFailsAtTheFirstCheckpointAfterIt) {
    const Replay& original = greedyReplay();
    // The middle card command, whose summon went through.
    std::size_t card = original.commands.size() / 2;
    while (original.commands[card].commands.card < 0) ++card;
    struct Change {
        const char* name;
        void (*apply)(ReplayCommand&);
    };
    const Change changes[] = {
        {"the other card", [](ReplayCommand& c) { c.commands.card = c.commands.card == 0 ? 1 : 0; }},
        {"a ring pressed elsewhere",
         [](ReplayCommand& c) {
             // The card stays in the command, so only the added press can make the battles part.
             c.commands.pressed = true;
             c.commands.pressX = 500;
             c.commands.pressY = 300;
         }},
        {"a frame late", [](ReplayCommand& c) { ++c.frame; }},
    };
    for (const Change& change : changes) {
        // A fresh copy for every change keeps them from adding up.
        Replay changed = original;
        change.apply(changed.commands[card]);
        expectDesyncWhereTheyPart(original, changed, change.name);
    }
}

TEST_F(ReplayTest, AChangedSetupByteFailsAtTheFirstCheckpointAfterTheBattlesPart) {
    const Replay& original = greedyReplay();
    const std::string bytes = encodeReplay(original);
    const std::size_t setup = setupOffset(original);
    // difficulty, speed, the ally count, a one-byte level for each, then the generator's words.
    const std::size_t levels = setup + 3;
    const struct {
        const char* name;
        std::size_t at;
        char value;
    } cases[] = {
        {"difficulty", setup + 0, 2},
        {"tavi's level", levels, 5},
        {"a generator byte", levels + ALLY_COUNT + 4 * 7 + 1, 0x5a},
    };
    for (const auto& c : cases) {
        std::string body = unsealed(bytes);
        ASSERT_NE(body[c.at], c.value) << c.name;
        body[c.at] = c.value;
        Replay changed;
        std::string error;
        ASSERT_TRUE(decodeReplay(sealed(body), changed, error)) << c.name << ": " << error;
        expectDesyncWhereTheyPart(original, changed, c.name);
    }
}

// A different rules hash stops the check before any verdict on the battle, while a different
// version text alone still lets the replay verify and only adds a note.
TEST_F(ReplayTest, OtherRulesAreRefusedAndAnotherGameVersionIsNoted) {
    Replay otherRules = greedyReplay();
    otherRules.rulesHash ^= 1;
    const ReplayCheck refused = verifyReplay(otherRules);
    EXPECT_EQ(refused.status, ReplayCheck::REFUSED);
    EXPECT_NE(refused.reason.find("other rules"), std::string::npos) << refused.reason;

    Replay otherVersion = greedyReplay();
    otherVersion.gameVersion = "0.0.9";
    const ReplayCheck noted = verifyReplay(otherVersion);
    EXPECT_EQ(noted.status, ReplayCheck::OK) << noted.reason;
    EXPECT_NE(noted.note.find("version 0.0.9"), std::string::npos) << noted.note;
}

TEST_F(ReplayTest, DamagedAndHostileFilesAreRefusedWithTheirReason) {
    const Replay& replay = greedyReplay();
    const std::string good = encodeReplay(replay);
    const std::size_t setup = setupOffset(replay);
    auto withByte = [&](std::size_t at, char value, bool reseal) {
        std::string body = reseal ? unsealed(good) : good;
        body[at] = value;
        return reseal ? sealed(body) : body;
    };
    std::string laterFormat = good;
    laterFormat[4] = static_cast<char>(REPLAY_FORMAT_VERSION + 1);
    const std::size_t stage = stageOffset(replay);
    const std::size_t lastOfName = stage + 1 + replay.stageFile.size();
    // A command count far past what the bytes hold, sealed so only the bound stops it:
    // after the difficulty and speed, the ally count and a byte per level
    // (all below 128), the generator's words and its rear.
    std::string body = unsealed(good);
    const std::size_t commandCount = setup + 2 + 1 + ALLY_COUNT + 4 * RandomGenerator::WORDS + 1;
    std::size_t countBytes = 1;
    while (static_cast<unsigned char>(body[commandCount + countBytes - 1]) & 0x80) ++countBytes;
    body.replace(commandCount, countBytes, "\xff\xff\xff\x01");
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;  // owned: one is built here
    } cases[] = {
        {"empty", "", "truncated: the file ends inside the header"},
        {"cut in the header", good.substr(0, 5), "truncated: the file ends inside the header"},
        {"cut short", good.substr(0, good.size() - 20), "damaged: the checksum does not match"},
        {"one byte flipped", withByte(setup + 20, 0x33, false), "damaged: the checksum does not match"},
        {"another file", "PNG\x0d" + good.substr(4), "not a replay"},
        {"a later format", laterFormat,
         ("unsupported replay format version " + std::to_string(REPLAY_FORMAT_VERSION + 1) + " (this game reads 1 to " +
          std::to_string(REPLAY_FORMAT_VERSION) + ")")},
        {"more allies than the table's, sealed", withByte(setup + 2, static_cast<char>(ALLY_COUNT + 1), true),
         "the ally count"},
        {"a stage kind of 7, sealed", withByte(stage, 7, true), "damaged: the stage's kind 7 is outside 0 to 2"},
        {"a stage the game lacks, sealed", withByte(lastOfName, 'Z', true), "a stage this game does not have"},
        {"speed 3, sealed", withByte(setup + 1, 3, true), "damaged: the speed 3 is outside 1 to 2"},
        {"a huge command count, sealed", sealed(body), "damaged: the command count is more than the file holds"},
        {"trailing bytes, sealed", sealed(unsealed(good) + "xyz"), "bytes after the result"},
        {"too large", std::string(MAX_REPLAY_BYTES + 1, 'Q'), "too large"},
    };
    for (const auto& c : cases) {
        Replay out;
        std::string error;
        EXPECT_FALSE(decodeReplay(c.bytes, out, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// A replay names how many allies' levels it holds: one written before an ally
// was added reads in a game that has it, the new ally not recruited; one from a
// game with more allies than this one's table is refused by that count.
TEST_F(ReplayTest, TheSetupHoldsItsAllyCountAndFewerReadAsNotRecruited) {
    Replay replay = greedyReplay();
    replay.setup.levels.back() = 4;
    const std::string bytes = encodeReplay(replay);
    const std::size_t count = setupOffset(replay) + 2, lastLevel = count + ALLY_COUNT;
    ASSERT_EQ(bytes[count], ALLY_COUNT);
    std::string fewer = unsealed(bytes);
    fewer[count] = static_cast<char>(ALLY_COUNT - 1);
    fewer.erase(lastLevel, 1);
    Replay read;
    std::string error;
    ASSERT_TRUE(decodeReplay(sealed(fewer), read, error)) << error;
    EXPECT_EQ(read.setup.levels.back(), 0) << "the ally past the count is not recruited";
    for (int i = 0; i + 1 < ALLY_COUNT; ++i) EXPECT_EQ(read.setup.levels[i], replay.setup.levels[i]) << i;
    EXPECT_EQ(read.commands, replay.commands);
}

// A battle with a later chapter's allies on the panel holds their levels, and
// its playback, their cards and skills included, verifies.
TEST_F(ReplayTest, ABattleWithTheLaterAlliesVerifies) {
    BattleRunSetup setup;
    setup.stage = 2;
    setup.seed = 3;
    for (int i = FIRST_CHAPTER_ALLY_COUNT; i < ALLY_COUNT; ++i) setup.levels[i] = SKILL_UPGRADE_LEVEL + i;
    PanelSmartPlayer player;
    const Replay replay = recordBattle(setup, &player).replay;
    std::set<int> cards, skills;
    for (const ReplayCommand& c : replay.commands) {
        cards.insert(c.commands.card);
        skills.insert(c.commands.skill);
    }
    for (int i = FIRST_CHAPTER_ALLY_COUNT; i < ALLY_COUNT; ++i) {
        EXPECT_TRUE(cards.count(i)) << ALLIES[i].name << " was summoned";
        EXPECT_TRUE(skills.count(i)) << ALLIES[i].name << "'s skill was fired";
    }
    Replay back;
    std::string error;
    ASSERT_TRUE(decodeReplay(encodeReplay(replay), back, error)) << error;
    EXPECT_EQ(back.setup.levels, replay.setup.levels);
    const ReplayCheck check = verifyReplay(back);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;
}

// Covers the same refusals through real paths: a file cut short, a missing one and a folder all
// give REFUSED.
TEST_F(ReplayTest, FilesAreWrittenWholeAndReadBack) {
    const std::string folder = makeTempDir();
    const std::string path = folder + "/battle.qmr";
    std::string error;
    ASSERT_TRUE(writeReplayFile(path, greedyReplay(), error)) << error;
    ReplayCheck check = verifyReplayFile(path);
    EXPECT_EQ(check.status, ReplayCheck::OK) << check.reason;

    writeFileBytes(path, readFileBytes(path).substr(0, 40));
    check = verifyReplayFile(path);
    EXPECT_EQ(check.status, ReplayCheck::REFUSED);
    EXPECT_NE(check.reason.find("damaged"), std::string::npos) << check.reason;
    EXPECT_EQ(verifyReplayFile(folder + "/missing.qmr").status, ReplayCheck::REFUSED);
    EXPECT_EQ(verifyReplayFile(folder).status, ReplayCheck::REFUSED);

    // Nothing is left behind by a write that cannot happen, and a setup the
    // reader would refuse is never written.
    EXPECT_FALSE(writeReplayFile(folder + "/no/such/folder/x.qmr", greedyReplay(), error));
    Replay unreadable = greedyReplay();
    // One above the highest level the reader accepts, so the writer has to turn it down itself.
    unreadable.setup.levels[0] = MAX_REPLAY_LEVEL + 1;
    EXPECT_FALSE(writeReplayFile(folder + "/high.qmr", unreadable, error));
    EXPECT_NE(error.find("a level"), std::string::npos) << error;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    // Only battle.qmr may remain. A leftover temporary file, a high.qmr or a newly made "no"
    // folder would raise the count.
    EXPECT_EQ(files, 1);
}

// A replay of a player's stage carries the file: it reads back as the stage it
// played and verifies with no file on disk; the game's own stages are named by
// file, so the replay of one plays whatever stages come before or after it; a
// stage whose script has changed since is refused by name, before it is played.
TEST_F(ReplayTest, AReplayNamesItsStageAndCarriesAPlayersFile) {
    const std::string text =
        "name \"Carried\"\nbackground stage2\nmusic stage2\nboss-music stage2_boss\n"
        "every 60 before 600\n  spawn kedama1|kedama2 1300 150..500\nat 700\n  spawn gorm 2048 400 boss\n";
    std::string error;
    BattleRunSetup setup;
    setup.stage = 0;
    setup.playerStage = PlayerStage::read(text, "carried.stage", error);
    ASSERT_TRUE(setup.playerStage) << error;
    PanelGreedyPlayer player;
    const Replay recorded = recordBattle(setup, &player).replay;
    EXPECT_EQ(recorded.stageFile, "carried.stage");

    Replay read;
    ASSERT_TRUE(decodeReplay(encodeReplay(recorded), read, error)) << error;
    ASSERT_TRUE(read.setup.playerStage);
    EXPECT_EQ(read.setup.playerStage->text(), text);
    EXPECT_EQ(read.setup.stage, 0);
    EXPECT_EQ(verifyReplay(read).status, ReplayCheck::OK) << verifyReplay(read).reason;

    // The game's stage by name: the greedy replay of stage1 finds the file's row.
    Replay own;
    ASSERT_TRUE(decodeReplay(encodeReplay(greedyReplay()), own, error)) << error;
    EXPECT_EQ(own.stageFile, STAGES[0].file);
    EXPECT_EQ(own.setup.stage, 1);

    Replay changed = recorded;
    std::string edited = text;
    edited.replace(edited.find("at 700"), 6, "at 900");
    changed.setup.playerStage = PlayerStage::read(edited, "carried.stage", error);
    ASSERT_TRUE(changed.setup.playerStage) << error;
    const ReplayCheck refused = verifyReplay(changed);
    EXPECT_EQ(refused.status, ReplayCheck::REFUSED);
    EXPECT_NE(refused.reason.find("carried.stage has changed"), std::string::npos) << refused.reason;
}
