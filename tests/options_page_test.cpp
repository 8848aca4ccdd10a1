// The options page driven as a player would, headless: each change reaches
// settings.ini at once, a bound key works in a battle, a key the page keeps for
// itself is refused, and start over asks twice and keeps the old save.
#include <gtest/gtest.h>

#include "replay/AtomicFile.h"
#include "replay/PersonalRecords.h"
#include "replay/StageStars.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "assets/ButtonIds.h"
#include "base/Input.h"
#include "base/SoundPlayer.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"
#include "text/Text.h"
#include "menu_game_fixture.h"
#include "platform/FileRead.h"
#include "platform/Screen.h"
#include "save/AccessSettings.h"
#include "save/Settings.h"
#include "../tools/artgen/ImageManifest.h"
#include "scenes/KeyPlates.h"
#include "scenes/OptionsScene.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
std::vector<ImageStub> optionsImages() {
    std::vector<ImageStub> stubs = SCENE_IMAGES;
    for (int id : {btn::OPT_MUTE, btn::OPT_KEY_ROW, btn::OPT_TAB_GENERAL, btn::OPT_START_OVER, btn::OPT_LANGUAGE})
        stubs.push_back({buttonRow(id)->normal, id == btn::OPT_KEY_ROW ? 410 : 200, id == btn::OPT_KEY_ROW ? 38 : 46});
    stubs.push_back({"r/replays.png", 170, 56});
    // The controls tab's page arrows, once the actions are more than a page holds.
    for (int id : {btn::OPT_KEYS_PREVIOUS, btn::OPT_KEYS_NEXT}) stubs.push_back({buttonRow(id)->normal, 64, 50});
    return stubs;
}

class OptionsPageTest : public GameOnArtTest {
protected:
    void SetUp() override {
        headless().screenW = 2100;
        headless().screenH = 1600;
        headless().fullscreenOn = false;
        headless().windowW = SCREEN_WIDTH;
        headless().windowH = SCREEN_HEIGHT;
        GameOnArtTest::SetUp();
        frame(0, 0, false, {KEY_O});  // the options key on the title page
        frame(0, 0);
        ASSERT_EQ(game->currentScene(), SceneId::Options);
    }
    void TearDown() override {
        GameOnArtTest::TearDown();
        headless().screenW = 1920;
        headless().screenH = 1050;
        resetGameState();
    }
    std::vector<ImageStub> images() const override { return optionsImages(); }
    void clickButton(int id) {
        const Button* b = game->options().getLayer().find(id);
        ASSERT_NE(b, nullptr) << id;
        click(static_cast<int>(b->x + b->width / 2), static_cast<int>(b->y + b->height / 2));
    }
    // Whether the last frame drew a frame `gap` pixels outside the button: 5 is
    // the focus ring, 2 the mark of a chosen plate.
    bool framed(int id, int gap) {
        const Button* b = game->options().getLayer().find(id);
        if (!b) return false;
        for (const DrawCall& c : headless().calls)
            if (c.op == DrawCall::BOX && !c.filled && c.x == static_cast<int>(b->x) - gap &&
                c.y == static_cast<int>(b->y) - gap)
                return true;
        return false;
    }
    std::string setting(const char* key) {
        Settings settings;
        settings.load("settings.ini");
        return settings.getString(key, "(missing)");
    }
};
}  // namespace

