/*
 * Runs a whole Game on the headless backend and checks the menu through what a player would see
 * and do. Helpers turn button centres into simulated mouse frames. A test then reads the menu's
 * own state, the save, or the draw calls recorded for the latest frame. Pages are reached by
 * clicking from the title, or built directly where the route doesn't matter. Since a frame clears
 * the earlier records, drawing has to be checked before the next frame runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/Game.h"
#include "base/Input.h"
#include "assets/FontHandler.h"
#include "assets/StagePreviewLayout.h"
#include "assets/StageTable.h"
#include "battlescreen/StageScene.h"
#include "menu_art_folder.h"
#include "scenes/CandyRows.h"
#include "menu_game_fixture.h"
#include "save/ChapterGate.h"
#include "save/SaveData.h"
#include "scenes/ClearScene.h"
#include "support/Headless.h"
#include "support/SpokenLanguage.h"

namespace {
// A plain aggregate, so a test can write a place in braces: frame({321, 456}, true) picks the
// overload that takes a Point.
struct Point {
    int x, y;
};
// Middles of the menu's buttons as laid out on their pages.
Point stageButton(int stage) { return {170, 245 + 110 * (stage - 1)}; }
// This button and the back button below nearly share a place but belong to pages 1 and 2, so the
// page that is open decides which one a click hits.
constexpr Point CANDY_PAGE_BUTTON = {926, 60};
constexpr Point BACK_BUTTON = {955, 60};
// The middle of a row's 100 x 80 portrait, on its page.
Point portrait(int row) {
    // The portrait's top left is the row's box plus the portrait offsets; adding 50 and 40, half
    // of its 100 x 80, gives the middle.
    const CandyRowBox box = candyRowBox(row);
    return {box.left + CANDY_PORTRAIT_DX + 50, box.top + CANDY_PORTRAIT_DY + 40};
}
// d runs from 0 for EASY to 3 for LUNATIC. LUNATIC gives y = 310 + 375 = 685, the middle of a 300
// x 60 button whose top left is (550, 655).
Point difficultyButton(int d) { return {700, 310 + 125 * d}; }
constexpr Point EMPTY_SPACE = {700, 150};

// Adds Point overloads to the fixture's mouse helpers. The using lines are needed because
// declaring frame and click here would otherwise hide the base's versions that take x and y.
class MenuTest : public GameOnArtTest {
protected:
    using GameOnArtTest::click;
    using GameOnArtTest::frame;
    void frame(Point p, bool down = false) { frame(p.x, p.y, down); }
    void click(Point p) { click(p.x, p.y); }
    // Expects the title page to be open, where a click at this spot leads to page 1. On page 1 the
    // same click changes nothing.
    void toStageSelect() { click(EMPTY_SPACE); }
    void toCandyPage() {
        toStageSelect();
        click(CANDY_PAGE_BUTTON);
    }
    // Keeps the layer's order, so comparing the result with a list checks the order of the buttons
    // as well as their ids.
    static std::vector<int> buttonIds(const Layer& layer) {
        std::vector<int> ids;
        for (const Button& b : layer.getButtons()) ids.push_back(b.id);
        return ids;
    }
    // Draw records hold a font's handle, not its index, so an expected index has to pass through
    // FontHandler before the two are compared.
    static int font(int index) { return FontHandler::getInstance().get(index); }
};
}  // namespace

TEST_F(MenuTest, PagesHoldTheirPicturesAndButtons) {
    struct Case {
        int page;
        std::vector<const char*> images;
        std::vector<int> buttons;
        Point firstButton, lastButton;
    };
    // The first page's stages, the candy page's button, then the page turners.
    std::vector<int> stageSelect;
    // stagePages returns the pages for the given argument; their stages are indices into STAGES,
    // counted from 0.
    const std::vector<StagePage> pages = stagePages(0);
    for (int i : pages[0].stages) stageSelect.push_back(STAGES[i].button);
    stageSelect.insert(stageSelect.end(), {btn::CANDY_PAGE, btn::STAGES_PREVIOUS, btn::STAGES_NEXT});
    // The candy page's first page: a backing and a portrait for each of its rows,
    // the arrow on when there are more, back and the difficulties.
    std::vector<const char*> candyImages = {"r/menu_candy.png", "r/candy_small.png"};
    std::vector<int> candyButtons;
    for (int i = candyPageFirst(0); i < candyPageEnd(0); ++i) {
        candyImages.push_back(ALLIES[i].images.candyRow);
        candyButtons.push_back(ALLIES[i].portrait);
    }
    // The forward arrow is expected just when there is a second candy page. No back arrow is
    // listed, since this is the first one.
    if (CANDY_PAGES > 1) candyButtons.push_back(btn::CANDY_NEXT);
    candyButtons.insert(candyButtons.end(), {83, 62, 63, 64, 65});
    const Case cases[] = {
        {0, {"r/title.png"}, {55}, {0, 0}, {0, 0}},
        {1, {"r/menu.png"}, stageSelect, {30, 195}, {STAGE_PAGE_NEXT_X, STAGE_PAGE_TURNER_Y}},
        {2,
         candyImages,
         candyButtons,
         {candyRowBox(0).left + CANDY_PORTRAIT_DX, candyRowBox(0).top + CANDY_PORTRAIT_DY},
         {550, 655}},
    };
    for (const Case& c : cases) {
        game->menu().buildPage(c.page);
        const Layer& layer = game->menu().getLayer();
        EXPECT_EQ(game->menu().getPage(), c.page);
        // Must stop the test on a mismatch, because the loop below indexes the layer's images by
        // the expected count.
        ASSERT_EQ(layer.getImages().size(), c.images.size());
        for (std::size_t i = 0; i < c.images.size(); ++i)
            EXPECT_EQ(headless().fileOf(layer.getImages()[i].handle), c.images[i]);
        EXPECT_EQ(buttonIds(layer), c.buttons);
        EXPECT_EQ(layer.getButtons().front().x, c.firstButton.x);
        EXPECT_EQ(layer.getButtons().front().y, c.firstButton.y);
        EXPECT_EQ(layer.getButtons().back().x, c.lastButton.x);
        EXPECT_EQ(layer.getButtons().back().y, c.lastButton.y);
    }
    game->menu().buildPage(1);
    // The fifth stage button lies four steps of 110 below the first, at 195. Adding half its
    // height of 100 gives 685, the y that stageButton(5) clicks.
    EXPECT_EQ(game->menu().getLayer().getButtons()[4].y, 195 + 440);
    game->menu().buildPage(2);
    // The row number also serves as the button's index: the first page starts at row 0 and its
    // portraits come before the other buttons.
    const int lastRow = candyPageEnd(0) - 1;
    EXPECT_EQ(game->menu().getLayer().getButtons()[lastRow].y, candyRowBox(lastRow).top + CANDY_PORTRAIT_DY);
    EXPECT_EQ(game->menu().getLayer().getImages()[1].x, 150);
    EXPECT_EQ(game->menu().getLayer().getImages()[1].y, 220);
}

TEST_F(MenuTest, ClicksMoveBetweenThePages) {
    EXPECT_EQ(game->menu().getPage(), 0);
    toStageSelect();
    EXPECT_EQ(game->menu().getPage(), 1);
    click(CANDY_PAGE_BUTTON);
    EXPECT_EQ(game->menu().getPage(), 2);
    click(BACK_BUTTON);
    EXPECT_EQ(game->menu().getPage(), 1);
    click(EMPTY_SPACE);
    EXPECT_EQ(game->menu().getPage(), 1);
}

// A purchase the candy can't cover must leave both level and candy alone. Level 2 costs 6, so 7
// candy leave 1 but 5 buy nothing; level 25 costs 75, so 74 is one short.
TEST_F(MenuTest, PriceIsTenToRecruitThenThreeTimesTheLevel) {
    struct Case {
        int level, candy, levelAfter, candyAfter;
    };
    const Case cases[] = {{0, 10, 1, 0}, {0, 9, 0, 9},    {1, 10, 2, 7},   {2, 7, 3, 1},
                          {2, 5, 2, 5},  {20, 60, 21, 0}, {25, 74, 25, 74}};
    SaveData& save = game->saveData();
    for (const Case& c : cases) {
        save.setDefaults();
        // addCandy takes a change, not a total. Adding the difference from the present amount
        // lands on exactly c.candy, whatever the defaults hold.
        save.addCandy(c.candy - save.getCandy());
        while (save.get(9) < c.level) save.levelUp(9);
        game->menu().buyLevel(9);
        EXPECT_EQ(save.get(9), c.levelAfter) << c.level << " " << c.candy;
        EXPECT_EQ(save.getCandy(), c.candyAfter) << c.level << " " << c.candy;
    }
}

TEST_F(MenuTest, EachPortraitBuysItsOwnAlly) {
    // Save slots in the order of the rows on the page, which isn't numerical: the third row buys
    // slot 15.
    const int types[6] = {0, 3, 15, 6, 9, 12};
    SaveData& save = game->saveData();
    toCandyPage();
    for (int row = 0; row < 6; ++row) {
        // Starting again from the defaults for each row keeps earlier purchases out of the counts.
        // The 100 candy added covers a recruit at 10 or a first level at 3.
        save.setDefaults();
        save.addCandy(100);
        click(portrait(row));
        for (int type : types) {
            // Slots 0 and 3 start at level 1 in the defaults and the other four at 0. Checking all
            // six after a click shows that no neighbour was bought by mistake.
            const int before = (type == 0 || type == 3) ? 1 : 0;
            EXPECT_EQ(save.get(type), before + (type == types[row] ? 1 : 0)) << "row " << row << " type " << type;
        }
    }
}

// The same page in both languages: the Japanese is the game's own, character for character
// (the difficulty's name in the page's language).
TEST_F(MenuTest, CandyPageShowsDifficultyCandyAndPricesInEitherLanguage) {
    const char* names[4] = {"EASY", "NORMAL", "HARD", "LUNATIC"};
    struct Line {
        const char* text;
        int x, y, font;
    };
    struct Page {
        Language language;
        const char* difficulty;  // before the difficulty's name
        std::vector<Line> lines;
    };
    const Page pages[] = {
        {Language::English,
         "Difficulty: ",
         {{"Recruit friends and level them up!", 44, 128, 4},
          {"Start here!", 570, 345, 4},
          {"Enemies 8x as strong. Good luck!", 570, 720, 4},
          {" x 10", 180, 210, 1},
          {"Lv:  1  next level:   3", 140, 290, 4},
          {"Lv: 13  next level:  39", 140, 375, 4},
          {"Recruit for 10 candy", 140, 460, 4}}},
        {languageCoded("ja"),
         "現在の難易度:",
         {{"仲間を集めて レベルアップしよう！", 44, 128, 4},
          {"さいしょはここから！", 570, 345, 4},
          {"敵の強さ8倍、がんばれ！", 570, 720, 4},
          {" x 10", 180, 210, 1},
          {"Lv:  1 次のレベル:  3", 140, 290, 4},
          {"Lv: 13 次のレベル: 39", 140, 375, 4},
          {"飴 10 個で仲間にする", 140, 460, 4}}},
    };
    SaveData& save = game->saveData();
    // Twelve levels on top of the default 1 make 13, so the next one costs 3 x 13 = 39, the number
    // in the expected lines. Candy stays at 10, as the page's counter shows.
    for (int i = 0; i < 12; ++i) save.levelUp(3);  // brisa at 13
    toCandyPage();
    for (const Page& page : pages) {
        // The language holds for one turn of the loop, so the clicks, the drawing and the tr call
        // below all use the same one.
        const SpokenLanguage spoken(page.language);
        // Counting down leaves EASY chosen at the end, and the release frame of that last click is
        // the drawing the line checks below read.
        for (int d = 3; d >= 0; --d) {
            click(difficultyButton(d));
            EXPECT_EQ(save.getDifficulty(), d);
            const DrawCall* line = findText(std::string(page.difficulty) + tr(names[d]));
            ASSERT_NE(line, nullptr) << d;
            EXPECT_EQ(line->x, 570);
            EXPECT_EQ(line->y, 210);
            EXPECT_EQ(line->font, font(1));
            EXPECT_EQ(line->colour, rgb(0, 0, 0));
        }
        for (const Line& l : page.lines) {
            const DrawCall* c = findText(l.text);
            ASSERT_NE(c, nullptr) << l.text;
            EXPECT_EQ(c->x, l.x) << l.text;
            EXPECT_EQ(c->y, l.y) << l.text;
            EXPECT_EQ(c->font, font(l.font)) << l.text;
        }
    }
}

TEST_F(MenuTest, StageSelectShowsDifficultyPictureMarksAndCandy) {
    SaveData& save = game->saveData();
    save.setDifficulty(2);
    // setCleared counts stages from 0, unlike stageButton, which counts from 1.
    save.setCleared(1, 3);  // stage 2 at LUNATIC
    toStageSelect();
    frame(EMPTY_SPACE);
    std::vector<DrawCall> images = callsOf(DrawCall::IMAGE);
    // The page picture, a button per stage of the first page, the candy page's
    // and the page turners, then the difficulty picture and four marks per
    // stage; last, the ways to the replays, options and achievements pages.
    const std::vector<StagePage>& pages = game->menu().stagePagesShown();
    const std::size_t onPage = pages[0].stages.size(), turners = pages.size() > 1 ? 2u : 0u;
    // For example, five stages with page turners give 1 + 5 + 1 + 2 + 1 + 20 + 3 = 33 images, with
    // the difficulty picture at index 9.
    ASSERT_EQ(images.size(), 1u + onPage + 1u + turners + 1u + 4u * onPage + 3u);
    const std::size_t label = 2u + onPage + turners;
    EXPECT_EQ(images[label].file, "r/tex_hard.png");
    EXPECT_EQ(images[label].x, 0);
    EXPECT_EQ(images[label].y, 0);
    struct Mark {
        int stage, difficulty;  // the stage's index
        const char* file;
        int x, y;
    };
    // Marks form a two by two block per stage, 32 apart across and 40 down, and the blocks are 110
    // apart. Stage index 4 on LUNATIC is at x = 318 + 32 = 350 and y = 200 + 440 + 40 = 680.
    const Mark marks[] = {{0, 0, "r/clear_easy_before.png", 318, 200}, {0, 1, "r/clear_normal_before.png", 350, 200},
                          {0, 2, "r/clear_hard_before.png", 318, 240}, {0, 3, "r/clear_lunatic_before.png", 350, 240},
                          {1, 3, "r/clear_lunatic.png", 350, 350},     {4, 3, "r/clear_lunatic_before.png", 350, 680}};
    for (const Mark& m : marks) {
        // Skips the difficulty picture, then four marks for each earlier stage. Stage index 1 on
        // LUNATIC is label + 1 + 4 + 3.
        const std::size_t i = label + 1 + 4 * m.stage + m.difficulty;
        EXPECT_EQ(images[i].file, m.file) << i;
        EXPECT_EQ(images[i].x, m.x) << i;
        EXPECT_EQ(images[i].y, m.y) << i;
    }
    const DrawCall* candy = findText(" 10");
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->x, 680);
    EXPECT_EQ(candy->y, 36);
    EXPECT_EQ(candy->font, font(3));
    EXPECT_EQ(candy->colour, rgb(68, 0, 0));
}

// The counter runs on from one button to the next and resets over empty space;
// the preview slides in from beyond the right edge and rests in its well.
TEST_F(MenuTest, PreviewFollowsTheHoverCounter) {
    toStageSelect();
    // Returns a copy of the frame's first rotated image, or nothing if none was drawn, so the same
    // call can check that the preview is absent.
    auto preview = [] {
        std::vector<DrawCall> rotated = callsOf(DrawCall::IMAGE_ROTATED);
        return rotated.empty() ? std::optional<DrawCall>() : std::optional<DrawCall>(rotated[0]);
    };
    frame(stageButton(1));
    EXPECT_EQ(game->menu().getHoverFrames(), 1);
    ASSERT_TRUE(preview());
    EXPECT_EQ(preview()->x, PREVIEW_CENTRE_X + 731);
    EXPECT_EQ(preview()->y, 340);
    EXPECT_DOUBLE_EQ(preview()->scale, PREVIEW_SCALE);
    EXPECT_EQ(preview()->file, "r/stage1.png");
    frame(stageButton(1));
    EXPECT_EQ(preview()->x, PREVIEW_CENTRE_X + 597);
    // Two frames have already counted, so these would bring the counter to 72. It must stop at 60,
    // where the picture has no offset left.
    for (int i = 0; i < 70; ++i) frame(stageButton(1));
    EXPECT_EQ(game->menu().getHoverFrames(), 60);
    EXPECT_EQ(preview()->x, PREVIEW_CENTRE_X);

    // Moving straight to another stage keeps the full counter, so the new picture appears at rest
    // instead of sliding in again.
    frame(stageButton(4));
    EXPECT_EQ(game->menu().getHoverFrames(), 60);
    EXPECT_EQ(preview()->file, "r/stage4.png");
    EXPECT_EQ(preview()->x, PREVIEW_CENTRE_X);
    // Stays in force to the end of the test, so the hints checked further down are Japanese too.
    // The frame after it redraws the story in that language.
    const SpokenLanguage japanese(languageCoded("ja"));
    frame(stageButton(4));
    // The pointer leads into the recorded calls, which the next frame clears, so story and last
    // must be checked before another frame is run.
    const DrawCall* story = findText("天界に遊びに行こう...やっぱり毛玉！");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->x, STORY_TEXT_X);
    EXPECT_EQ(story->y, STORY_TEXT_Y);
    EXPECT_EQ(story->colour, rgb(34, 34, 34));
    EXPECT_EQ(story->font, font(4));
    // The fourth line of the story, hence three line steps below the first.
    const DrawCall* last = findText("押しつぶされちゃうな...");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->y, STORY_TEXT_Y + 3 * STORY_LINE_STEP);

    frame(CANDY_PAGE_BUTTON);  // a button, but not a stage: no preview, counter runs
    EXPECT_EQ(game->menu().getHoverFrames(), 60);
    EXPECT_FALSE(preview());
    frame(EMPTY_SPACE);
    EXPECT_EQ(game->menu().getHoverFrames(), 0);
    EXPECT_FALSE(preview());
    // With no stage under the pointer, the well says what to do, in the language of the game.
    EXPECT_NE(findText("ステージを指すと のぞけるよ！"), nullptr);
    EXPECT_EQ(findText("Point at a stage to peek!"), nullptr);
    frame(stageButton(4));
    EXPECT_EQ(findText("ステージを指すと のぞけるよ！"), nullptr);
}

TEST_F(MenuTest, PressAddsAClickRingAtThePointer) {
    frame({321, 456}, true);
    ASSERT_EQ(game->menu().getEffects().size(), 1u);
    const std::vector<DrawCall> rings = callsOf(DrawCall::ELLIPSE);
    // One click effect draws two ellipses, which is why the effect list has one entry and the
    // records have two.
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].x, 321);
    EXPECT_EQ(rings[0].y, 456);
    frame({321, 456}, true);  // held: no second ring
    EXPECT_EQ(game->menu().getEffects().size(), 1u);
}

// The fade is drawn on 61 frames; the battle opens on the frame after the last.
TEST_F(MenuTest, ChosenStageOpensAfterTheWhiteFade) {
    toStageSelect();
    click(stageButton(3));  // the release frame draws fade frame 0
    EXPECT_TRUE(game->launchFade().running());
    EXPECT_EQ(game->launchFade().stage(), 3);
    std::vector<int> strengths;
    // The fade is the last box of the frame. With no box the result is -1, so a missing fade fails
    // the strength checks instead of reading from an empty list.
    auto fadeStrength = [] {
        const std::vector<DrawCall> boxes = callsOf(DrawCall::BOX);
        return boxes.empty() ? -1 : boxes.back().blendStrength;
    };
    strengths.push_back(fadeStrength());
    frame(EMPTY_SPACE);
    strengths.push_back(fadeStrength());
    // These three frames advance the fade without their strengths being recorded. With the two
    // before them, the count reaches 5.
    click(stageButton(5));  // a second stage click changes the stage, not the fade
    EXPECT_EQ(game->launchFade().stage(), 5);
    EXPECT_EQ(game->launchFade().frames(), 5);
    // The limit of 100 ends the loop if the battle never opens; the frame count check below then
    // fails instead of the test hanging.
    while (game->currentScene() == SceneId::Menu && game->launchFade().frames() < 100) {
        frame(EMPTY_SPACE);
        strengths.push_back(fadeStrength());
    }
    EXPECT_EQ(game->launchFade().frames(), 61);
    EXPECT_EQ(game->currentScene(), SceneId::Battle);
    EXPECT_FALSE(game->launchFade().running());
    EXPECT_EQ(strengths.front(), 0);
    EXPECT_EQ(strengths[1], 8);  // (1 - (59/60)^2) * 255 = 8.4
    EXPECT_EQ(strengths.back(), 255);
    // Two strengths were recorded before the second click and 56 in the loop, for fade frames 5 to
    // 60, which makes 58.
    EXPECT_EQ(strengths.size(), 61u - 3u);  // three frames went to the second click
    // The battle is built from the save as the fade ends and runs from the next frame.
    ASSERT_NE(game->getBattleScene(), nullptr);
    EXPECT_EQ(game->getBattleScene()->stageNumber(), 5);
    EXPECT_EQ(game->getBattleScene()->battle.state.frameCount, 0);
    frame(EMPTY_SPACE);
    EXPECT_EQ(game->getBattleScene()->battle.state.frameCount, 1);
}

TEST_F(MenuTest, ReturningResetsTheMenu) {
    toCandyPage();
    // The press leaves a click effect on page 2, so the checks after the return have something to
    // find cleared. The button then stays down across both scene changes, so no release can count
    // as a click.
    frame({300, 300}, true);
    BattleResult won;
    won.won = true;
    won.stage = 1;
    game->showResult(won);
    frame({300, 300}, true);  // held: no click anywhere
    EXPECT_EQ(game->currentScene(), SceneId::Clear);
    game->returnToMenu();
    frame({300, 300}, true);
    EXPECT_EQ(game->currentScene(), SceneId::Menu);
    EXPECT_EQ(game->menu().getPage(), 0);
    EXPECT_TRUE(game->menu().getEffects().empty());
    EXPECT_FALSE(game->launchFade().running());
    EXPECT_EQ(game->menu().getHoverFrames(), 0);
    toStageSelect();
    EXPECT_EQ(game->menu().getPage(), 1);
}

// A later chapter's pages offer no stage until the last stage of the chapter
// before is won; then its stages are there to press, the same for every
// difficulty the gate was won on.
TEST_F(MenuTest, ALockedChapterSaysHowToOpenItAndOffersNoStage) {
    // Stops here with a single chapter, since the test looks for a page of chapter 2 and for the
    // stage that opens it.
    ASSERT_GE(chapterCount(), 2) << "a game of one chapter has no gate to show";
    toStageSelect();
    // Gives the page's index in the menu's list, or -1 if the chapter has no page. The caller must
    // rule out -1 before using it as an index.
    const auto firstPageOf = [&](int chapter) {
        const std::vector<StagePage>& pages = game->menu().stagePagesShown();
        for (int p = 0; p < static_cast<int>(pages.size()); ++p)
            if (pages[p].kind == StagePageKind::CHAPTER && pages[p].chapter == chapter) return p;
        return -1;
    };
    const auto stageButtonsShown = [&] {
        int shown = 0;
        // stageOfButton gives 0 for a button that isn't a stage's, so page turners and other
        // buttons add nothing to the count.
        for (int id : buttonIds(game->menu().getLayer())) shown += stageOfButton(id) != 0;
        return shown;
    };
    // Joins the frame's texts with spaces, so a name is found inside a longer sentence, and even
    // when it is split at a space over two records.
    const auto drawnText = [&] {
        std::string all;
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::TEXT) all += c.text + " ";
        return all;
    };
    const int page = firstPageOf(2);
    ASSERT_GE(page, 0);
    // lastStageOfChapter gives an index from 0, as setCleared takes, while stageRow takes the
    // stage number from 1, hence the + 1.
    const std::string gateName = stageRow(lastStageOfChapter(STAGES, 1) + 1).name;
    game->menu().showStagePage(page);
    frame(EMPTY_SPACE);
    EXPECT_EQ(stageButtonsShown(), 0);
    EXPECT_NE(drawnText().find(gateName), std::string::npos) << "the line names the stage that opens the chapter";
    // Winning every stage but the gate changes nothing.
    for (int i = 0; i < STAGE_COUNT; ++i)
        if (i != lastStageOfChapter(STAGES, 1)) game->saveData().setCleared(i, 3);
    // The page is shown again and a frame drawn after each change to the save, so the counts and
    // texts come from the new state.
    game->menu().showStagePage(page);
    frame(EMPTY_SPACE);
    EXPECT_EQ(stageButtonsShown(), 0);
    game->saveData().setCleared(lastStageOfChapter(STAGES, 1), 3);  // on LUNATIC only
    game->menu().showStagePage(page);
    frame(EMPTY_SPACE);
    // Compares with the number of stages the page itself lists, so the test holds however many a
    // chapter's first page has.
    EXPECT_EQ(stageButtonsShown(), static_cast<int>(game->menu().stagePagesShown()[page].stages.size()));
    EXPECT_EQ(drawnText().find(gateName), std::string::npos);
}
