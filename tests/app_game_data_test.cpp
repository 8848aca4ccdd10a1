// Start-up finds every image the game loads, and names what is missing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "menu_art_folder.h"

namespace {
// A run folder holding every image of the game except `left out`.
std::vector<ImageStub> everyImageBut(const std::vector<std::string>& all, const std::vector<std::string>& leftOut) {
    // Taken by reference, so the c_str() pointers handed to the stubs belong to the strings in
    // `all` and not to a copy that ends with each round.
    std::vector<ImageStub> stubs;
    for (const std::string& path : all)
        if (std::find(leftOut.begin(), leftOut.end(), path) == leftOut.end()) stubs.push_back({path.c_str(), 64, 64});
    return stubs;
}
}  // namespace

TEST(GameData, EveryImageTheGameLoadsIsChecked) {
    const std::vector<std::string> all = gameImages();
    // A sample of the list, not the whole: a new image does not need a line here.
    for (const char* path : {"r/title.png", "r/menu_stage4.png", "r/summon_back.png", "r/tavi.png", "r/kedama1-2.png",
                             "r/ice.png", "r/back_m.png", "r/gameover.png"})
        EXPECT_NE(std::find(all.begin(), all.end(), path), all.end()) << path;
    // A set drops repeats, so equal sizes mean that no path occurs twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "each listed once";
}

TEST(GameData, MissingImagesAreNamedAndDecidePlaying) {
    const std::vector<std::string> all = gameImages();
    struct Case {
        const char* name;
        std::vector<std::string> leftOut;
        bool playable;
    };
    // The rows sit on both sides of the limit: three missing images still leave the game playable,
    // four do not. The title is the exception, since it alone is enough to stop the game.
    const Case cases[] = {
        {"complete", {}, true},
        {"one stage button", {"r/menu_stage4.png"}, true},
        {"a few", {"r/menu_stage4.png", "r/tavi.png", "r/hit.png"}, true},
        {"more than a few", {"r/menu_stage4.png", "r/tavi.png", "r/hit.png", "r/ice.png"}, false},
        {"the title", {"r/title.png"}, false},
        {"all of them", all, false},
    };
    for (const Case& c : cases) {
        ArtFolder folder(everyImageBut(all, c.leftOut));
        const GameDataCheck check = checkGameData();
        // Both lists are sorted before comparing, so the test does not depend on the order in
        // which missing images are reported.
        std::vector<std::string> expected = c.leftOut;
        std::vector<std::string> missing = check.missing;
        std::sort(expected.begin(), expected.end());
        std::sort(missing.begin(), missing.end());
        EXPECT_EQ(missing, expected) << c.name;
        EXPECT_EQ(playable(check), c.playable) << c.name;
    }
}

TEST(GameData, AnUnreadableImageCountsAsMissing) {
    const std::vector<std::string> all = gameImages();
    ArtFolder folder(everyImageBut(all, {}));
    // The file exists but holds no image, so a check for existence alone would fail this test.
    writeFileBytes("r/menu_stage4.png", "not a picture");
    const GameDataCheck check = checkGameData();
    EXPECT_EQ(check.missing, std::vector<std::string>{"r/menu_stage4.png"});
    const std::string message = incompleteDataMessage(check, "/games/quenmire/r");
    EXPECT_NE(message.find("incomplete"), std::string::npos) << message;
    EXPECT_NE(message.find("/games/quenmire/r"), std::string::npos) << message;
}

// Damaged or oversized images count as missing ones, each with what is wrong;
// with every image cut short after its header the game cannot start.
TEST(GameData, DamagedAndOversizedImagesCountAsMissing) {
    const std::vector<std::string> all = gameImages();
    ArtFolder folder(everyImageBut(all, {}));
    // Read once before any damage, so each case starts from the same good bytes and not from the
    // previous case's result.
    const std::string whole = readFileBytes("r/menu_stage4.png");
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
        const char* fault;
    };
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the first case keeps the
    // image's size but none of its pixels. The size cases exceed 4096 in one direction each, the
    // width by just one.
    const Case cases[] = {
        {"cut after its header", [&](const std::string& p) { writeFileBytes(p, whole.substr(0, 33)); }, "cut short"},
        {"cut in its pixels", [&](const std::string& p) { writeFileBytes(p, whole.substr(0, whole.size() - 20)); },
         "cut short"},
        {"a byte changed",
         [&](const std::string& p) {
             std::string changed = whole;
             // Flips one bit and keeps the length, so the file is not cut short and the checksum
             // has to reveal the change.
             changed[45] = static_cast<char>(changed[45] ^ 0x10);
             writeFileBytes(p, changed);
         },
         "CRC"},
        {"wider than the game uses", [](const std::string& p) { writeWholePng(p, 4097, 2); }, "4096"},
        {"taller than the game uses", [](const std::string& p) { writeWholePng(p, 2, 32768); }, "4096"},
        {"a folder",
         [](const std::string& p) {
             // The image has to go first, because create_directory does not replace a file.
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         },
         "directory"},
        {"a FIFO",
         [](const std::string& p) {
             // mkfifo fails on a path that exists, so the image is removed beforehand.
             std::filesystem::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        // The case before may have left a folder or a FIFO. A plain write would fail on the one,
        // and could wait for a reader on the other.
        std::filesystem::remove_all("r/menu_stage4.png");
        c.damage("r/menu_stage4.png");
        const GameDataCheck check = checkGameData();
        // Stops the test when the list differs, because the next line reads faults[0], which
        // belongs to the first missing image.
        ASSERT_EQ(check.missing, std::vector<std::string>{"r/menu_stage4.png"}) << c.name;
        EXPECT_NE(check.faults[0].find(c.fault), std::string::npos) << c.name << ": " << check.faults[0];
        EXPECT_TRUE(playable(check)) << c.name;
    }
    // Puts a good image back to show that the faults came from the damage and not from the path;
    // it also completes the set for the step below.
    std::filesystem::remove_all("r/menu_stage4.png");
    writeWholePng("r/menu_stage4.png", 64, 64);
    EXPECT_TRUE(checkGameData().missing.empty()) << "a whole image of a sane size";

    // Each file still exists and begins like a PNG, yet all of them must be reported, the title
    // included.
    for (const std::string& path : all) writeFileBytes(path, readFileBytes(path).substr(0, 33));
    const GameDataCheck cut = checkGameData();
    EXPECT_EQ(cut.missing.size(), all.size());
    EXPECT_FALSE(playable(cut));
}

// An image found not to decode once the game runs counts like a missing one.
TEST(GameData, ImagesThatDoNotDecodeCountAsMissing) {
    // Filled by hand through addUnusable, without an image folder. Three entries stay within the
    // limit and the fourth crosses it, as with images missing at the start.
    GameDataCheck check;
    for (const char* path : {"r/ice.png", "r/hit.png", "r/tavi.png"}) addUnusable(check, path, "does not decode");
    EXPECT_TRUE(playable(check));
    addUnusable(check, "r/menu_stage4.png", "does not decode");
    EXPECT_FALSE(playable(check));
    // Starts from an empty check, so the title is the single entry and the count cannot be what
    // makes the game unplayable.
    GameDataCheck title;
    addUnusable(title, "r/title.png", "does not decode");
    EXPECT_FALSE(playable(title));
}