TEST_F(OptionsPageTest, EverySliderAndToggleIsInSettingsAtOnce) {
    using S = OptionsScene;
    click(S::SLIDER_X + S::SLIDER_W * 30 / 100, S::MUSIC_Y + 10);
    EXPECT_EQ(setting("music_volume"), "30");

    headless().sounds.clear();
    frame(S::SLIDER_X + 10, S::EFFECTS_Y + 10);
    frame(S::SLIDER_X + 10, S::EFFECTS_Y + 10, true);
    frame(S::SLIDER_X + S::SLIDER_W / 2, S::EFFECTS_Y + 60, true);  // dragged off the row, still held
    EXPECT_EQ(SoundPlayer::getInstance().getEffectsVolume(), 50);
    frame(S::SLIDER_X + S::SLIDER_W / 2, S::EFFECTS_Y + 60);
    EXPECT_EQ(setting("effects_volume"), "50");
    bool sampled = false;
    for (const SoundCall& c : headless().sounds) sampled |= c.op == SoundCall::EFFECT;
    EXPECT_TRUE(sampled) << "the effects slider plays a sample as it moves";

    frame(0, 0, false, {KEY_DOWN, KEY_UP, KEY_RIGHT});  // the focus on the music slider, one step up
    EXPECT_EQ(setting("music_volume"), "35");
    frame(0, 0, false, {KEY_LEFT, KEY_LEFT, KEY_LEFT});
    EXPECT_EQ(setting("music_volume"), "20");

    clickButton(btn::OPT_MUTE);
    EXPECT_EQ(setting("muted"), "1");
    clickButton(btn::OPT_FULLSCREEN);
    EXPECT_EQ(setting("fullscreen"), "1");
    EXPECT_TRUE(headless().fullscreenOn);
    clickButton(btn::OPT_SIZE + 2);  // 2x fits the screen of 2100 x 1600
    EXPECT_FALSE(headless().fullscreenOn);
    EXPECT_EQ(headless().windowW, 2048);
    EXPECT_EQ(setting("window_w"), "2048");
    EXPECT_EQ(setting("window_h"), "1536");
    EXPECT_EQ(setting("fullscreen"), "0");
    clickButton(btn::OPT_TAB_LANGUAGE);  // a plate for every language of the table, each its code
    for (int i = LANGUAGE_COUNT - 1; i >= 0; --i) {
        clickButton(btn::OPT_LANGUAGE + i);
        EXPECT_EQ(setting("language"), LANGUAGES[i].code);
        EXPECT_EQ(currentLanguage(), static_cast<Language>(i));
    }
    clickButton(btn::OPT_TAB_ACCESS);  // each option on, at once in settings.ini
    for (int i = 0; i < ACCESS_SETTING_COUNT; ++i) {
        clickButton(btn::OPT_ACCESS + i);
        EXPECT_EQ(setting(ACCESS_SETTINGS[i].key), "1");
        EXPECT_TRUE(accessOptions().*ACCESS_SETTINGS[i].option);
    }
    accessOptions() = {};

    frame(0, 0, false, {KEY_ESCAPE});
    frame(0, 0);
    EXPECT_EQ(game->currentScene(), SceneId::Menu);
}

// The page's own focus ring shows while the keys or a pad steer, and hides when
// the mouse moves, as the other pages' focus does.
// The window's own Alt+Enter and the bound full-screen key, pressed in one frame, make
// one change at most: an even number of presses leaves the window as it was.
TEST_F(OptionsPageTest, FullScreenPressesOfOneFrameMakeOneChangeAtMost) {
    struct Case {
        int altEnter, f11;
        bool fullscreen;
    };
    const Case cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, false}, {2, 1, true}, {2, 0, false}};
    for (const Case& c : cases) {
        headless().fullscreenOn = false;
        for (int i = 0; i < c.altEnter; ++i) headless().noteFullscreenPress();
        frame(0, 0, false, std::vector<Key>(static_cast<std::size_t>(c.f11), KEY_F11));
        EXPECT_EQ(headless().fullscreenOn, c.fullscreen) << c.altEnter << " + " << c.f11;
    }
}

TEST_F(OptionsPageTest, TheFocusRingHidesWhenTheMouseMoves) {
    frame(0, 0);
    EXPECT_FALSE(framed(btn::OPT_MUTE, 5)) << "no ring before the keys move";
    frame(0, 0, false, {KEY_DOWN, KEY_DOWN});  // music, effects, mute
    EXPECT_TRUE(framed(btn::OPT_MUTE, 5));
    frame(300, 300);
    EXPECT_FALSE(framed(btn::OPT_MUTE, 5)) << "the mouse moved";
    frame(300, 300, false, {KEY_DOWN});
    EXPECT_TRUE(framed(btn::OPT_FULLSCREEN, 5)) << "the keys take over again where the focus was";
}

