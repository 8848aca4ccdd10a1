// Three stars a stage and difficulty: what a battle earns, that each is won and
// paid once, and that stars.txt is read strictly and never lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameStars.h"
#include "battle/CharacterIds.h"
#include "replay/StageStars.h"
#include "support/Fixtures.h"

namespace {
// Builds a victory on stage 2 at difficulty 1. The tests vary only what the stars depend on, and
// change the returned copy when they need a defeat or another stage.
BattleResult won(double hutShare, int summons, int seconds, int skills) {
    BattleResult r;
    r.stage = 2;
    r.difficulty = 1;
    r.won = true;
    r.hutMaxHp = 1000;
    r.hutHp = hutShare * r.hutMaxHp;
    // Time is counted in updates, 60 to a second: 61 seconds is 3660 updates, just past a 60
    // second goal.
    r.updates = seconds * 60;
    // The base is entered among the spawned allies in every result, and must not use up the summon
    // budget: 12 summons plus this one still meet a goal of 12.
    r.tally.alliesSpawned[unit::BASE] = 1;
    if (summons > 0) r.tally.alliesSpawned[unit::TAVI] = summons;
    r.tally.skillsFired = skills;
    return r;
}
}  // namespace

// The cases sit on both sides of each limit. The hut must be above half, so 0.51 earns its star
// and 0.5 does not, while the goals include their limit: 12 summons of 12 and 60 seconds of 60
// both pass.
TEST(StageStars, ABattleEarnsWhatItDid) {
    using K = StageGoal::Kind;
    struct Case {
        const char* what;
        BattleResult result;
        StageGoal goal;
        unsigned stars;
    };
    // Apart from the defeat this battle would earn all three stars, so the expected 0 shows that
    // losing cancels the others too.
    BattleResult lost = won(0.9, 1, 30, 0);
    lost.won = false;
    const Case cases[] = {
        {"lost", lost, {K::NO_SKILL, 0}, 0},
        {"won, hut above half, no skill",
         won(0.51, 9, 90, 0),
         {K::NO_SKILL, 0},
         STAR_WON | STAR_HUT_ABOVE_HALF | STAR_GOAL},
        {"won, hut at half exactly", won(0.5, 9, 90, 0), {K::NO_SKILL, 0}, STAR_WON | STAR_GOAL},
        {"won with a skill", won(0.9, 9, 90, 1), {K::NO_SKILL, 0}, STAR_WON | STAR_HUT_ABOVE_HALF},
        {"summons at the budget", won(0.1, 12, 90, 3), {K::SUMMONS, 12}, STAR_WON | STAR_GOAL},
        {"summons past the budget", won(0.1, 13, 90, 3), {K::SUMMONS, 12}, STAR_WON},
        {"just in time", won(0.1, 3, 60, 3), {K::SECONDS, 60}, STAR_WON | STAR_GOAL},
        {"a second late", won(0.1, 3, 61, 3), {K::SECONDS, 60}, STAR_WON},
    };
    for (const Case& c : cases) EXPECT_EQ(starsOf(c.result, c.goal), c.stars) << c.what;
}

// foldStars adds a battle's stars to the record and returns only those not held before. The third
// battle earns all three, but the win is already recorded, so two come back.
TEST(StageStars, EachStarIsNewOnceAndPaysOnce) {
    StageStars stars;
    const StageGoal goal{StageGoal::Kind::NO_SKILL, 0};
    EXPECT_EQ(foldStars(stars, won(0.2, 5, 60, 1), goal), STAR_WON);
    EXPECT_EQ(foldStars(stars, won(0.2, 5, 60, 1), goal), 0u) << "the same stars again are not new";
    EXPECT_EQ(foldStars(stars, won(0.9, 5, 60, 0), goal), STAR_HUT_ABOVE_HALF | STAR_GOAL);
    EXPECT_EQ(stars.at(2, 1), STAR_WON | STAR_HUT_ABOVE_HALF | STAR_GOAL);
    // Stars are kept per difficulty, so winning at 1 leaves 0 empty.
    EXPECT_EQ(stars.at(2, 0), 0u);
    // Two stars at difficulty 1, where each pays twice STAR_CANDY.
    EXPECT_EQ(candyForStars(STAR_HUT_ABOVE_HALF | STAR_GOAL, 1), 2 * STAR_CANDY * 2);
    StageStars back;
    std::string error;
    ASSERT_TRUE(parseStars(formatStars(stars), back, error)) << error;
    EXPECT_EQ(back.byStage, stars.byStage);
}

