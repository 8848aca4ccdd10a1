/*
 * Drives the page shown after a lost battle and checks its consolation candy, its lines, its
 * buttons and the way back to the menu. The scene tests seed a generator, hand it over with a
 * default BattleResult, which counts as a loss, and run frames while reading the recorded draw
 * calls. Timing is counted in frames from the moment the result is set, so every extra frame call
 * moves the later checks. The last test goes through the root Game object, whose generator carries
 * on from one loss to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/Game.h"
#include "assets/FontHandler.h"
#include "menu_art_folder.h"
#include "save/SaveData.h"
#include "scenes/GameOverScene.h"
#include "scenes/ResultLayout.h"
#include "support/SpokenLanguage.h"
#include "support/Headless.h"

namespace {
class GameOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        art.emplace(SCENE_IMAGES);
    }
    void TearDown() override { art.reset(); }

    // Input is set first and the old draw calls are cleared, so the texts found afterwards belong
    // to this frame alone.
    static void frame(GameOverScene& scene, int x = 500, int y = 300, bool down = false) {
        frameInput(x, y, down);
        headless().calls.clear();
        scene.frame();
    }

    std::optional<ArtFolder> art;
};

// A loss takes a single draw, from 0 to 29, so the first number after seeding is the whole reward.
int consolationOf(unsigned seed) {
    std::srand(seed);
    return std::rand() % 30;
}
}  // namespace

TEST_F(GameOverTest, ConsolationIsTheNextDrawBelowThirty) {
    SaveData save;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        save.setDefaults();
        const int expected = consolationOf(seed);
        GameOverScene scene(save);
        RandomGenerator random(seed);
        scene.setResult(BattleResult{}, random);
        // Runs past frame 31, where the buttons come, to show that the frames add nothing to what
        // was paid.
        for (int i = 0; i < 40; ++i) frame(scene);
        EXPECT_EQ(scene.getRewardCandy(), expected);
        // A new game holds 10 candy, so a draw of 7 leaves 17.
        EXPECT_EQ(save.getCandy(), 10 + expected);
    }
    EXPECT_EQ(save.get(0), 1);  // a loss raises no level
    for (int d = 0; d < 4; ++d) EXPECT_FALSE(save.isCleared(0, d));
}

// Lines from frame 11, the back button from frame 31, usable on that very frame.
TEST_F(GameOverTest, LinesThenTheBackButtonWithRetryAndStageSelect) {
    SaveData save;
    save.addCandy(2);  // 12 held
    const int reward = consolationOf(5);
    GameOverScene scene(save);
    RandomGenerator random(5);
    scene.setResult(BattleResult{}, random);
    const std::string caption = "The snow hut melted away...", japaneseCaption = "かまくらが とけちゃった...";
    for (int f = 1; f <= 10; ++f) frame(scene);
    EXPECT_TRUE(textsWithout(caption).empty());
    frame(scene);
    const auto texts = textsWithout(caption);
    // The caption under GAME OVER, its own colour over a white rim, centred.
    std::size_t captions = 0;
    // Nine draws carry the caption: the last has its own colour, which leaves eight for the rim.
    for (const DrawCall& c : callsOf(DrawCall::TEXT)) captions += c.text == caption;
    EXPECT_EQ(captions, 9u);
    const DrawCall* shown = findLastText(caption);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->colour, rgb(0x7a, 0x5a, 0x94));
    // Half the text's width added to its left edge must land on 512, the middle line of the page.
    EXPECT_EQ(shown->x + headless().textWidth(shown->font, caption) / 2, 512);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "You scraped together " + std::to_string(reward) + " candy!");
    EXPECT_EQ(texts[1].text, "12 + " + std::to_string(reward) + " → " + std::to_string(12 + reward) + " candy");
    {
        // The same frame in Japanese: the game's own words, character for character.
        const SpokenLanguage japanese(languageCoded("ja"));
        // This counts as frame 12 and clears the recorded calls. The English texts checked below
        // survive because they were kept in a list of their own.
        frame(scene);
        const auto japaneseTexts = textsWithout(japaneseCaption);
        EXPECT_NE(findText(japaneseCaption), nullptr);
        ASSERT_EQ(japaneseTexts.size(), 2u);
        EXPECT_EQ(japaneseTexts[0].text, "なけなしの飴 " + std::to_string(reward) + " 個をゲット!");
        EXPECT_EQ(japaneseTexts[1].text,
                  "所持 12 + 取得 " + std::to_string(reward) + " → " + std::to_string(12 + reward) + "個");
    }
    EXPECT_EQ(texts[0].x, 40);
    EXPECT_EQ(texts[0].y, 300);
    EXPECT_EQ(texts[1].y, 350);
    EXPECT_EQ(texts[1].colour, rgb(136, 34, 85));
    EXPECT_EQ(texts[1].font, FontHandler::getInstance().get(1));

    for (int f = 13; f <= 29; ++f) frame(scene);  // frame 12 was the Japanese one
    const ResultSpot back = GAME_OVER_SPOTS.back;
    // The press lands where the button will be, one frame before it exists.
    frame(scene, back.x + 50, back.y + 30, true);  // frame 30
    EXPECT_TRUE(scene.getLayer().getButtons().empty());
    // The button has to be added before the click is handled within this frame, or the release
    // would find nothing and the scene would not be done.
    frame(scene, back.x + 50, back.y + 30, false);  // frame 31: added, then released over it
    ASSERT_EQ(scene.getLayer().getButtons().size(), 3u);
    EXPECT_EQ(scene.getLayer().getButtons().back().x, back.x);
    EXPECT_EQ(scene.getLayer().getButtons().back().y, back.y);
    EXPECT_TRUE(scene.isDone());
    // The buttons are added once, not again on each frame after the 31st.
    for (int f = 0; f < 100; ++f) frame(scene);
    EXPECT_EQ(scene.getLayer().getButtons().size(), 3u);
}

// Through the root object: back to the title page, and the next loss pays again.
TEST_F(GameOverTest, BackReturnsToTheMenuAndTheNextVisitStartsAfresh) {
    Game game;
    SaveData& save = game.saveData();
    game.showResult(BattleResult{});
    auto run = [&](bool down) {
        headless().setMouse(GAME_OVER_SPOTS.back.x + 50, GAME_OVER_SPOTS.back.y + 30, down ? 1 : 0);
        game.frame();
    };
    // The pointer rests over the back button's spot throughout, and the mouse goes down on frame
    // 30 alone, so the release comes on frame 31.
    for (int f = 1; f <= 30; ++f) run(f == 30);
    const int afterFirst = save.getCandy();
    run(false);
    EXPECT_EQ(game.currentScene(), SceneId::Menu);
    EXPECT_EQ(game.menu().getPage(), 0);
    EXPECT_EQ(game.getGameOverScene()->getResultFrame(), 0);
    EXPECT_TRUE(game.getGameOverScene()->getLayer().getButtons().empty());
    EXPECT_FALSE(game.getGameOverScene()->isDone());

    // The game's generator goes on where the first loss left it.
    RandomGenerator next = game.randomGenerator();
    // Drawn from a copy, so the game's own generator does not move. The copy must be taken before
    // the second result is set, which uses up that same draw.
    const int second = next.below(30);
    game.showResult(BattleResult{});
    run(false);
    EXPECT_EQ(save.getCandy(), afterFirst + second);
}
