/*
 * Drives the page shown after a won battle and checks its rewards, its texts and the timing of its
 * buttons. The expected values come from a second run of the same random sequence: drawsOf repeats
 * the draws for a seed, and report hands the scene a generator with that seed, so both must draw
 * in the same order. report has to come before the frames, because setting the result is what pays
 * candy and levels into the shared save. The frames then let the tests read the recorded draw
 * calls and the layer's buttons. The last test takes the same path through the root Game object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "app/Game.h"
#include "assets/StageTable.h"
#include "assets/FontHandler.h"
#include "menu_art_folder.h"
#include "save/SaveData.h"
#include "scenes/ClearColumns.h"
#include "scenes/ClearScene.h"
#include "scenes/ResultLayout.h"
#include "support/SpokenLanguage.h"
#include "support/Headless.h"

namespace {
// Position i here goes with roll[i] in Draws, while the value is the type number the save and the
// scene take. So roll[1] decides type 3, not type 1.
const int ALLY_ORDER[6] = {0, 3, 15, 6, 9, 12};  // tavi, brisa, oriel, pimma, dessa, kova

// What one win draws from the generator: six level rolls, then the candy draw.
struct Draws {
    int roll[ALLY_COUNT];  // one per ally of the table, in its order
    int candy;
};
// The candy draw comes after ALLY_COUNT rolls, so its value for a seed shifts whenever the table
// grows. Rolls run from 0 to 19 and the candy draw from 0 to 49. This matches the scene only while
// RandomGenerator gives the same sequence as srand and rand for a seed.
Draws drawsOf(unsigned seed) {
    std::srand(seed);
    Draws d{};
    for (int& r : d.roll) r = std::rand() % 20;
    d.candy = std::rand() % 50;
    return d;
}

class ClearTest : public ::testing::Test {
protected:
    // The art folder is made after the state is reset, and TearDown drops it before the next test
    // makes its own.
    void SetUp() override {
        resetGameState();
        art.emplace(SCENE_IMAGES);
    }
    void TearDown() override { art.reset(); }

    // A won battle on a stage, reported with a generator seeded with seed.
    void report(ClearScene& scene, unsigned seed, int stage = 1, int difficulty = 0) {
        BattleResult won;
        won.won = true;
        won.stage = stage;
        won.difficulty = difficulty;
        // Reseeded right before the result is set, so the scene's first draw is roll[0] of
        // drawsOf(seed).
        random = RandomGenerator(seed);
        scene.setResult(won, random);
    }
    RandomGenerator random;

    SaveData save;  // a new game's
    // Only raises: a target at or below the held level changes nothing. A level of 0 therefore
    // works only for a type that a new game starts without.
    void setLevel(int type, int level) {
        while (save.get(type) < level) save.levelUp(type);
    }
    // The old draw calls are cleared before the scene draws, so a text search afterwards sees this
    // frame alone. Left at its defaults, the pointer rests at 500, 300 with the button up.
    static void frame(ClearScene& scene, int x = 500, int y = 300, bool down = false) {
        frameInput(x, y, down);
        headless().calls.clear();
        scene.frame();
    }
    static void click(ClearScene& scene, int x, int y) {
        frame(scene, x, y, false);
        frame(scene, x, y, true);
        frame(scene, x, y, false);
    }

    std::optional<ArtFolder> art;
};
}  // namespace

// Every type rolls in the panel's order whether recruited or not; a recruited
// type rises by one when its roll is at least its level, so 20 never rises.
TEST_F(ClearTest, LevelRollsFollowTheDrawsInOrder) {
    // Covers the edges of the rule: 1 fails only on a roll of 0, 19 rises only on a roll of 19, 20
    // is above every roll, and 0 is not recruited. At level 10, a roll of 10 gives 11 and a roll
    // of 9 leaves 10.
    const int levels[6] = {1, 20, 0, 19, 10, 5};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        save.setDefaults();
        for (int i = 0; i < 6; ++i) setLevel(ALLY_ORDER[i], levels[i]);
        const Draws draws = drawsOf(seed);
        ClearScene scene(save);
        report(scene, seed);
        frame(scene);
        for (int i = 0; i < 6; ++i) {
            const int type = ALLY_ORDER[i];
            // Level 0 needs its own test, since 0 <= roll holds for every roll and would recruit
            // the ally.
            const bool rises = levels[i] != 0 && levels[i] <= draws.roll[i];
            EXPECT_EQ(save.get(type), levels[i] + (rises ? 1 : 0)) << "seed " << seed << " type " << type;
            EXPECT_EQ(scene.hasLeveledUp(type), rises);
            EXPECT_EQ(scene.getOldLevel(type), levels[i]);
        }
        // Types 3 and 15 hold the levels 20 and 0, the two that must stay put for every seed.
        EXPECT_EQ(save.get(3), 20);
        EXPECT_EQ(save.get(15), 0);
        // Stage 1 at difficulty 0 adds 4 * 1 * 1 and multiplies by 1.
        EXPECT_EQ(scene.getRewardCandy(), draws.candy + 4);
    }
}

TEST_F(ClearTest, CandyGrowsWithTheStageSquaredAndTheDifficulty) {
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        for (int difficulty = 0; difficulty < 4; ++difficulty) {
            // Difficulty stays below 7, so no two pairs of stage and difficulty share a seed.
            const unsigned seed = 100 + stage * 7 + difficulty;
            save.setDefaults();
            save.setDifficulty(difficulty);
            // A draw of 10 on stage 2 at difficulty 1 gives (10 + 16) * 2 = 52. The stage bonus is
            // inside the bracket, so the difficulty multiplies it too.
            const int expected = (drawsOf(seed).candy + 4 * stage * stage) * (difficulty + 1);
            ClearScene scene(save);
            report(scene, seed, stage, difficulty);
            frame(scene);
            EXPECT_EQ(scene.getRewardCandy(), expected) << stage << " " << difficulty;
            // A new game holds 10 candy, and setDefaults brings the save back to that for every
            // pair.
            EXPECT_EQ(save.getCandy(), 10 + expected);
            // Stages count from 1 in the result but from 0 in isCleared. Looking at the whole grid
            // shows that a win marks its own cell and no other.
            for (int s = 0; s < STAGE_COUNT; ++s)
                for (int d = 0; d < 4; ++d)
                    EXPECT_EQ(save.isCleared(s, d), s == stage - 1 && d == difficulty) << s << " " << d;
        }
    }
}

// Paid as the result is set, before the page draws; its frames pay nothing more.
TEST_F(ClearTest, RewardIsPaidOnceAndAgainAfterRearming) {
    ClearScene scene(save);
    report(scene, 1);
    // Read before any frame has run, so the 50 frames below would show up a second payment.
    const int afterFirst = save.getCandy();
    // The smallest reward is 4, from a draw of 0, so this holds for any seed.
    EXPECT_GT(afterFirst, 10);
    EXPECT_TRUE(save.isCleared(0, 0));
    for (int i = 0; i < 50; ++i) frame(scene);
    EXPECT_EQ(save.getCandy(), afterFirst);
    scene.rearm();
    EXPECT_EQ(scene.getResultFrame(), 0);
    EXPECT_FALSE(scene.hasLeveledUp(0));
    EXPECT_EQ(scene.getOldLevel(0), 0);
    EXPECT_EQ(scene.getLayer().getImages().size(), 1u + ALLY_COUNT) << "the picture and each ally's portrait";
    ASSERT_EQ(scene.getLayer().getButtons().size(), 1u);
    EXPECT_EQ(scene.getLayer().getButtons()[0].id, 55);
    // A win on stage 2 after rearming must pay again and clear index 1, which the first win left
    // alone.
    report(scene, 2, 2);
    EXPECT_GT(save.getCandy(), afterFirst);
    EXPECT_TRUE(save.isCleared(1, 0));
}

// In English, and in Japanese as the game first wrote it.
TEST_F(ClearTest, CandyLineShowsBeforeRewardAndAfter) {
    // Added before the result is set, because the line shows the amount held before the reward.
    save.addCandy(2);  // 12 held
    const int reward = drawsOf(9).candy + 4;
    ClearScene scene(save);
    report(scene, 9);
    const std::string r = std::to_string(reward), after = std::to_string(12 + reward);
    const std::pair<Language, std::string> lines[] = {
        {Language::English, "You got " + r + " candy! 12 + " + r + " → " + after + " candy"},
        {languageCoded("ja"), "飴 " + r + " 個ゲット! 所持 12 + 取得 " + r + " → " + after + " 個"},
    };
    const std::pair<Language, std::string> captions[] = {{Language::English, "The fuzzballs scatter!"},
                                                         {languageCoded("ja"), "毛玉たちが逃げていく！"}};
    for (const auto& [language, caption] : captions) {
        // Set before the frame, since the texts are looked up as that frame draws them. The reward
        // was paid once above, so both languages show the same numbers.
        const SpokenLanguage spoken(language);
        frame(scene);
        // The last draw of the caption is the one on top, and that one carries the caption's own
        // colour.
        const DrawCall* shown = findLastText(caption);
        ASSERT_NE(shown, nullptr) << caption;
        EXPECT_EQ(shown->colour, rgb(0x4f, 0x7f, 0xb8));
    }
    for (const auto& [language, expected] : lines) {
        const SpokenLanguage spoken(language);
        frame(scene);
        const DrawCall* line = findText(expected);
        ASSERT_NE(line, nullptr) << expected;
        EXPECT_EQ(line->x, 100);
        EXPECT_EQ(line->y, 320);
        EXPECT_EQ(line->colour, rgb(102, 119, 136));
        EXPECT_EQ(line->font, FontHandler::getInstance().get(1));
    }
}

// With tavi and brisa only, their lines come at frames 51 and 71, red for a
// level gained and grey otherwise.
TEST_F(ClearTest, LevelLinesAppearOneAfterAnother) {
    setLevel(3, 20);  // brisa never rises
    ClearScene scene(save);
    report(scene, 1);
    std::vector<int> lineCounts;
    for (int f = 1; f <= 200; ++f) {
        frame(scene);
        // With the caption left out, the candy line is the one text that is not a level line,
        // hence the minus one.
        lineCounts.push_back(static_cast<int>(textsWithout("The fuzzballs scatter!").size()) - 1);
    }
    // Index f - 1 holds frame f, so 49 and 50 are frames 50 and 51, on either side of the first
    // line, and 69 and 70 are frames 70 and 71, around the second.
    EXPECT_EQ(lineCounts[49], 0);
    EXPECT_EQ(lineCounts[50], 1);
    EXPECT_EQ(lineCounts[69], 1);
    EXPECT_EQ(lineCounts[70], 2);
    EXPECT_EQ(lineCounts[199], 2);
    const DrawCall* brisa = findText("Lv 20 ");
    ASSERT_NE(brisa, nullptr);
    EXPECT_EQ(brisa->x, CLEAR_COLUMNS[1].x - 30);
    EXPECT_EQ(brisa->y, 550);
    EXPECT_EQ(brisa->colour, rgb(68, 68, 68));
    EXPECT_EQ(brisa->font, FontHandler::getInstance().get(0));
    // Tavi starts at level 1 and stays there on a roll of 0, so the test follows what the scene
    // reports. The longer text of a gained level starts 20 further left.
    const DrawCall* tavi = scene.hasLeveledUp(0) ? findText("Lv 1 → 2!") : findText("Lv 1 ");
    ASSERT_NE(tavi, nullptr);
    EXPECT_EQ(tavi->x, scene.hasLeveledUp(0) ? 50 : 70);
    EXPECT_EQ(tavi->colour, scene.hasLeveledUp(0) ? rgb(255, 51, 51) : rgb(68, 68, 68));
}

TEST_F(ClearTest, BackButtonComesOnFrame202AndClicksBringItNearer) {
    struct Case {
        int clickAtFrame;  // 0: no click
        int backFrom;
    };
    // One click brings the buttons 100 frames forward, from 202 to 102. Its press falls on frame 4
    // and its release on frame 5. For the case without a click the press frame would be -1, which
    // the count never reaches.
    const Case cases[] = {{0, 202}, {5, 102}};
    for (const Case& c : cases) {
        ClearScene scene(save);
        int frameNo = 0;
        auto ids = [&] {
            std::vector<int> out;
            for (const Button& b : scene.getLayer().getButtons()) out.push_back(b.id);
            return out;
        };
        // A click anywhere is a press on one frame and the release on the next.
        while (++frameNo < c.backFrom) frame(scene, 500, 300, frameNo == c.clickAtFrame - 1);
        // The loop stops with backFrom - 1 frames run, so this is the last frame before the change
        // and the next call is backFrom itself.
        EXPECT_EQ(ids(), std::vector<int>{55}) << c.clickAtFrame;
        frame(scene, 10, 10);
        const std::vector<int> offered = ids();
        // The order matters below, where the back button is taken as the last in the list.
        EXPECT_EQ(offered, (std::vector<int>{btn::NEXT_STAGE, btn::RETRY, btn::STAGE_SELECT, btn::BACK}))
            << c.clickAtFrame;
        const Button& back = scene.getLayer().getButtons().back();
        EXPECT_EQ(back.x, CLEAR_SPOTS.back.x);
        EXPECT_EQ(back.y, CLEAR_SPOTS.back.y);
        // The press alone must not finish the scene; it is done on the release over the same spot.
        frame(scene, back.x + 50, back.y + 30, true);
        EXPECT_FALSE(scene.isDone());
        frame(scene, back.x + 50, back.y + 30, false);
        EXPECT_TRUE(scene.isDone());
        EXPECT_EQ(ids(), offered);
    }
}

// Through the root object: the back button returns to the menu and rearms.
TEST_F(ClearTest, BackReturnsToTheMenuAndRearms) {
    Game game;
    BattleResult won;
    won.won = true;
    game.showResult(won);
    auto run = [&](int x, int y, bool down) {
        headless().setMouse(x, y, down ? 1 : 0);
        game.frame();
    };
    // The pointer stays in the corner with the button up, so no click shortens the wait and frame
    // 202 is the first with the back button.
    for (int f = 1; f <= 202; ++f) run(10, 10, false);
    run(950, 640, true);
    run(950, 640, false);
    EXPECT_EQ(game.currentScene(), SceneId::Menu);
    EXPECT_EQ(game.getClearScene()->getResultFrame(), 0);
    EXPECT_FALSE(game.getClearScene()->isDone());
    // The same single button a fresh page has shows that the scene was rearmed on leaving.
    ASSERT_EQ(game.getClearScene()->getLayer().getButtons().size(), 1u);
    EXPECT_EQ(game.getClearScene()->getLayer().getButtons()[0].id, 55);
}