// The window-size row marks the size the window has now, whichever way it got it;
// none in full screen or at a size of the player's own.
TEST_F(OptionsPageTest, TheSizeRowMarksTheWindowsSizeNow) {
    struct Case {
        const char* what;
        int w, h;
        bool full;
        int marked;  // the preset marked, or -1
    };
    const Case cases[] = {
        {"1x", 1024, 768, false, 0},
        {"1.5x", 1536, 1152, false, 1},
        {"2x", 2048, 1536, false, 2},
        {"full screen", 2048, 1536, true, -1},
        {"dragged to a size of its own", 1100, 800, false, -1},
    };
    for (const Case& c : cases) {
        headless().windowW = c.w;
        headless().windowH = c.h;
        headless().fullscreenOn = c.full;
        frame(0, 0);
        for (int i = 0; i < btn::OPT_SIZES; ++i)
            EXPECT_EQ(framed(btn::OPT_SIZE + i, 2), i == c.marked) << c.what << " " << i;
    }
    headless().fullscreenOn = false;
    clickButton(btn::OPT_SIZE + 1);
    EXPECT_TRUE(framed(btn::OPT_SIZE + 1, 2)) << "the size just chosen";
    EXPECT_FALSE(framed(btn::OPT_SIZE + 2, 2));
}

// Enter answers the menus and is refused; a used key swaps and says so; the
// binding then plays the card in a battle, and the old key does nothing.
TEST_F(OptionsPageTest, ABoundKeyWorksInBattleAndNoKeyIsEverDoubled) {
    clickButton(btn::OPT_TAB_CONTROLS);
    const KeyBindings& keys = Input::getInstance().bindings();
    clickButton(btn::OPT_KEY_ROW + static_cast<int>(Action::Card1));
    frame(0, 0, false, {KEY_RETURN});
    EXPECT_EQ(game->options().waitingFor(), Action::Card1) << "still waiting after a refused key";
    EXPECT_NE(game->options().note().find("cannot be bound"), std::string::npos) << game->options().note();
    EXPECT_EQ(keys.keyOf(Action::Card1), KEY_1);
    frame(0, 0, false, {KEY_M});  // mute's key: bound here, and nothing is muted
    EXPECT_FALSE(SoundPlayer::getInstance().isMuted());
    EXPECT_EQ(keys.keyOf(Action::Card1), KEY_M);
    EXPECT_EQ(keys.keyOf(Action::Mute), KEY_1);
    EXPECT_NE(game->options().note().find("Mute"), std::string::npos) << game->options().note();

    clickButton(btn::OPT_KEY_ROW + static_cast<int>(Action::Card1));
    frame(0, 0, false, {KEY_A});
    EXPECT_EQ(keys.keyOf(Action::Card1), KEY_A);
    EXPECT_EQ(setting("key_card1"), "A");
    EXPECT_EQ(setting("key_mute"), "1");
    clickButton(btn::OPT_KEY_ROW + static_cast<int>(skillAction(1)));
    frame(0, 0, false, {KEY_BACKSPACE});
    EXPECT_EQ(keys.keyOf(skillAction(1)), KEY_NONE);
    EXPECT_EQ(setting("key_skill2"), "");
    clickButton(btn::OPT_KEY_ROW + static_cast<int>(Action::Pause));
    frame(0, 0, false, {KEY_ESCAPE});
    EXPECT_EQ(keys.keyOf(Action::Pause), KEY_SPACE) << "Esc gives up";
    for (int a = 0; a < BINDABLE_ACTION_COUNT; ++a)
        for (int b = a + 1; b < BINDABLE_ACTION_COUNT; ++b)
            if (keys.keyOf(static_cast<Action>(a)) != KEY_NONE) {
                EXPECT_NE(keys.keyOf(static_cast<Action>(a)), keys.keyOf(static_cast<Action>(b))) << a << " " << b;
            }

    StageScene battle(savedSetup(1));
    headless().pushKey(KEY_1);
    frameInput(0, 0, false);
    EXPECT_EQ(battle.keyedButton(), -1) << "the old key";
    headless().pushKey(KEY_A);
    frameInput(0, 0, false);
    EXPECT_EQ(battle.keyedButton(), PANEL_SLOTS[0].card);

    clickButton(btn::OPT_DEFAULTS);
    EXPECT_EQ(keys.keyOf(Action::Card1), KEY_1);
    EXPECT_EQ(setting("key_card1"), "1");
}

