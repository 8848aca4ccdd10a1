/*
 * Checks how SaveData reads and writes its file: 122 values of 32 bits, 488 bytes, low byte first.
 * Many tests build such a file with encode, load it, and compare the getters or the bytes of the
 * next save with what was put in. Saving goes through a second file, named with .tmp at the end,
 * and several tests block that name or fill it with something odd. The autosave tests have to call
 * waitForWrites before they look at the disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "save/SaveData.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
// Spells the bytes out low one first, whatever the machine's own order: 10 becomes 0a 00 00 00.
// The cast to unsigned lets negative values through the same shifts, so -1 becomes four bytes of
// ff.
std::string encode(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (std::int32_t v : values)
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * b)));
    return bytes;
}

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        file = makeTempDir() + "/savedata";
        record.setPath(file);
    }
    // Gives the record, not the act of saving: save().save() is what writes the file.
    SaveData& save() { return record; }
    std::string file;
    SaveData record;
};
}  // namespace

TEST_F(SaveDataTest, NewGameWritesTheDefaultRecord) {
    save().load();  // no file
    ASSERT_TRUE(save().save());
    // Levels are indexed by type, so 0 and 3 are tavi and brisa at level 1; 120 holds the candy
    // and 121 the difficulty.
    std::vector<std::int32_t> expected(122, 0);
    expected[0] = 1;
    expected[3] = 1;
    expected[120] = 10;
    EXPECT_EQ(readFileBytes(file), encode(expected));
}

TEST_F(SaveDataTest, RoundTripKeepsEveryValue) {
    // Distinct levels would show two slots swapped; the largest, 99 * 1000003 = 99000297, still
    // fits. Marks stay 0 or 1 and the difficulty below 4, since load changes other values and the
    // bytes would no longer match.
    std::vector<std::int32_t> values(122);
    // Every value a game can produce, large levels and candy included.
    for (int i = 0; i < 100; ++i) values[i] = i * 1000003;
    for (int i = 100; i < 120; ++i) values[i] = i % 2;
    values[120] = 2000000011;
    values[121] = 2;
    writeFileBytes(file, encode(values));
    save().load();
    for (int i = 0; i < 122; ++i) EXPECT_EQ(save().get(i), values[i]) << i;
    ASSERT_TRUE(save().save());
    EXPECT_EQ(readFileBytes(file), encode(values));
}

TEST_F(SaveDataTest, ShortLongAndDamagedFiles) {
    // 100 bytes: the first 25 values are read, the rest are a new game's.
    std::vector<std::int32_t> first25(25, 7);
    writeFileBytes(file, encode(first25));
    save().load();
    EXPECT_EQ(save().get(24), 7);
    EXPECT_EQ(save().get(25), 0);
    EXPECT_EQ(save().getCandy(), 10);
    EXPECT_EQ(save().get(3), 7);

    // 600 bytes: only the first 488 count, and the next save writes 488.
    save().setDefaults();
    std::vector<std::int32_t> many(150, 5);
    // A 5 here would be out of range and load as 0, which could not be told from a value that was
    // never read.
    many[121] = 3;
    writeFileBytes(file, encode(many));
    save().load();
    EXPECT_EQ(save().getCandy(), 5);
    EXPECT_EQ(save().getDifficulty(), 3);
    ASSERT_TRUE(save().save());
    EXPECT_EQ(readFileBytes(file).size(), 488u);

    // A difficulty outside 0..3 starts at EASY; nothing else is touched.
    for (int bad : {7, -1, 4}) {
        std::vector<std::int32_t> values(122, 0);
        values[121] = bad;
        values[120] = 99;
        writeFileBytes(file, encode(values));
        save().load();
        EXPECT_EQ(save().getDifficulty(), 0) << bad;
        EXPECT_EQ(save().getCandy(), 99);
    }
}

TEST_F(SaveDataTest, FailedSaveLeavesTheOldFileAsItWas) {
    std::vector<std::int32_t> old(122, 3);
    writeFileBytes(file, encode(old));
    // The record now differs from the file, so a save that got through would be seen in the bytes.
    save().setDefaults();
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(file + ".tmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save().save());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not save"), std::string::npos) << err;
    EXPECT_EQ(readFileBytes(file), encode(old));
}

TEST_F(SaveDataTest, RecordOperations) {
    save().setCleared(2, 2);  // stage 3 at HARD
    // 100 + 2 * 5 + 2 = 112; steps of four would give 110.
    EXPECT_EQ(save().get(112), 1);
    EXPECT_TRUE(save().isCleared(2, 2));
    EXPECT_FALSE(save().isCleared(2, 1));
    save().levelUp(0);  // tavi 1 -> 2
    EXPECT_EQ(save().get(0), 2);
    // Seven more take level 2 to 9, one short of the upgrade.
    for (int i = 0; i < 7; ++i) save().levelUp(0);
    EXPECT_FALSE(save().isSkillUpgraded(0));  // level 9
    save().levelUp(0);
    EXPECT_TRUE(save().isSkillUpgraded(0));  // level 10
    save().addCandy(-4);
    EXPECT_EQ(save().getCandy(), 6);
}

TEST_F(SaveDataTest, ValuesNoGameReachesAreBroughtIntoRangeAndReportedOnce) {
    struct Case {
        const char* name;
        int index, stored, loaded;
    };
    const Case cases[] = {
        {"negative level", 0, -20, 0},
        {"lowest level", 15, INT_MIN, 0},
        {"negative candy", 120, -5, 0},
        {"lowest candy", 120, INT_MIN, 0},
        {"cleared mark above 1", 103, 7, 1},
        {"negative cleared mark", 119, -1, 1},
        {"difficulty out of range", 121, INT_MAX, 0},
        // What buying can reach stays exactly as it is.
        {"a very high level", 3, 50000, 50000},
        {"the highest level", 12, INT_MAX, INT_MAX},
        {"the most candy", 120, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        // Everything else is 0 and in range, so one bad value has to give exactly one line on
        // stderr.
        std::vector<std::int32_t> values(122, 0);
        values[c.index] = c.stored;
        writeFileBytes(file, encode(values));
        testing::internal::CaptureStderr();
        save().load();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(save().get(c.index), c.loaded) << c.name;
        const bool changed = c.stored != c.loaded;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), changed ? 1 : 0) << c.name << ": " << err;
    }
}

TEST_F(SaveDataTest, CandyAndLevelsStopAtTheirLimits) {
    struct Case {
        const char* name;
        int candy, add, expected;
    };
    // INT_MAX - 3 + 600 does not fit an int, and neither does the positive counterpart of INT_MIN,
    // so neither a plain sum nor a plain negation would do.
    const Case cases[] = {
        {"plain gain", 10, 5, 15},
        {"plain spending", 10, -4, 6},
        {"gain past the top", INT_MAX - 3, 600, INT_MAX},
        {"spending past zero", 3, -10, 0},
        {"spending INT_MIN", 0, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values(122, 0);
        values[120] = c.candy;
        writeFileBytes(file, encode(values));
        save().load();
        save().addCandy(c.add);
        EXPECT_EQ(save().getCandy(), c.expected) << c.name;
    }
    std::vector<std::int32_t> values(122, 0);
    values[0] = INT_MAX;
    writeFileBytes(file, encode(values));
    save().load();
    save().levelUp(0);
    EXPECT_EQ(save().get(0), INT_MAX);
}

// Whatever stands where the temporary file goes, the save neither hangs nor
// writes through it.
TEST_F(SaveDataTest, SpecialFilesInTheTemporaryFilesPlace) {
    const std::string temp = file + ".tmp";
    const std::string elsewhere = file + ".elsewhere";
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get both paths handed in.
        // Returning void is what lets them use ASSERT_EQ, which on failure leaves only the lambda.
        void (*make)(const std::string& temp, const std::string& elsewhere);
        bool saves;
    };
    const Case cases[] = {
        {"stale file", [](const std::string& t, const std::string&) { writeFileBytes(t, "old"); }, true},
        {"FIFO", [](const std::string& t, const std::string&) { ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0); }, true},
        {"link to another file",
         [](const std::string& t, const std::string& e) {
             writeFileBytes(e, "keep");
             ASSERT_EQ(::symlink(e.c_str(), t.c_str()), 0);
         },
         true},
        {"folder", [](const std::string& t, const std::string&) { std::filesystem::create_directory(t); }, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(temp);
        std::filesystem::remove_all(elsewhere);
        std::filesystem::remove(file);
        c.make(temp, elsewhere);
        save().setDefaults();
        save().addCandy(5);
        testing::internal::CaptureStderr();
        EXPECT_EQ(save().save(), c.saves) << c.name;
        testing::internal::GetCapturedStderr();
        if (c.saves) {
            EXPECT_EQ(readFileBytes(file).size(), 488u) << c.name;
            // symlink_status looks at the name itself, so a link left behind would be found even
            // if its target were missing.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp))) << c.name;
        }
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(readFileBytes(elsewhere), "keep") << c.name;
        }
    }
}

TEST_F(SaveDataTest, AutosaveWritesEachChangeAndNothingElse) {
    save().setAutosave(true);
    save().saveIfChanged();
    // Without this wait the missing file would prove nothing, as a write might still be on its
    // way.
    save().waitForWrites();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed";

    save().levelUp(3);
    save().saveIfChanged();
    save().waitForWrites();
    // Value 3 starts at byte 3 * 4 = 12; brisa went from 1 to 2.
    EXPECT_EQ(readFileBytes(file).substr(12, 4), encode({2}));

    // Many changes in a row: the last one is what the file ends with.
    for (int i = 0; i < 50; ++i) {
        save().addCandy(1);
        save().saveIfChanged();
    }
    save().waitForWrites();
    // Value 120 starts at byte 480, and 10 plus 50 gains of 1 make 60.
    EXPECT_EQ(readFileBytes(file).substr(480, 4), encode({60}));
    EXPECT_EQ(save().takeAutosaveFailure(), "");
    save().setAutosave(false);
}

TEST_F(SaveDataTest, AFailedAutosaveGivesItsReason) {
    std::filesystem::create_directory(file + ".tmp");
    save().setAutosave(true);
    // Something has to change first, or saveIfChanged would have nothing to write and no failure
    // to report.
    save().setDifficulty(2);
    save().saveIfChanged();
    save().waitForWrites();
    const std::string why = save().takeAutosaveFailure();
    EXPECT_NE(why.find("savedata.tmp"), std::string::npos) << why;
    EXPECT_EQ(save().takeAutosaveFailure(), "") << "handed out once";
    save().setAutosave(false);
}

// A save that is there but cannot be read is the player's progress all the
// same: the game says why, plays a new game's record, and neither autosave nor
// the save at exit writes over the file.
TEST_F(SaveDataTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(file);
        c.make(file);
        // The type is compared, not the content: reading the FIFO or the endless device would not
        // come to an end. symlink_status keeps the link apart from what it points to.
        const auto before = std::filesystem::symlink_status(file).type();
        // Makes the record differ from a new game's, so 10 candy after load shows that the failed
        // read reset it.
        save().addCandy(500);
        testing::internal::CaptureStderr();
        save().load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(save().readFailure(), "") << c.name;
        EXPECT_EQ(save().getCandy(), 10) << c.name << ": a new game's record";
        save().setAutosave(true);
        save().addCandy(7);
        save().saveIfChanged();
        save().waitForWrites();
        save().setAutosave(false);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(save().save()) << c.name;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << c.name;
    }
}

// The same for a file the player may not read: run as a user without permission
// (root reads anything, so as root the check drops to "nobody" in a child).
TEST_F(SaveDataTest, AFileThePlayerMayNotReadIsNeverWrittenOver) {
    std::vector<std::int32_t> progress(122, 0);
    progress[0] = 42;
    progress[120] = 777;
    const std::string dir = std::filesystem::path(file).parent_path().string();
    writeFileBytes(file, encode(progress));
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);  // the folder stays the player's to write
    // Runs in a child process, so giving up root does not affect the other tests. The group goes
    // first, as setgid needs the rights that setuid gives away. Exit code 3 means they could not
    // be dropped, 1 that the expected read failure was missing or the save went through, 0 that
    // both were refused; the child's stderr must hold the message as well.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            save().load();
            const bool refused = save().readFailure().find("Permission denied") != std::string::npos;
            save().addCandy(1);
            std::_Exit(refused && !save().save() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "cannot read your progress");
    // The test itself has to read the file again, which mode 0 would forbid to a user other than
    // root.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(readFileBytes(file), encode(progress));
}
