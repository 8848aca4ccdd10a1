#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "save/Settings.h"
#include "support/Fixtures.h"

namespace {
struct SettingsTest : ::testing::Test {
    std::string dir = makeTempDir();
    std::string path = dir + "/settings.ini";
};
}  // namespace

// Values come back as written, unknown keys and their order survive, and the
// write leaves no temporary file behind.
TEST_F(SettingsTest, RoundTripKeepsUnknownKeysInOrder) {
    writeFileBytes(path, "volume=7\n# a comment\nwindow_w=800\nfuture_key = some text\n");
    Settings s;
    ASSERT_TRUE(s.load(path));
    s.setInt("window_w", 1600);
    s.setInt("fullscreen", 1);
    ASSERT_TRUE(s.save(path));
    EXPECT_EQ(readFileBytes(path), "volume=7\nwindow_w=1600\nfuture_key=some text\nfullscreen=1\n");
    EXPECT_EQ(readFileBytes(path + ".tmp"), "");
    Settings again;
    ASSERT_TRUE(again.load(path));
    EXPECT_EQ(again.getInt("window_w", 0, 0, 10000), 1600);
    EXPECT_EQ(again.getInt("fullscreen", 0, 0, 1), 1);
    EXPECT_EQ(again.getInt("volume", 0, 0, 10), 7);
}

// Anything that is not a whole number in range gives the fallback.
TEST_F(SettingsTest, DamagedValuesGiveTheFallback) {
    writeFileBytes(path,
                   "a=12x\nb=\nc=99999999999999999999\nd=-5\ne= 42 \nf=3.5\n\x01\x02garbage without equals\n=7\n"
                   "g=1\ng=2\n");
    Settings s;
    ASSERT_TRUE(s.load(path));
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"a", -1}, {"b", -1}, {"c", -1}, {"d", -1}, {"e", 42}, {"f", -1}, {"g", 2}, {"missing", -1}};
    for (const auto& c : cases) EXPECT_EQ(s.getInt(c.key, -1, 0, 100), c.expected) << c.key;
    EXPECT_EQ(s.getInt("d", 0, INT_MIN, INT_MAX), -5);
}

TEST_F(SettingsTest, MissingFileGivesDefaultsAndCanBeWritten) {
    Settings s;
    EXPECT_FALSE(s.load(dir + "/none.ini"));
    EXPECT_EQ(s.getInt("window_w", 1024, 0, 10000), 1024);
    s.setInt("window_w", 900);
    EXPECT_TRUE(s.save(dir + "/none.ini"));
    EXPECT_EQ(readFileBytes(dir + "/none.ini"), "window_w=900\n");
    // A folder that does not exist cannot hold the file; nothing else breaks.
    EXPECT_FALSE(s.save(dir + "/no/such/folder/settings.ini"));
}

// The temporary file goes through the game's one writer: a link placed there
// is never written through, and a FIFO there cannot hold the game.
TEST_F(SettingsTest, TheTemporaryFileNeitherFollowsALinkNorWaitsOnAFIFO) {
    const std::string elsewhere = dir + "/elsewhere";
    writeFileBytes(elsewhere, "keep");
    ASSERT_EQ(::symlink(elsewhere.c_str(), (path + ".tmp").c_str()), 0);
    Settings s;
    s.setInt("window_w", 900);
    ASSERT_TRUE(s.save(path));
    ASSERT_EQ(readFileBytes(elsewhere), "keep");
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(readFileBytes(path), "window_w=900\n");

    ASSERT_EQ(::mkfifo((path + ".tmp").c_str(), 0644), 0);
    s.setInt("window_w", 901);
    EXPECT_TRUE(s.save(path));
    EXPECT_EQ(readFileBytes(path), "window_w=901\n");
}

// Only a regular file is read, and only its first 64 KB; what is left out is
// said once. Keys of another version are kept, the first 64 of them.
TEST_F(SettingsTest, ReadsOnlyASaneFileAndKeepsABoundedNumberOfUnknownKeys) {
    std::string big;
    for (int i = 0; big.size() < 2 * Settings::LIMIT_BYTES; ++i)
        big += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    writeFileBytes(path, "window_w=800\n" + big + "window_h=600\n");
    Settings s;
    ASSERT_TRUE(s.load(path));
    ASSERT_EQ(s.loadNotes().size(), 1u);
    EXPECT_NE(s.loadNotes()[0].find("64 KB"), std::string::npos) << s.loadNotes()[0];
    EXPECT_EQ(s.getInt("window_w", 0, 0, 10000), 800);
    EXPECT_EQ(s.getInt("window_h", 0, 0, 10000), 0) << "past the limit";
    s.setInt("window_h", 700);
    ASSERT_TRUE(s.save(path));
    const std::string written = readFileBytes(path);
    // Every key of the game's own, and the first 64 of the others.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 64 + 2);
    EXPECT_NE(written.find("\nkey63=63\nwindow_h=700\n"), std::string::npos);
    // Saved again by a run that sets nothing (a sound choice saved on its own), the
    // game's own keys stay beyond the 64 others.
    Settings again;
    ASSERT_TRUE(again.load(path));
    ASSERT_TRUE(again.save(path));
    EXPECT_EQ(readFileBytes(path), written);

    writeFileBytes(path, "a=" + std::string(Settings::LONGEST_LINE, 'x') + "\nb=2\n");
    ASSERT_TRUE(s.load(path));
    EXPECT_EQ(s.loadNotes().size(), 1u);
    EXPECT_EQ(s.getInt("b", 0, 0, 9), 2);
}

// A file that is there but cannot be read gives the defaults and is never
// written over, not even by a save asked for later.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
        {"link to settings elsewhere",
         [](const std::string& p) {
             writeFileBytes(p + ".elsewhere", "window_w=700\n");
             ASSERT_EQ(::symlink((p + ".elsewhere").c_str(), p.c_str()), 0);
         }},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.make(path);
        const auto before = std::filesystem::symlink_status(path).type();
        Settings s;
        EXPECT_FALSE(s.load(path)) << c.name;
        EXPECT_NE(s.readFailure(), "") << c.name;
        EXPECT_EQ(s.getInt("window_w", 1024, 0, 10000), 1024) << c.name;
        s.setInt("window_w", 900);
        EXPECT_FALSE(s.save(path)) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.name;
        if (std::filesystem::exists(path + ".elsewhere")) {
            EXPECT_EQ(readFileBytes(path + ".elsewhere"), "window_w=700\n") << c.name;
        }
    }
}
