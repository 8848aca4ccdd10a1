// quenmire-sim's ally levels: any count up to the ally table's, in its order,
// the allies not named as a new game has them.
#include <gtest/gtest.h>

#include <string>

#include "SimOptions.h"

namespace {
bool parse(const std::string& levels, SimOptions& options, std::string& error) {
    return parseSimOptions({"--levels", levels}, options, error);
}
std::string levelsOf(int value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(value);
    }
    return text;
}
}  // namespace

TEST(SimOptions, LevelsTakeAnyCountUpToTheTables) {
    for (int count = 1; count <= ALLY_COUNT; ++count) {
        SimOptions options;
        std::string error;
        ASSERT_TRUE(parse(levelsOf(7, count), options, error)) << count << ": " << error;
        for (int i = 0; i < ALLY_COUNT; ++i)
            EXPECT_EQ(options.battle.levels[i], i < count ? 7 : startingLevels()[i]) << count << " " << i;
    }
}

TEST(SimOptions, LevelsRefusedNameTheAlliesInOrder) {
    // too many, a recruited ally at 0, nothing, a trailing comma, past the bound
    for (const std::string& bad :
         {levelsOf(1, ALLY_COUNT + 1), std::string("0"), std::string(""), std::string("1,1,"), std::string("10000")}) {
        SimOptions options;
        std::string error;
        EXPECT_FALSE(parse(bad, options, error)) << bad;
        EXPECT_NE(error.find(ALLIES[ALLY_COUNT - 1].name), std::string::npos) << error;
        EXPECT_EQ(options.battle.levels, startingLevels()) << "a refused list changes nothing";
    }
}
