/*
 * Exercises the player's stored progress end to end: a record is loaded from a file, changed, and
 * written back, and the tests compare the bytes on disk, the values in memory and the lines on
 * stderr. Files are built by encoding values as 32-bit integers, with or without the check that a
 * save appends. A load can end three ways: whole, damaged (a copy is kept aside and saving goes
 * on) or unreadable (saving is refused). Autosave writes in the background, so a test must wait
 * for the writes before it looks at the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "save/SaveData.h"
#include "save/SaveFile.h"
#include "save/StartOver.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
// Lays values out as the save file does, four bytes each with the lowest first: 5000 is 0x1388 and
// becomes 88 13 00 00. The cast to unsigned makes a negative value shift as its two's complement
// bits, so -1 gives four FF bytes.
std::string encode(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (std::int32_t v : values)
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * b)));
    return bytes;
}

// Gives each test a record bound to a path in a temporary folder. The folder matters as much as
// the file, because backups, damaged copies and the temporary file all appear next to the save.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        // No file is created here, so a test that loads without writing one first gets a new game.
        file = makeTempDir() + "/savedata";
        record.setPath(file);
    }
    SaveData& save() { return record; }
    // The files beside the save whose names start with what follows "savedata".
    std::vector<std::string> beside(const std::string& start) const {
        std::vector<std::string> found;
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        // Full paths are collected, ready to be read or compared with the path the record reports.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
            if (entry.path().filename().string().rfind("savedata" + start, 0) == 0) found.push_back(entry.path());
        // The directory iterator gives entries in no fixed order.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string file;
    SaveData record;
};
}  // namespace

TEST_F(SaveDataTest, NewGameWritesTheDefaultRecord) {
    save().load();  // no file
    ASSERT_TRUE(save().save());
    // A new game is zero everywhere except levels 0 and 3, which start at 1, and the candy, which
    // starts at 10.
    std::vector<std::int32_t> expected(SaveData::SIZE, 0);
    expected[0] = 1;
    expected[3] = 1;
    expected[SaveData::CANDY] = 10;
    EXPECT_EQ(readFileBytes(file), withSaveCheck(encode(expected)));
}

// Covers both accepted forms: the first load reads bare values, the second reads the checked file
// that the save in between wrote.
TEST_F(SaveDataTest, RoundTripKeepsEveryValue) {
    std::vector<std::int32_t> values(SaveData::SIZE);
    // Every value a game can produce, large levels and candy included.
    for (int i = 0; i < 100; ++i) values[i] = i * 1000003;
    // Cleared marks are brought to 0 or 1 on load, so other numbers here would not survive the
    // round trip.
    for (int i = 100; i < SaveData::CANDY; ++i) values[i] = i % 2;
    // Close to the top of a 32-bit signed value (2147483647), yet still inside it.
    values[SaveData::CANDY] = 2000000011;
    values[SaveData::DIFFICULTY] = 2;
    // The plain file of earlier versions reads as it is, and is written back checked.
    writeFileBytes(file, encode(values));
    save().load();
    EXPECT_EQ(save().damageFound(), "");
    for (int i = 0; i < SaveData::SIZE; ++i) EXPECT_EQ(save().get(i), values[i]) << i;
    ASSERT_TRUE(save().save());
    EXPECT_EQ(readFileBytes(file), withSaveCheck(encode(values)));
    save().load();
    EXPECT_EQ(save().damageFound(), "");
    for (int i = 0; i < SaveData::SIZE; ++i) EXPECT_EQ(save().get(i), values[i]) << i;
}

// A file that does not read whole is kept aside as it was found, said once, and
// the record plays on with what could be read; the next save writes a whole file.
TEST_F(SaveDataTest, ASaveThatDoesNotReadWholeIsKeptAsideAndSaidOnce) {
    std::vector<std::int32_t> progress(SaveData::SIZE, 0);
    progress[0] = 42;
    progress[3] = 7;
    progress[SaveData::CANDY] = 5000;
    progress[SaveData::DIFFICULTY] = 2;
    // With candy at bytes 480 to 483, a cut at 100 or 300 bytes loses it and the default 10
    // stands, while a cut at 487 still holds all of it and gives 5000. Level 0 lies in the first
    // four bytes and survives every cut but the empty file.
    const std::string plain = encode(progress), checked = withSaveCheck(plain);
    std::string flipped = checked;
    // Byte 3 is the top byte of value 0, so flipping 0x10 there adds 1 << 28 to the level. The
    // check notices the change but cannot undo it, so the record keeps the altered level.
    flipped[3] ^= 0x10;  // tavi's level would read 268435498
    std::vector<std::int32_t> outOfRange = progress;
    outOfRange[SaveData::DIFFICULTY] = 9;
    struct Case {
        const char* name;
        std::string bytes;
        const char* found;
        int tavi, candy;  // what the record then holds
    };
    // The expected text is a fragment of the reason, not the whole message. In the oversized case
    // the filler alone is as long as the limit, so the file passes it whatever the length of the
    // values in front.
    const Case cases[] = {
        {"empty", "", "cut short", 1, 10},
        {"cut to 100 bytes", plain.substr(0, 100), "cut short", 42, 10},
        {"cut to 487 bytes", plain.substr(0, 487), "cut short", 42, 5000},
        {"a checked file cut in its values", withSaveCheck(plain.substr(0, 300)), "cut short", 42, 10},
        {"a flipped bit", flipped, "check does not match", 42 + (1 << 28), 5000},
        {"a broken check", checked.substr(0, checked.size() - 5) + "\x01QMck", "check does not match", 42, 5000},
        {"not whole values", plain + "ab", "whole number", 42, 5000},
        {"too large", plain + std::string(save_file::MAX_BYTES, 'x'), "larger than any save", 42, 5000},
        {"out of range", encode(outOfRange), "no game can reach", 42, 5000},
    };
    for (const Case& c : cases) {
        // Emptying the folder removes the previous case's damaged copy; otherwise the counts of
        // exactly one below would fail from the second case on.
        std::filesystem::remove_all(std::filesystem::path(file).parent_path());
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        writeFileBytes(file, c.bytes);
        testing::internal::CaptureStderr();
        save().load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(save().damageFound().find(c.found), std::string::npos) << c.name << ": " << save().damageFound();
        // Damage is kept distinct from a read failure: after damage the record may still be saved,
        // which the save further down relies on.
        EXPECT_EQ(save().readFailure(), "") << c.name;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
        EXPECT_NE(said.find(save().keptAsideAs()), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(save().get(0), c.tavi) << c.name;
        EXPECT_EQ(save().getCandy(), c.candy) << c.name;
        const std::vector<std::string> aside = beside(".damaged-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(aside[0], save().keptAsideAs()) << c.name;
        EXPECT_EQ(readFileBytes(aside[0]), c.bytes) << c.name << ": the file as it was found";
        ASSERT_TRUE(save().save()) << c.name;
        EXPECT_EQ(readFileBytes(aside[0]), c.bytes) << c.name << ": not written over by the save";
        save().load();
        // The file now holds whole values and a fresh check, so this load finds nothing wrong and
        // must not set a second copy aside.
        EXPECT_EQ(save().damageFound(), "") << c.name << ": the save wrote a whole file";
        EXPECT_EQ(save().getCandy(), c.candy) << c.name;
        EXPECT_EQ(beside(".damaged-").size(), 1u) << c.name;
    }
}

// A later version's file is longer: the values past those this one knows come
// back as they were, after the values it changed.
TEST_F(SaveDataTest, ALongerSaveKeepsItsUnknownTail) {
    std::vector<std::int32_t> values(save_layout::SIZE + 9, 1);
    values[SaveData::DIFFICULTY] = 3;
    // Multiples of 7 differ from each other and from the 1s in front, so a tail that was shifted,
    // cut or refilled would show.
    for (std::size_t i = save_layout::SIZE; i < values.size(); ++i) values[i] = static_cast<std::int32_t>(i * 7);
    const std::string bytes = encode(values);
    const std::string tail = bytes.substr(SaveData::FILE_BYTES);
    // The same values are tried bare and checked. The written size must be equal in both rounds:
    // an incoming check is replaced, not taken for part of the tail and followed by another.
    for (const std::string& stored : {bytes, withSaveCheck(bytes)}) {
        writeFileBytes(file, stored);
        save().load();
        EXPECT_EQ(save().damageFound(), "");
        EXPECT_EQ(save().getDifficulty(), 3);
        save().addCandy(4);
        ASSERT_TRUE(save().save());
        const std::string written = readFileBytes(file);
        ASSERT_EQ(written.size(), bytes.size() + save_file::CHECK_BYTES);
        EXPECT_EQ(written.substr(SaveData::FILE_BYTES, tail.size()), tail);
        // The stored candy is 1 and 4 was added, so 5 is expected at the candy's own offset.
        EXPECT_EQ(written.substr(SaveData::CANDY * 4, 4), encode({5}));
        EXPECT_EQ(readSaveBytes(written, false).faults, std::vector<std::string>{});
    }
}

// Each start over keeps what it erased under a name of its own.
TEST_F(SaveDataTest, EveryStartOverKeepsItsOwnBackup) {
    std::vector<std::string> kept;
    for (int candy : {111, 222, 333}) {
        // Adds just the difference to reach the wanted total. In the first round that is 111 - 10
        // = 101; after a start over the candy is back at 10, so the next adds 222 - 10 = 212.
        save().addCandy(candy - save().getCandy());
        std::string backup;
        ASSERT_EQ(startOver(save(), backup), "");
        kept.push_back(backup);
        EXPECT_EQ(save().getCandy(), 10);
    }
    ASSERT_EQ(beside(".bak-").size(), 3u);
    const int candies[] = {111, 222, 333};
    for (int k = 0; k < 3; ++k) {
        // A backup is itself a loadable save, so a second record opened on its path shows what was
        // erased.
        SaveData old(kept[k]);
        old.load();
        EXPECT_EQ(old.getCandy(), candies[k]) << kept[k];
    }
}

TEST_F(SaveDataTest, FailedSaveLeavesTheOldFileAsItWas) {
    // All values are 3, which differs from the defaults the failing save tries to write, so even a
    // partial overwrite would be seen.
    std::vector<std::int32_t> old(SaveData::SIZE, 3);
    writeFileBytes(file, encode(old));
    save().setDefaults();
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(file + ".tmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save().save());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not save"), std::string::npos) << err;
    EXPECT_EQ(readFileBytes(file), encode(old));
}

// Nothing is loaded here: a freshly built record already holds the new game's values, level 1 and
// 10 candy.
TEST_F(SaveDataTest, RecordOperations) {
    save().setCleared(2, 2);  // stage 3 at HARD
    EXPECT_EQ(save().get(112), 1);
    EXPECT_TRUE(save().isCleared(2, 2));
    EXPECT_FALSE(save().isCleared(2, 1));
    save().levelUp(0);  // tavi 1 -> 2
    EXPECT_EQ(save().get(0), 2);
    // Seven more steps take the level from 2 to 9, one short of the 10 at which the skill counts
    // as upgraded.
    for (int i = 0; i < 7; ++i) save().levelUp(0);
    EXPECT_FALSE(save().isSkillUpgraded(0));  // level 9
    save().levelUp(0);
    EXPECT_TRUE(save().isSkillUpgraded(0));  // level 10
    save().addCandy(-4);
    EXPECT_EQ(save().getCandy(), 6);
}

// Levels and candy below 0 become 0 but have no upper bound short of INT_MAX; any non-zero cleared
// mark becomes 1; a difficulty out of range falls back to 0.
TEST_F(SaveDataTest, ValuesNoGameReachesAreBroughtIntoRangeAndReportedOnce) {
    struct Case {
        const char* name;
        int index, stored, loaded;
    };
    const Case cases[] = {
        {"negative level", 0, -20, 0},
        {"lowest level", 15, INT_MIN, 0},
        {"negative candy", SaveData::CANDY, -5, 0},
        {"lowest candy", SaveData::CANDY, INT_MIN, 0},
        {"cleared mark above 1", 103, 7, 1},
        {"negative cleared mark", 119, -1, 1},
        {"difficulty out of range", SaveData::DIFFICULTY, INT_MAX, 0},
        // What buying can reach stays exactly as it is.
        {"a very high level", 3, 50000, 50000},
        {"the highest level", 12, INT_MAX, INT_MAX},
        {"the most candy", SaveData::CANDY, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values(SaveData::SIZE, 0);
        values[c.index] = c.stored;
        writeFileBytes(file, encode(values));
        testing::internal::CaptureStderr();
        save().load();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(save().get(c.index), c.loaded) << c.name;
        // A corrected value costs exactly one line on stderr, and a value that was fine costs
        // none.
        const bool changed = c.stored != c.loaded;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), changed ? 1 : 0) << c.name << ": " << err;
    }
}

// Sums are held between 0 and INT_MAX. Adding 600 to INT_MAX - 3 would overflow a plain int, and
// INT_MIN is the one amount that cannot be negated, so both ends need their own case.
TEST_F(SaveDataTest, CandyAndLevelsStopAtTheirLimits) {
    struct Case {
        const char* name;
        int candy, add, expected;
    };
    const Case cases[] = {
        {"plain gain", 10, 5, 15},
        {"plain spending", 10, -4, 6},
        {"gain past the top", INT_MAX - 3, 600, INT_MAX},
        {"spending past zero", 3, -10, 0},
        {"spending INT_MIN", 0, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> values(SaveData::SIZE, 0);
        values[SaveData::CANDY] = c.candy;
        writeFileBytes(file, encode(values));
        save().load();
        save().addCandy(c.add);
        EXPECT_EQ(save().getCandy(), c.expected) << c.name;
    }
    std::vector<std::int32_t> values(SaveData::SIZE, 0);
    // One more level would overflow, so levelUp must leave the value where it is.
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
        // A plain function pointer, so the lambdas capture nothing and get both paths as
        // arguments. A failed ASSERT inside one returns from that lambda only, and the loop
        // carries on.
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
        // remove_all because the last case may have left a folder; on a link it removes the link
        // and not its target.
        std::filesystem::remove_all(temp);
        std::filesystem::remove_all(elsewhere);
        // With the old save gone, a file of the right size can only come from this round's save.
        std::filesystem::remove(file);
        c.make(temp, elsewhere);
        save().setDefaults();
        save().addCandy(5);
        testing::internal::CaptureStderr();
        EXPECT_EQ(save().save(), c.saves) << c.name;
        // The text is not needed, but the capture has to be ended before the next round may start
        // another.
        testing::internal::GetCapturedStderr();
        if (c.saves) {
            EXPECT_EQ(readFileBytes(file).size(), SaveData::FILE_BYTES + save_file::CHECK_BYTES) << c.name;
            // symlink_status looks at the entry itself, so a leftover link counts as present
            // whatever it points to.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp))) << c.name;
        }
        // Only the link case creates this file; a save that wrote through the link would have
        // replaced "keep".
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(readFileBytes(elsewhere), "keep") << c.name;
        }
    }
}

TEST_F(SaveDataTest, AutosaveWritesEachChangeAndNothingElse) {
    save().setAutosave(true);
    save().saveIfChanged();
    save().waitForWrites();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed";

    save().levelUp(3);
    save().saveIfChanged();
    save().waitForWrites();
    // Level 3 sits at bytes 12 to 15 and went from 1 to 2.
    EXPECT_EQ(readFileBytes(file).substr(12, 4), encode({2}));

    // Many changes in a row: the last one is what the file ends with.
    for (int i = 0; i < 50; ++i) {
        save().addCandy(1);
        save().saveIfChanged();
    }
    save().waitForWrites();
    // Candy is value 120, so it starts at byte 480; 10 from the new game plus 50 single gains
    // makes 60.
    EXPECT_EQ(readFileBytes(file).substr(480, 4), encode({60}));
    EXPECT_EQ(save().takeAutosaveFailure(), "");
    save().setAutosave(false);
}

TEST_F(SaveDataTest, AFailedAutosaveGivesItsReason) {
    std::filesystem::create_directory(file + ".tmp");
    save().setAutosave(true);
    // Without a change saveIfChanged would have nothing to write, and no failure could arise.
    save().setDifficulty(2);
    save().saveIfChanged();
    save().waitForWrites();
    // Taking the reason also clears it, so a second call gives an empty string.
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
        {"link to a save elsewhere",
         [](const std::string& p) {
             writeFileBytes(p + ".elsewhere", encode(std::vector<std::int32_t>(SaveData::SIZE, 1)));
             ASSERT_EQ(::symlink((p + ".elsewhere").c_str(), p.c_str()), 0);
         }},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(file);
        c.make(file);
        // The type of the entry itself, not of a link's target. Renaming a finished temporary file
        // over it would turn it into a regular file, which the comparison after the saves would
        // catch.
        const auto before = std::filesystem::symlink_status(file).type();
        // Moves the candy away from 10 first, so the check below shows that the failed load reset
        // the record and did not just leave it alone.
        save().addCandy(500);
        testing::internal::CaptureStderr();
        save().load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(save().readFailure(), "") << c.name;
        EXPECT_EQ(save().getCandy(), 10) << c.name << ": a new game's record";
        // Autosave gets a real change to write, so the untouched file proves a refusal and not an
        // idle autosave.
        save().setAutosave(true);
        save().addCandy(7);
        save().saveIfChanged();
        save().waitForWrites();
        save().setAutosave(false);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(save().save()) << c.name;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << c.name;
        // The refusal comes before any writing starts, so not even a temporary file is left.
        EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << c.name;
        if (std::filesystem::exists(file + ".elsewhere")) {
            EXPECT_EQ(readFileBytes(file + ".elsewhere"), encode(std::vector<std::int32_t>(SaveData::SIZE, 1)))
                << c.name;
        }
    }
}

// The same for a file the player may not read: run as a user without permission
// (root reads anything, so as root the check drops to "nobody" in a child).
TEST_F(SaveDataTest, AFileThePlayerMayNotReadIsNeverWrittenOver) {
    std::vector<std::int32_t> progress(SaveData::SIZE, 0);
    progress[0] = 42;
    progress[SaveData::CANDY] = 777;
    const std::string dir = std::filesystem::path(file).parent_path().string();
    writeFileBytes(file, encode(progress));
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    // Replacing a file needs write permission on its folder, not on the file, so mode 0 alone
    // would not stop a save; the record has to refuse by itself.
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);  // the folder stays the player's to write
    // The statement runs in a child process, so the dropped user and the changed record never
    // reach this one. The group goes first, since after setuid the process may no longer change
    // it. Exit code 0 means the load and the save were both refused, 1 that one was not, and 3
    // that the user could not be dropped.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            save().load();
            const bool refused = save().readFailure().find("Permission denied") != std::string::npos;
            save().addCandy(1);
            std::_Exit(refused && !save().save() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "cannot read your progress");
    // The parent may not be root either, so it needs the permission back before it can compare the
    // bytes.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(readFileBytes(file), encode(progress));
}
