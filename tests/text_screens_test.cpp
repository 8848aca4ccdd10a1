// The same screens in English and in Japanese, through the game's own catalogue: the
// Japanese is the game's own, character for character, and a switch of language in a
// running game shows on its next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/StagePreviewLayout.h"
#include "battle_fixture.h"
#include "menu_game_fixture.h"
#include "panel_support.h"
#include "scenes/MenuTables.h"
#include "support/Headless.h"
#include "support/SpokenLanguage.h"

namespace {
std::vector<std::string> textsDrawn() {
    std::vector<std::string> out;
    for (const DrawCall& c : headless().calls)
        if (c.op == DrawCall::TEXT) out.push_back(c.text);
    return out;
}
bool drawn(const std::string& text) {
    for (const std::string& t : textsDrawn())
        if (t == text) return true;
    return false;
}

// The fourth stage's button: the fourth place of the first page.
constexpr int STAGE_4_X = stageButtonMiddle(3).x, STAGE_4_Y = stageButtonMiddle(3).y;

using LanguageOnScreenTest = GameOnArtTest;
using LanguageInBattleTest = BattleTest;
}  // namespace

TEST_F(LanguageOnScreenTest, TheStoryChangesLanguageOnTheNextFrame) {
    const SpokenLanguage english(Language::English);
    click(700, 150);  // the title page: onto the stage select
    for (int f = 0; f < 61; ++f) frame(STAGE_4_X, STAGE_4_Y);
    const std::vector<std::string> englishStory = textsDrawn();
    EXPECT_TRUE(drawn("Let's go and play in the sky... fuzzballs")) << ::testing::PrintToString(englishStory);

    setLanguage(languageCoded("ja"));
    frame(STAGE_4_X, STAGE_4_Y);
    for (const char* line : {"天界に遊びに行こう...やっぱり毛玉！", "こんどは視界いっぱいに広がってるよ！これは",
                             "一体なんなんだろう...この数は正攻法だと", "押しつぶされちゃうな..."})
        EXPECT_TRUE(drawn(line)) << line << " in " << ::testing::PrintToString(textsDrawn());

    setLanguage(Language::English);
    frame(STAGE_4_X, STAGE_4_Y);
    EXPECT_EQ(textsDrawn(), englishStory);
}

// Every stage's story in Japanese, line for line as the game first told it.
TEST_F(LanguageOnScreenTest, EveryJapaneseStoryKeepsItsLines) {
    const std::vector<std::vector<std::string>> stories = {
        {"神社の鳥居前にかまくらを建ててみた！", "でもなんだか、いつもより神社の周りに毛玉が", "多いような..."},
        {"ヴェロムの町へ遊びに行こう！ここにも毛玉...", "半透明のはすばやいから、タヴィを前に！", "あっ、ゴルムだ！"},
        {"ヴェルクにちょっかいを出そう！", "...としたらやっぱり毛玉が浮いてる！",
         "それに今日のヴェルクはとっても攻撃的だ！", "あの稲妻はどうやって凌ごうかな"},
        {"天界に遊びに行こう...やっぱり毛玉！", "こんどは視界いっぱいに広がってるよ！これは",
         "一体なんなんだろう...この数は正攻法だと", "押しつぶされちゃうな..."},
        {"毛玉を押し分けハスクちゃんのところへ！", "大きな毛玉が広間をふさいでる！",
         "それにしてもこの毛玉、本当にじゃまである"},
    };
    const SpokenLanguage japanese(languageCoded("ja"));
    click(700, 150);
    for (std::size_t i = 0; i < stories.size(); ++i) {
        frame(700, 150);
        frame(170, 245 + 110 * static_cast<int>(i));
        std::vector<std::string> story;
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::TEXT && !c.lettering && c.y >= STORY_TEXT_Y && c.x >= STORY_CARD.left)
                story.push_back(c.text);
        EXPECT_EQ(story, stories[i]) << "stage " << i + 1;
    }
}

// The pause overlay, its question and the wave warning, in each language.
TEST_F(LanguageInBattleTest, PauseAndItsQuestionInEitherLanguage) {
    const struct {
        Language language;
        const char* title;
        const char* question;
        const char* warning;
    } cases[] = {
        {Language::English, "Paused", "Start this stage again from the beginning?",
         "The progress of this battle will be lost"},
        {languageCoded("ja"), "ポーズ中", "このステージを はじめから やり直す？", "この戦いの 進み具合は なくなります"},
    };
    for (const auto& c : cases) {
        const SpokenLanguage spoken(c.language);
        StageScene s(savedSetup(1));
        for (int f = 0; f < 200; ++f) sceneFrame(s);  // past the opening, with progress at stake
        headless().setRecording(true);
        headless().calls.clear();
        sceneFrame(s, {KEY_P});
        ASSERT_TRUE(s.battle.paused);
        EXPECT_TRUE(drawn(c.title)) << ::testing::PrintToString(textsDrawn());
        headless().calls.clear();
        sceneFrame(s, {KEY_R});
        EXPECT_TRUE(drawn(c.question)) << ::testing::PrintToString(textsDrawn());
        EXPECT_TRUE(drawn(c.warning)) << ::testing::PrintToString(textsDrawn());
    }
}