TEST_F(OptionsPageTest, StartOverAsksTwiceAndKeepsTheOldSave) {
    // Best times shown on the stage select go with the progress.
    PersonalRecords records;
    records.byStage[{2, 1}] = {3600, 4};
    std::string error;
    ASSERT_TRUE(saveRecords(recordsPathBeside("savedata"), records, error)) << error;
    const std::string recordsBefore = readFileUpTo(recordsPathBeside("savedata"), 1 << 16).bytes;
    // ...and so do the stars.
    StageStars stars;
    stars.byStage[{2, 1}] = STAR_WON | STAR_GOAL;
    ASSERT_TRUE(writeFileAtomically(starsPathBeside("savedata"), formatStars(stars), error)) << error;
    game.reset();
    game.emplace();
    frame(0, 0, false, {KEY_O});
    frame(0, 0);
    ASSERT_EQ(game->replays().records(), records);
    ASSERT_EQ(game->starBook().stars().at(2, 1), STAR_WON | STAR_GOAL);
    game->saveData().addCandy(500);
    game->saveData().save();
    const std::string before = readFileBytes("savedata");

    clickButton(btn::OPT_START_OVER);
    clickButton(btn::CONFIRM_NO);
    EXPECT_EQ(game->options().asking(), OptionsScene::Asking::Nothing);
    EXPECT_EQ(game->saveData().getCandy(), 510) << "no is no";

    clickButton(btn::OPT_START_OVER);
    clickButton(btn::CONFIRM_YES);
    EXPECT_EQ(game->options().asking(), OptionsScene::Asking::StartOverSure);
    EXPECT_EQ(game->saveData().getCandy(), 510) << "one yes is not enough";
    auto backups = [] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename().string().rfind("savedata.bak-", 0) == 0) found.push_back(entry.path());
        return found;
    };
    EXPECT_TRUE(backups().empty());
    clickButton(btn::CONFIRM_YES);
    EXPECT_EQ(game->saveData().getCandy(), 10) << game->options().note();
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(readFileBytes(backups()[0]), before);
    EXPECT_NE(game->options().note().find(std::filesystem::path(backups()[0]).filename().string()), std::string::npos)
        << game->options().note();
    SaveData reread("savedata");
    reread.load();
    EXPECT_EQ(reread.getCandy(), 10) << "the game plays on the fresh record";
    frame(0, 0);
    EXPECT_TRUE(game->replays().records().byStage.empty());
    game->replays().archive().wait();
    EXPECT_EQ(readFileUpTo(recordsPathBeside("savedata") + ".bak", 1 << 16).bytes, recordsBefore);
    EXPECT_TRUE(loadRecords(recordsPathBeside("savedata")).byStage.empty());
    EXPECT_EQ(game->starBook().stars().at(2, 1), 0u);
    EXPECT_EQ(readFileUpTo(starsPathBeside("savedata") + ".bak", 1 << 16).bytes, formatStars(stars));
    StageStars starsOnDisk;
    ASSERT_TRUE(parseStars(readFileUpTo(starsPathBeside("savedata"), 1 << 16).bytes, starsOnDisk, error)) << error;
    EXPECT_TRUE(starsOnDisk.byStage.empty());
}

// Over a paused battle: the pause menu's options key opens the page, and going
// back finds the battle still paused, not a step further.
TEST_F(OptionsPageTest, ThePauseMenuOpensThePageAndTheBattleWaitsUnderIt) {
    frame(0, 0, false, {KEY_ESCAPE});
    frame(0, 0);
    game->startStage(1);
    frame(0, 0);
    frame(0, 0, false, {KEY_P});
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    StageScene& battle = *game->getBattleScene();
    ASSERT_TRUE(battle.battle.paused);
    EXPECT_TRUE(battle.pauseMenu.optionsOffered());
    frame(0, 0, false, {KEY_O});
    frame(0, 0);
    ASSERT_EQ(game->currentScene(), SceneId::Options);
    const int updates = battle.battle.state.frameCount;
    for (int i = 0; i < 5; ++i) frame(0, 0);
    frame(0, 0, false, {KEY_ESCAPE});
    frame(0, 0);
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    frame(0, 0);
    EXPECT_TRUE(battle.battle.paused);
    EXPECT_EQ(battle.battle.state.frameCount, updates);
}

