#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/GamePaths.h"
#include "app/Launch.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {
void makeData(const fs::path& dir) {
    fs::create_directories(dir / "r");
    writePngHeader((dir / DATA_PROBE).string(), 1024, 768);
}

// A build tree and an install side by side:
//   build/quenmire (+ marker naming build/run)   prefix/bin/quenmire
//   build/run/r/title.png                        prefix/share/quenmire/r/title.png
struct Trees {
    fs::path root = makeTempDir();
    fs::path buildBin = root / "build";
    fs::path stage = root / "build" / "run";
    fs::path prefixBin = root / "prefix" / "bin";
    fs::path installed = root / "prefix" / "share" / "quenmire";
    fs::path configured = root / "usr" / "share" / "quenmire";
    InstallLayout layout{"../share/quenmire", configured};

    Trees() {
        fs::create_directories(buildBin);
        fs::create_directories(prefixBin);
        writeFileBytes((buildBin / STAGE_MARKER).string(), stage.string() + "\n");
    }
};
}  // namespace

TEST(GamePaths, SearchOrderIsChosenThenBuildTreeThenInstalled) {
    Trees t;
    EXPECT_EQ(dataFolderCandidates(t.root / "mine", t.buildBin, t.layout), std::vector<fs::path>{t.root / "mine"});
    EXPECT_EQ(dataFolderCandidates({}, t.buildBin, t.layout),
              (std::vector<fs::path>{t.stage, t.root / "share" / "quenmire", t.configured}));
    // Installed: no marker beside the executable.
    EXPECT_EQ(dataFolderCandidates({}, t.prefixBin, t.layout), (std::vector<fs::path>{t.installed, t.configured}));
    // Installed at the configured prefix: that folder is searched once.
    InstallLayout here{"../share/quenmire", t.root / "prefix" / "bin" / ".." / "share" / "quenmire"};
    EXPECT_EQ(dataFolderCandidates({}, t.prefixBin, here), std::vector<fs::path>{t.installed});
    // A marker with a relative line names a folder beside the executable.
    writeFileBytes((t.buildBin / STAGE_MARKER).string(), "run\n");
    EXPECT_EQ(dataFolderCandidates({}, t.buildBin, t.layout).front(), t.buildBin / "run");
}

TEST(GamePaths, FirstFolderHoldingTheDataWins) {
    Trees t;
    auto fromBuild = dataFolderCandidates({}, t.buildBin, t.layout);
    EXPECT_EQ(findDataFolder(fromBuild), std::nullopt);
    makeData(t.configured);
    EXPECT_EQ(findDataFolder(fromBuild), t.configured);
    // A staged folder the art has not been drawn into yet is passed over.
    fs::create_directories(t.stage / "r");
    EXPECT_EQ(findDataFolder(fromBuild), t.configured);
    makeData(t.stage);
    EXPECT_EQ(findDataFolder(fromBuild), t.stage);
    // The installed game never plays the build tree's data.
    makeData(t.installed);
    EXPECT_EQ(findDataFolder(dataFolderCandidates({}, t.prefixBin, t.layout)), t.installed);
    // A chosen folder without the data is an error, not a reason to look elsewhere.
    EXPECT_EQ(findDataFolder(dataFolderCandidates(t.root, t.buildBin, t.layout)), std::nullopt);
}

TEST(GamePaths, SaveFolderFollowsXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/quenmire"},
        {nullptr, "/home/p", "/home/p/.local/share/quenmire"},
        {"", "/home/p", "/home/p/.local/share/quenmire"},
        {"relative/data", "/home/p", "/home/p/.local/share/quenmire"},  // only absolute paths count
        {"/x/data", nullptr, "/x/data/quenmire"},
        {nullptr, nullptr, ""},
        {nullptr, "relative-home", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultSaveFolder(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(GamePaths, MakeFolderCreatesMissingParentsPrivately) {
    const fs::path root = makeTempDir();
    const fs::path deep = root / "a" / "b" / "quenmire";
    EXPECT_EQ(makeFolder(deep), "");
    EXPECT_TRUE(fs::is_directory(deep));
    struct stat info {};
    ASSERT_EQ(::stat(deep.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // An existing folder is kept as it is.
    ::chmod(deep.c_str(), 0755);
    EXPECT_EQ(makeFolder(deep.string() + "/"), "");
    ASSERT_EQ(::stat(deep.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    // A file where a folder should be is reported by name.
    writeFileBytes((root / "file").string(), "x");
    EXPECT_NE(makeFolder(root / "file").find((root / "file").string()), std::string::npos);
    EXPECT_NE(makeFolder(root / "file" / "sub").find((root / "file").string()), std::string::npos);
    EXPECT_NE(makeFolder(""), "");
}

// The whole launch, as the entry point runs it: the data folder is entered, the
// save points into the player's folder, which is made when missing.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        before = fs::current_path();
        if (const char* x = std::getenv("XDG_DATA_HOME")) xdgBefore = x;
        root = makeTempDir();
        makeData(root / "data");
        ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    }
    void TearDown() override {
        fs::current_path(before);
        if (xdgBefore)
            ::setenv("XDG_DATA_HOME", xdgBefore->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    std::optional<int> launch(std::vector<std::string> args) {
        args.insert(args.begin(), "quenmire");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        CommandLine options;
        return prepareLaunch(static_cast<int>(args.size()), argv.data(), options, savePath);
    }
    fs::path before;
    std::optional<std::string> xdgBefore;
    fs::path root;
    std::string savePath = "unset";
};

TEST_F(LaunchTest, EntersTheDataFolderAndSavesInTheXdgFolder) {
    fs::current_path(root);
    EXPECT_EQ(launch({"--data-dir", "data"}), std::nullopt);  // relative to where the player stood
    EXPECT_EQ(fs::current_path(), root / "data");
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "quenmire"));
    EXPECT_EQ(savePath, (root / "xdg" / "quenmire" / "savedata").string());
}

TEST_F(LaunchTest, SaveDirIsTakenAsGivenAndMade) {
    fs::current_path(root);
    EXPECT_EQ(launch({"--data-dir", (root / "data").string(), "--save-dir", "mine/progress"}), std::nullopt);
    EXPECT_TRUE(fs::is_directory(root / "mine" / "progress"));
    EXPECT_FALSE(fs::exists(root / "xdg"));
    EXPECT_EQ(savePath, (root / "mine" / "progress" / "savedata").string());
}

TEST_F(LaunchTest, EndsBeforeAnyWindowWhenItCannotRun) {
    fs::current_path(root);
    writeFileBytes((root / "blocked").string(), "x");
    EXPECT_EQ(launch({"--bogus"}), 2);
    EXPECT_EQ(launch({"--help"}), 0);
    EXPECT_EQ(launch({"--version"}), 0);
    EXPECT_EQ(launch({"--data-dir", (root / "xdg").string()}), 1);
    EXPECT_EQ(launch({"--data-dir", "data", "--save-dir", "blocked"}), 1);
    // None of these touched the player's folder or moved the game.
    EXPECT_FALSE(fs::exists(root / "xdg"));
    EXPECT_EQ(fs::current_path(), root);
    EXPECT_EQ(savePath, "unset");
}
