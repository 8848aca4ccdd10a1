// No detours: a page change swallows the clicks and presses of its first frames,
// BACK goes back to the page a player came from, the victory page leads on to
// the next stage with the focus on it, and Esc closes only the panel on top.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "assets/ButtonIds.h"
#include "assets/ButtonTable.h"
#include "base/Input.h"
#include "battlescreen/StageScene.h"
#include "menu_game_fixture.h"
#include "scenes/ClearScene.h"
#include "scenes/MenuTables.h"
#include "scenes/ResultLayout.h"

namespace {
class NoDetoursTest : public GameOnArtTest {
protected:
    std::vector<ImageStub> images() const override {
        std::vector<ImageStub> stubs = SCENE_IMAGES;
        stubs.push_back({"r/replays.png", 170, 56});
        stubs.push_back({"r/achievements.png", 216, 56});
        stubs.push_back({buttonRow(btn::SHOW_STATS)->normal, 220, 56});
        return stubs;
    }
    // The middle of a button of a layer.
    static void middleOf(const Layer& layer, int id, int& x, int& y) {
        const Button* b = layer.find(id);
        ASSERT_NE(b, nullptr) << id;
        x = static_cast<int>(b->x + b->width / 2);
        y = static_cast<int>(b->y + b->height / 2);
    }
    void idle(int frames, int x = 700, int y = 150) {
        for (int i = 0; i < frames; ++i) frame(x, y);
    }
    // A won battle of this stage, its result page at the frame its buttons stand.
    void wonPage(int stage) {
        game->startStage(stage);
        frame(0, 0);
        game->getBattleScene()->battle.state.won = true;
        for (int n = 0; n < 1000 && game->currentScene() == SceneId::Battle; ++n) frame(0, 0);
        ASSERT_EQ(game->currentScene(), SceneId::Clear);
        for (int n = 0; n < 210; ++n) frame(0, 0);
    }
};
}  // namespace

// A double click on the title page: its second click falls where the stage
// select has its options button. Pressed within the guard, it clicks nothing;
// a press held from the title page clicks nothing either; a click after it does.
TEST_F(NoDetoursTest, AClickRightAfterAPageChangeReachesNothingOnTheNewPage) {
    Input::getInstance().setClickGuard(Input::CLICK_GUARD_FRAMES);
    int x = 0, y = 0;
    middleOf(game->replays().stagesEntry, btn::OPTIONS, x, y);
    struct Case {
        const char* what;
        int framesBeforePress;  // after the release that changed the page
        bool heldAcross;        // the press began on the page before
        bool opens;
    };
    const Case cases[] = {
        {"a double click", 2, false, false},
        {"the last guarded frame", Input::CLICK_GUARD_FRAMES - 2, false, false},
        {"held from the title page", 0, true, false},
        {"a click once the page stands", Input::CLICK_GUARD_FRAMES, false, true},
    };
    for (const Case& c : cases) {
        game->returnToMenu();
        idle(Input::CLICK_GUARD_FRAMES + 1);
        ASSERT_EQ(game->menu().getPage(), PAGE_TITLE);
        frame(x, y, true);
        if (c.heldAcross) {
            // The page changes under a held button (a key turned it).
            game->menu().buildPage(PAGE_STAGES);
            frame(x, y, true);
        } else {
            frame(x, y);  // the release turns the title page
            ASSERT_EQ(game->menu().getPage(), PAGE_STAGES) << c.what;
            idle(c.framesBeforePress, x, y);
            frame(x, y, true);
        }
        frame(x, y);
        frame(x, y);
        EXPECT_EQ(game->currentScene() == SceneId::Options, c.opens) << c.what;
        if (game->currentScene() == SceneId::Options) {
            game->returnToMenu();
            frame(0, 0);
        }
    }
}

// The pad's A pressed again at once after a page change presses nothing there.
TEST_F(NoDetoursTest, APadPressRightAfterAPageChangePressesNothing) {
    Input::getInstance().setClickGuard(Input::CLICK_GUARD_FRAMES);
    frame(0, 0, false, {KEY_RETURN});  // shows the focus on the title page's one button
    frame(0, 0, false, {KEY_RETURN});
    ASSERT_EQ(game->menu().getPage(), PAGE_STAGES);
    frame(0, 0, false, {KEY_RETURN});
    idle(Input::CLICK_GUARD_FRAMES, 0, 0);
    EXPECT_EQ(game->launchFade().running(), false) << "the first stage's button under the focus was not pressed";
    EXPECT_EQ(game->currentScene(), SceneId::Menu);
    frame(0, 0, false, {KEY_RETURN});
    frame(0, 0);
    EXPECT_TRUE(game->launchFade().running() || game->currentScene() != SceneId::Menu) << "once the page stands, it is";
}