// Stars are the game's own stages': a player's stage (stage 0) earns none, so
// stars.txt never holds a line its reader would refuse, which would set the
// whole file aside and start every star afresh.
TEST(StageStars, APlayersStageEarnsNoneAndTheFileStaysReadable) {
    StageStars stars;
    const StageGoal goal{StageGoal::Kind::NO_SKILL, 0};
    // Gives the record a real star first, so the comparison at the end is not between two empty
    // ones.
    foldStars(stars, won(0.9, 5, 60, 0), goal);
    BattleResult mine = won(0.9, 5, 60, 0);
    mine.stage = 0;
    mine.playerStage = "rain.stage";
    EXPECT_EQ(foldStars(stars, mine, goal), 0u);
    StageStars back;
    std::string error;
    ASSERT_TRUE(parseStars(formatStars(stars), back, error)) << error;
    EXPECT_EQ(back.byStage, stars.byStage);
}

// A line is stage, difficulty and star bits. Refused are bits of 0 or 8, stage 0, difficulty 10,
// the same stage and difficulty twice, and a missing or extra word. An empty text is a valid
// record without stars. The last case passes its length, 8, because a plain literal would end at
// the zero byte.
TEST(StageStars, OnlyWellFormedLinesRead) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {{"# stars\n1 0 7\n5 3 1\n", true},
                          {"", true},
                          {"1 0 8\n", false},
                          {"1 0 0\n", false},
                          {"0 0 1\n", false},
                          {"1 10 1\n", false},
                          {"1 0 1\n1 0 2\n", false},
                          {"1 0 1 x\n", false},
                          {"1 0\n", false},
                          {std::string("1 0 \0 1\n", 8), false}};
    for (const Case& c : cases) {
        StageStars stars;
        std::string error;
        EXPECT_EQ(parseStars(c.text, stars, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(error.find("line"), std::string::npos) << c.text;
        }
    }
}

// A damaged stars.txt is kept aside as it was, said once, and the next new star
// starts a file of its own; nothing else of the player's is touched.
TEST(StageStars, ADamagedFileIsKeptAsideAndNewStarsGoOn) {
    const std::string folder = makeTempDir();
    const std::string save = folder + "/savedata";
    writeFileBytes(folder + "/stars.txt", "1 0 9\n");
    // Capturing has to start before the object is made, since the constructor is what reads the
    // file and reports the damage.
    testing::internal::CaptureStderr();
    GameStars game(save);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.troubled());
    EXPECT_NE(said.find("stars.txt"), std::string::npos) << said;
    const std::string notice = game.takeNotice();
    EXPECT_NE(notice.find("stars.txt"), std::string::npos);
    EXPECT_EQ(game.takeNotice(), "") << "said once";
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("stars.txt.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(readFileBytes(entry.path().string()), "1 0 9\n");
        }
    EXPECT_EQ(kept, 1);
    // Nothing else is called before stars.txt is read back below, so fold itself has to write the
    // file.
    EXPECT_EQ(game.fold(won(0.9, 3, 60, 0), {StageGoal::Kind::NO_SKILL, 0}),
              STAR_WON | STAR_HUT_ABOVE_HALF | STAR_GOAL);
    StageStars written;
    std::string error;
    ASSERT_TRUE(parseStars(readFileBytes(folder + "/stars.txt"), written, error)) << error;
    EXPECT_EQ(written.at(2, 1), STAR_WON | STAR_HUT_ABOVE_HALF | STAR_GOAL);
}
