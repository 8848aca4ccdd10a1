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

// --endless takes a seed of the whole unsigned range and plays on --stage's
// field; a stage file is no field.
TEST(SimOptions, EndlessTakesASeedAndAGameStagesField) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::uint32_t seed;
    };
    const Case cases[] = {{{"--endless", "4294967295", "--stage", "2"}, true, 4294967295U},
                          {{"--endless", "0"}, true, 0},
                          {{"--endless", "4294967296"}, false, 0},
                          {{"--endless", "-1"}, false, 0},
                          {{"--endless", "x"}, false, 0},
                          {{"--endless", "3", "--stage-file", "my.stage"}, false, 0}};
    for (const Case& c : cases) {
        SimOptions options;
        std::string error;
        EXPECT_EQ(parseSimOptions(c.args, options, error), c.ok) << c.args[1] << " " << error;
        if (c.ok) {
            ASSERT_TRUE(options.battle.endlessSeed);
            EXPECT_EQ(*options.battle.endlessSeed, c.seed);
            EXPECT_TRUE(options.battle.battleSetup().endless());
        }
    }
}