// BACK from the options, replays or achievements page goes to the menu's page it was opened on.
// With the guard on: the title page's click turns its page and opens the entry alike.
TEST_F(NoDetoursTest, BackReturnsToThePageItCameFrom) {
    Input::getInstance().setClickGuard(Input::CLICK_GUARD_FRAMES);
    struct Case {
        int page;
        int button;
        SceneId opened;
    };
    const Case cases[] = {
        {PAGE_STAGES, btn::OPTIONS, SceneId::Options},
        {PAGE_STAGES, btn::REPLAYS, SceneId::Replays},
        {PAGE_STAGES, btn::ACHIEVEMENTS, SceneId::Achievements},
        {PAGE_TITLE, btn::OPTIONS, SceneId::Options},
        {PAGE_TITLE, btn::REPLAYS, SceneId::Replays},
    };
    for (const Case& c : cases) {
        game->returnToMenu();
        frame(0, 0);
        if (c.page == PAGE_STAGES) game->menu().buildPage(PAGE_STAGES);
        idle(Input::CLICK_GUARD_FRAMES);
        int x = 0, y = 0;
        middleOf(c.page == PAGE_TITLE ? game->replays().titleEntry : game->replays().stagesEntry, c.button, x, y);
        click(x, y);
        frame(x, y);
        ASSERT_EQ(game->currentScene(), c.opened) << c.button;
        idle(Input::CLICK_GUARD_FRAMES);
        frame(0, 0, false, {KEY_ESCAPE});
        frame(0, 0);
        EXPECT_EQ(game->currentScene(), SceneId::Menu) << c.button;
        EXPECT_EQ(game->menu().getPage(), c.page) << "back from " << c.button;
    }
}

// With the guard on as in the game, the title page's ways to the replays and the
// options count the click the menu also took (to turn to the stage select).
TEST_F(NoDetoursTest, TheTitlePagesWaysOnCountTheirClickUnderTheGuard) {
    Input::getInstance().setClickGuard(Input::CLICK_GUARD_FRAMES);
    for (const auto& [button, opened] : {std::pair{btn::REPLAYS, SceneId::Replays}, {btn::OPTIONS, SceneId::Options}}) {
        game->returnToMenu();
        idle(Input::CLICK_GUARD_FRAMES + 2, 0, 0);
        int x = 0, y = 0;
        middleOf(game->replays().titleEntry, button, x, y);
        click(x, y);
        frame(x, y);
        EXPECT_EQ(game->currentScene(), opened) << button;
        frame(0, 0, false, {KEY_ESCAPE});
        idle(Input::CLICK_GUARD_FRAMES + 2, 0, 0);
    }
    Input::getInstance().setClickGuard(0);
}

// The victory page offers the next stage first, the pad's focus on it; the last
// stage has none to offer, nor has a player's own stage (none comes after it).
TEST_F(NoDetoursTest, TheVictoryPageLeadsOnToTheNextStage) {
    wonPage(2);
    frame(0, 0, false, {KEY_DOWN});  // the focus shows
    const PadFocus::Spot* focused = Input::getInstance().padFocus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->id, btn::NEXT_STAGE);
    frame(0, 0, false, {KEY_RETURN});
    frame(0, 0);
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    EXPECT_EQ(game->getBattleScene()->stageNumber(), 3);

    game->returnToMenu();
    frame(0, 0);
    wonPage(STAGE_COUNT);
    EXPECT_EQ(game->getClearScene()->getLayer().find(btn::NEXT_STAGE), nullptr);

    game->returnToMenu();
    frame(0, 0);
    BattleResult mine;
    mine.won = true;
    mine.stage = 0;
    mine.playerStage = "rain.stage";
    game->showResult(mine);
    for (int n = 0; n < 210; ++n) frame(0, 0);
    ASSERT_EQ(game->currentScene(), SceneId::Clear);
    EXPECT_EQ(game->getClearScene()->getLayer().find(btn::NEXT_STAGE), nullptr);
}

// Esc (the pad's B) with the statistics open closes them and leaves the page be.
TEST_F(NoDetoursTest, EscClosesOnlyThePanelOnTop) {
    wonPage(2);
    ResultPanel& panel = game->replays().resultPanel;
    int x = 0, y = 0;
    middleOf(panel.getLayer(), btn::SHOW_STATS, x, y);
    click(x, y);
    ASSERT_TRUE(panel.statsOpen());
    frame(0, 0, false, {KEY_ESCAPE});
    frame(0, 0);
    EXPECT_FALSE(panel.statsOpen());
    EXPECT_EQ(game->currentScene(), SceneId::Clear) << "the page stays";
    frame(0, 0, false, {KEY_ESCAPE});
    frame(0, 0);
    EXPECT_NE(game->currentScene(), SceneId::Clear) << "and the next Esc leaves it";
}
