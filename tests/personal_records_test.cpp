// Personal records: what a result beats, and records.txt beside the save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "battle/CharacterIds.h"
#include "replay/PersonalRecords.h"
#include "support/Fixtures.h"

namespace {
// Fills in only what these tests compare; the other fields keep their defaults. The one BASE spawn
// is there for every result, so a battle with summons 0 still has a non-empty tally and must count
// as 0 summons, not 1.
BattleResult result(int stage, int difficulty, bool won, int updates, int summons) {
    BattleResult r;
    r.stage = stage;
    r.difficulty = difficulty;
    r.won = won;
    r.updates = updates;
    r.tally.alliesSpawned[unit::BASE] = 1;  // the hut is no summon
    if (summons > 0) r.tally.alliesSpawned[unit::TAVI] = summons;
    return r;
}
}  // namespace

// The steps share one set of records, so their order matters: each step starts from the record the
// one before it left. The two bests move apart: 2500 updates with 30 summons turns {3000, 20} into
// {2500, 20}, then 2600 with 12 gives {2500, 12}, a pair no single battle reached.
TEST(PersonalRecords, AResultBeatsWhatItImprovesOn) {
    const struct {
        const char* name;
        BattleResult result;
        bool fastest, fewest;
        PersonalRecord after;
    } steps[] = {
        // In order, on the same records: stage 2 at HARD, then others.
        {"the first win beats both", result(2, 2, true, 3000, 20), true, true, {3000, 20}},
        {"a loss beats nothing", result(2, 2, false, 100, 0), false, false, {3000, 20}},
        {"slower with more summons", result(2, 2, true, 3100, 25), false, false, {3000, 20}},
        {"equal is no record", result(2, 2, true, 3000, 20), false, false, {3000, 20}},
        {"faster only", result(2, 2, true, 2500, 30), true, false, {2500, 20}},
        {"fewer only", result(2, 2, true, 2600, 12), false, true, {2500, 12}},
        {"no summons at all", result(2, 2, true, 2400, 0), true, true, {2400, 0}},
    };
    PersonalRecords records;
    for (const auto& step : steps) {
        // Copied before the fold, which may change the entry. On the first step the lookup itself
        // adds a default record, so a default one has to count as no win yet for the first win to
        // beat both.
        const PersonalRecord before = records.byStage[{2, 2}];
        const RecordsBeaten beaten = foldResult(records, step.result);
        EXPECT_EQ(beaten.fastestWin, step.fastest) << step.name;
        EXPECT_EQ(beaten.fewestSummons, step.fewest) << step.name;
        if (step.result.won) {
            EXPECT_EQ(beaten.before, before) << step.name;
        }
        EXPECT_EQ((records.byStage[{2, 2}]), step.after) << step.name;
    }
    // Other stages and difficulties keep their own.
    EXPECT_TRUE(foldResult(records, result(2, 3, true, 9000, 50)).any());
    // Each of these two keys differs from {2, 2} in one part. 9000 updates and 50 summons are
    // worse than {2400, 0}, so they could beat nothing if stage or difficulty were left out of the
    // key.
    EXPECT_TRUE(foldResult(records, result(3, 2, true, 9000, 50)).any());
    EXPECT_EQ((records.byStage[{2, 2}]), (PersonalRecord{2400, 0}));
}

