// Start-up finds every image the game loads, and names what is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "menu_art_folder.h"

namespace {
// A run folder holding every image of the game except `left out`.
std::vector<ImageStub> everyImageBut(const std::vector<std::string>& all, const std::vector<std::string>& leftOut) {
    std::vector<ImageStub> stubs;
    for (const std::string& path : all)
        if (std::find(leftOut.begin(), leftOut.end(), path) == leftOut.end()) stubs.push_back({path.c_str(), 64, 64});
    return stubs;
}
}  // namespace

TEST(GameData, EveryImageTheGameLoadsIsChecked) {
    const std::vector<std::string> all = gameImages();
    for (const char* path : {"r/title.png", "r/menu_stage4.png", "r/summon_back.png", "r/tavi.png",
                             "r/kedama1-2.png", "r/ice.png", "r/back_m.png", "r/gameover.png"})
        EXPECT_NE(std::find(all.begin(), all.end(), path), all.end()) << path;
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "each listed once";
}

TEST(GameData, MissingImagesAreNamedAndDecidePlaying) {
    const std::vector<std::string> all = gameImages();
    struct Case {
        const char* name;
        std::vector<std::string> leftOut;
        bool playable;
    };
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
    writeFileBytes("r/menu_stage4.png", "not a picture");
    const GameDataCheck check = checkGameData();
    EXPECT_EQ(check.missing, std::vector<std::string>{"r/menu_stage4.png"});
    const std::string message = incompleteDataMessage(check, "/games/quenmire/r");
    EXPECT_NE(message.find("incomplete"), std::string::npos) << message;
    EXPECT_NE(message.find("/games/quenmire/r"), std::string::npos) << message;
}