// The controls tab pages through every bindable action with its arrows: each
// action on one page, named on its plate, and a plate of a later page binds
// that page's action.
TEST_F(OptionsPageTest, TheControlsTabPagesThroughEveryAction) {
    clickButton(btn::OPT_TAB_CONTROLS);
    std::vector<int> pageOf(BINDABLE_ACTION_COUNT, -1);
    for (int page = 0; page < KEY_PAGES; ++page) {
        ASSERT_EQ(game->options().keysPage(), page);
        const Layer& layer = game->options().getLayer();
        EXPECT_EQ(layer.find(btn::OPT_KEYS_PREVIOUS) != nullptr, page > 0) << page;
        EXPECT_EQ(layer.find(btn::OPT_KEYS_NEXT) != nullptr, page + 1 < KEY_PAGES) << page;
        for (int plate = 0; plate < btn::OPT_KEY_PLATES; ++plate) {
            const bool holds = plate < keyPlatesOnPage(page, BINDABLE_ACTION_COUNT);
            EXPECT_EQ(layer.find(btn::OPT_KEY_ROW + plate) != nullptr, holds) << page << " " << plate;
            if (holds) pageOf[static_cast<int>(actionOnPlate(page, plate))] = page;
        }
        if (page + 1 < KEY_PAGES) clickButton(btn::OPT_KEYS_NEXT);
    }
    for (int a = 0; a < BINDABLE_ACTION_COUNT; ++a) EXPECT_NE(pageOf[a], -1) << "action " << a << " has no plate";
    const int last = KEY_PAGES - 1;
    const int plate = keyPlatesOnPage(last, BINDABLE_ACTION_COUNT) - 1;
    clickButton(btn::OPT_KEY_ROW + plate);
    EXPECT_EQ(game->options().waitingFor(), actionOnPlate(last, plate));
}

// However many actions there are: each on one plate of one page, every page
// but the last full, and a page's plates apart, under the tabs and arrows and
// above the defaults button.
TEST(KeyPlateLayout, AnyCountOfActionsPagesWithoutOverlap) {
    const ButtonEntry& look = *buttonRow(btn::OPT_KEY_ROW);
    int w = 0, h = 0;
    for (const artgen::ManifestImage& image : artgen::kImages)
        if (image.path == look.normal) w = image.width, h = image.height;
    ASSERT_GT(w, 0);
    for (int actions : {BINDABLE_ACTION_COUNT, 17, 19, btn::OPT_KEY_PLATES, btn::OPT_KEY_PLATES + 1, 40}) {
        const int pages = keyPagesFor(actions);
        int seen = 0;
        for (int page = 0; page < pages; ++page) {
            const int plates = keyPlatesOnPage(page, actions);
            EXPECT_GT(plates, 0) << actions << " actions: page " << page << " is empty";
            if (page + 1 < pages) {
                EXPECT_EQ(plates, btn::OPT_KEY_PLATES) << actions;
            }
            for (int p = 0; p < plates; ++p, ++seen) {
                EXPECT_EQ(static_cast<int>(actionOnPlate(page, p)), seen) << "in Action's order";
                const KeyPlateSpot a = keyPlateSpot(p);
                EXPECT_GE(a.x, 0);
                EXPECT_LE(a.x + w, SCREEN_WIDTH) << actions << " " << p;
                EXPECT_LE(a.y + h, DEFAULTS_Y) << actions << " " << p;
                EXPECT_LE(a.y + h, KEY_PAGE_ARROWS_Y) << "over the arrows";
                for (int q = 0; q < p; ++q) {
                    const KeyPlateSpot b = keyPlateSpot(q);
                    EXPECT_TRUE(a.x >= b.x + w || b.x >= a.x + w || a.y >= b.y + h || b.y >= a.y + h)
                        << "plates " << q << " and " << p << " overlap";
                }
            }
        }
        EXPECT_EQ(seen, actions) << "every action on a plate";
    }
}