TEST(PersonalRecords, TheFileRoundTripsAndADamagedOneGivesNone) {
    const std::string folder = makeTempDir();
    const std::string path = recordsPathBeside(folder + "/save.dat");
    EXPECT_EQ(path, folder + "/records.txt");

    // No file: no records and nothing said.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(loadRecords(path).byStage.empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    PersonalRecords records;
    foldResult(records, result(1, 0, true, 1892, 14));
    foldResult(records, result(5, 3, true, 4100, 60));
    std::string error;
    ASSERT_TRUE(saveRecords(path, records, error)) << error;
    // Compared as whole text, so a change to the heading, the order of the fields or the order of
    // the lines fails here.
    EXPECT_EQ(readFileBytes(path),
              "# Quenmire personal records: stage difficulty fastest-win-updates fewest-summons\n"
              "1 0 1892 14\n5 3 4100 60\n");
    EXPECT_EQ(loadRecords(path), records);

    // In turn: a field short, a field too many, zero updates, stage zero, negative updates, one
    // stage and difficulty twice, no numbers, and a number too large for 64 bits. One bad line
    // costs the whole file: the duplicate's first line is good, yet nothing is loaded.
    for (const char* damaged : {"1 0 1892\n", "1 0 1892 14 7\n", "1 0 0 14\n", "0 0 10 1\n", "1 0 -5 1\n",
                                "1 0 10 1\n1 0 20 2\n", "x y z w\n", "1 0 99999999999999999999 1\n"}) {
        writeFileBytes(path, std::string("# records\n") + damaged);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(loadRecords(path).byStage.empty()) << damaged;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("records.txt: line "), std::string::npos) << said;
        EXPECT_NE(said.find(" is not a record"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// records.txt that cannot be used is never written over: a damaged one is kept
// aside as it was (and a new one may then be written), one that cannot be read
// at all (a link, a FIFO, a folder) is left as it is and no records are written.
TEST(PersonalRecords, AFileThatCannotBeUsedIsKeptAsideOrLeftAlone) {
    struct Case {
        const char* name;
        // Returns void because ASSERT_* needs that; a failed assertion in it ends only that call,
        // and the case goes on.
        void (*make)(const std::string& path);
        bool writable;
    };
    // The NUL case gives its length, 6, since a string made from the bare literal would end at the
    // first NUL.
    const Case cases[] = {
        {"a bad line", [](const std::string& p) { writeFileBytes(p, "# records\n1 0 x 14\n"); }, true},
        {"a duplicate", [](const std::string& p) { writeFileBytes(p, "1 0 10 1\n1 0 10 1\n"); }, true},
        {"binary with NUL bytes", [](const std::string& p) { writeFileBytes(p, std::string("1 0\0\x01\xff", 6)); },
         true},
        {"over 64 KB", [](const std::string& p) { writeFileBytes(p, std::string(70 * 1024, '#')); }, true},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, false},
        {"a link to a records file",
         [](const std::string& p) {
             // The target is a good records file, so only the link can be the reason for refusing
             // it.
             writeFileBytes(p + ".mine", "1 0 10 1\n");
             ASSERT_EQ(::symlink((p + ".mine").c_str(), p.c_str()), 0);
         },
         false},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a file kept aside by one is never met by the next.
        const std::string folder = makeTempDir();
        const std::string path = folder + "/records.txt";
        c.make(path);
        // symlink_status looks at the path itself, so a link to a regular file is not plain. Only
        // plain files are read here: opening a FIFO with no writer would block, and /dev/zero has
        // no end.
        const bool plain = std::filesystem::is_regular_file(std::filesystem::symlink_status(path));
        const std::string before = plain ? readFileBytes(path) : "";
        testing::internal::CaptureStderr();
        const RecordsFile read = loadRecordsFile(path);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(read.records.byStage.empty()) << c.name;
        EXPECT_NE(read.problem, "") << c.name;
        EXPECT_EQ(read.writable, c.writable) << c.name << ": " << read.problem;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
        EXPECT_NE(said.find(path), std::string::npos) << c.name << ": " << said;
        if (c.writable) {
            // Fatal, because the next check reads the file by this name.
            ASSERT_FALSE(read.keptAs.empty()) << c.name;
            EXPECT_EQ(readFileBytes(read.keptAs), before) << c.name;
        } else {
            EXPECT_TRUE(read.keptAs.empty()) << c.name;
        }
        if (std::filesystem::exists(path + ".mine")) {
            EXPECT_EQ(readFileBytes(path + ".mine"), "1 0 10 1\n");
        }
    }
}

// A player's stage's wins are kept by its file's name in a file of their own
// beside records.txt, whose lines stay what an older game reads; both come back.
TEST(PersonalRecords, APlayersStagesWinsKeepTheirOwnFile) {
    PersonalRecords records;
    foldResult(records, result(2, 1, true, 900, 3));
    BattleResult mine = result(0, 1, true, 700, 2);
    mine.playerStage = "rain.stage";
    EXPECT_TRUE(foldResult(records, mine).any());
    // 800 updates against 700, with the same 2 summons; the record must still be {700, 2} below.
    mine.updates = 800;
    EXPECT_FALSE(foldResult(records, mine).fastestWin) << "a slower win beats nothing";
    EXPECT_EQ(records.byStage.size(), 1u);
    ASSERT_EQ(records.byPlayerStage.size(), 1u);
    EXPECT_EQ((records.byPlayerStage.at({"rain.stage", 1})), (PersonalRecord{700, 2}));

    const std::string folder = makeTempDir(), path = folder + "/records.txt";
    std::string error;
    ASSERT_TRUE(saveRecords(path, records, error)) << error;
    EXPECT_EQ(readFileBytes(path), formatRecords(records)) << "records.txt holds the game's own stages alone";
    // Saving and loading are both given only the path of records.txt, so the place of the second
    // file has to follow from it.
    EXPECT_EQ(loadRecords(path), records);

    PersonalRecords none;
    // The 0 is the update count, refused here as it is in records.txt.
    EXPECT_FALSE(parsePlayerStageRecords("rain.stage 1 0 2\n", none, error)) << "a win takes an update";
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}
