// Game pads through SDL itself: SDL's virtual joystick, plugged in while the game
// runs on the dummy video driver, plays the game with its buttons alone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "assets/AllyTable.h"
#include "battle/PanelPrice.h"
#include "battlescreen/PanelSlots.h"
#include "battlescreen/StageScene.h"
#include "platform/sdl/SdlPadMappings.h"
#include "platform/sdl/SdlVirtualPad.h"
#include "platform/sdl/SdlPlatform.h"
#include "base/SoundPlayer.h"
#include "save/SaveData.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"
#include "scenes/MenuTables.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
using VirtualPad = SdlVirtualPad;

class SdlPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        dir = makeTempDir();
        SdlPlatform::Options options;
        options.offscreen = true;
        options.pace = false;
        options.padMappings = dir + "/gamecontrollerdb.txt";
        // The dummy driver's window never has the focus, and SDL keeps a pad's
        // events from a game without it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        sdl = std::make_unique<SdlPlatform>(options);
        setPlatform(sdl.get());
        if (sdl->initialise() != 0) GTEST_SKIP() << "SDL dummy video could not start: " << SDL_GetError();
        sdl->registerFontFile("azuki.ttf");
    }
    void TearDown() override {
        game.reset();
        pad.reset();
        setPlatform(&headless());
        sdl.reset();
        resetGameState();
    }
    // One frame of the game as the entry point runs it.
    void frame() {
        sdl->processMessages();
        sdl->clearScreen();
        game->frame();
        sdl->present();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Down for a frame, up for a frame.
    void press(SDL_GameControllerButton b) {
        pad->button(b, true);
        frame();
        pad->button(b, false);
        frame();
    }

    std::string dir;
    std::unique_ptr<SdlPlatform> sdl;
    std::optional<VirtualPad> pad;
    std::optional<Game> game;
};
}  // namespace

TEST_F(SdlPadTest, APadPluggedInPlaysFromTheTitleIntoABattleItsPauseAndTheOptions) {
    game.emplace(dir + "/savedata.dat");
    frames(2);
    ASSERT_EQ(sdl->padsOpen(), 0);
    pad.emplace();
    ASSERT_TRUE(pad->plugged()) << SDL_GetError();
    frame();
    ASSERT_EQ(sdl->padsOpen(), 1) << "opened as it comes";

    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(game->menu().getPage(), PAGE_STAGES);
    EXPECT_TRUE(sdl->pointerHidden());
    // To the candy page (the stage select's top right button) for a harder battle.
    for (int i = 0; i < 6 && game->menu().getLayer().hoveredButton() != btn::CANDY_PAGE; ++i)
        press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    for (int i = 0; i < 6 && game->menu().getLayer().hoveredButton() != btn::CANDY_PAGE; ++i) {
        // The stick, tilted up and let go, is the d-pad's up.
        pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
        frame();
        pad->axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        frame();
    }
    ASSERT_EQ(game->menu().getLayer().hoveredButton(), btn::CANDY_PAGE);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(game->menu().getPage(), PAGE_CANDY);
    // From the portraits' column over to the difficulties', then along it.
    for (int i = 0; i < 12; ++i) {
        const int on = game->menu().getLayer().hoveredButton();
        if (on == btn::HARD) break;
        press(on == btn::LUNATIC                      ? SDL_CONTROLLER_BUTTON_DPAD_UP
              : on >= btn::EASY && on <= btn::LUNATIC ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
                                                      : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    ASSERT_EQ(game->menu().getLayer().hoveredButton(), btn::HARD);
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(game->menu().getPage(), PAGE_STAGES);

    // Stage 1 is the stage select's first button.
    for (int i = 0; i < 6 && game->menu().getLayer().hoveredButton() != STAGES[0].button; ++i)
        press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    press(SDL_CONTROLLER_BUTTON_A);
    for (int i = 0; i < 300 && game->currentScene() != SceneId::Battle; ++i) frame();
    ASSERT_EQ(game->currentScene(), SceneId::Battle);
    StageScene& battle = *game->getBattleScene();
    EXPECT_EQ(battle.battle.setup.difficulty, 2) << "the difficulty the pad chose";

    frames(120);
    // A new player's first battle waits under its first hint, which the pad's B closes.
    ASSERT_EQ(battle.hints.showing(), FirstBattleHints::SUMMON);
    EXPECT_TRUE(battle.battle.paused);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(battle.hints.showing(), FirstBattleHints::COUNT);
    EXPECT_FALSE(battle.battle.paused);
    const std::size_t allies = battle.battle.allies.size();
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(battle.battle.allies.size(), allies + 1) << "A summons the chosen card";
    for (int i = 0; i < 600 && !canPay(battle.battle.state.magic, 100); ++i) frame();
    press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_GT(battle.battle.state.skillCooldown[PANEL_SLOTS[0].type], 0) << "X fires its skill";

    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(battle.battle.paused);
    const int clock = battle.battle.state.frameCount;
    frames(10);
    EXPECT_EQ(battle.battle.state.frameCount, clock);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(battle.battle.paused);
    frames(2);
    EXPECT_GT(battle.battle.state.frameCount, clock);

    // Back opens the options page over the battle, paused under it; the music
    // slider is the page's first row, and the d-pad's right raises it.
    press(SDL_CONTROLLER_BUTTON_BACK);
    frame();
    ASSERT_EQ(game->currentScene(), SceneId::Options);
    EXPECT_TRUE(battle.battle.paused);
    const int music = SoundPlayer::getInstance().getMusicVolume();
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(SoundPlayer::getInstance().getMusicVolume(), music + 10);
    press(SDL_CONTROLLER_BUTTON_B);
    frame();
    ASSERT_EQ(game->currentScene(), SceneId::Battle) << "B leaves the page";
    Settings settings;
    ASSERT_TRUE(settings.load(dir + "/settings.ini"));
    EXPECT_EQ(settings.getInt(setting::MUSIC_VOLUME, -1, 0, 100), music + 10) << "kept at once";
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(battle.battle.paused) << "and B resumes the battle";

    // The save holds what the pad chose.
    ASSERT_TRUE(game->saveData().save());
    SaveData saved(dir + "/savedata.dat");
    saved.load();
    EXPECT_EQ(saved.getDifficulty(), 2);

    pad->unplug();
    frame();
    EXPECT_EQ(sdl->padsOpen(), 0) << "closed as it goes";
}

// Each tilt of the stick past the dead zone presses once; resting between the
// press and release lines neither presses again nor lets go. A trigger pulled
// two thirds of the way is a button. The pointer hides until the mouse moves.
TEST_F(SdlPadTest, TheStickPressesOncePerTiltTheTriggersAsButtonsAndThePointerHidesMeanwhile) {
    sdl->present();  // the pads start once the first frame is up
    pad.emplace();
    ASSERT_TRUE(pad->plugged()) << SDL_GetError();
    pad->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    pad->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    sdl->processMessages();
    sdl->takeKeys();
    struct Step {
        SDL_GameControllerAxis axis;
        int value;
        std::vector<Key> pressed;
    };
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 6000, {}},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, {KEY_PAD_RIGHT}},
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, {}},  // easing back, not let go
        {SDL_CONTROLLER_AXIS_LEFTX, 30000, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, 4000, {}},  // let go
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, {KEY_PAD_RIGHT}},
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, {KEY_PAD_LEFT}},  // straight across
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, {KEY_PAD_UP}},
        {SDL_CONTROLLER_AXIS_LEFTY, 20000, {KEY_PAD_DOWN}},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, {}},       // the right stick does nothing
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16000, {}},  // half way
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 25000, {KEY_PAD_LEFT_TRIGGER}},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, {}},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, {KEY_PAD_RIGHT_TRIGGER}},
    };
    for (const Step& s : steps) {
        pad->axis(s.axis, s.value);
        sdl->processMessages();
        EXPECT_EQ(sdl->takeKeys(), s.pressed) << "axis " << s.axis << " at " << s.value;
    }
    EXPECT_TRUE(sdl->pointerHidden()) << "while the pad plays";
    SDL_Event moved{};
    moved.type = SDL_MOUSEMOTION;
    moved.motion.x = 10;
    moved.motion.y = 10;
    SDL_PushEvent(&moved);
    sdl->processMessages();
    EXPECT_FALSE(sdl->pointerHidden()) << "until the mouse moves";
}

// Mappings for pads SDL does not know, from the save folder's file: a good
// line counts, comments and other systems' lines are passed over, a bad line
// says so on stderr, a missing file says nothing.
TEST_F(SdlPadTest, TheSaveFoldersMappingsFileAddsGoodLinesAndNamesBadOnes) {
    const std::string file = dir + "/pads.txt";
    std::ofstream(file) << "# pads of our own\n"
                           "03000000ad1b00000000000000000000,Home Pad,a:b0,b:b1,x:b2,y:b3,platform:Linux,\r\n"
                           "03000000ad1b00000100000000000000,Other Pad,a:b0,b:b1,platform:Windows,\n"
                           "\n"
                           "not a mapping at all\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(addPadMappingsFromFile(file), 1);
    EXPECT_EQ(addPadMappingsFromFile(dir + "/missing.txt"), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 5"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    char guid[] = "03000000ad1b00000000000000000000";
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Home Pad"), std::string::npos);
    SDL_free(mapping);
}

// A large file, valid line by line: one line per pad is kept (the last), no more
// than PadMappings::MOST pads, and they go in a step at a time, so no frame waits
// on SDL's search through its list.
TEST_F(SdlPadTest, ALargeMappingsFileIsAddedInBoundedSteps) {
    const std::string file = dir + "/big.txt";
    const std::size_t pads = PadMappings::MOST + 500;
    {
        std::ofstream out(file);
        char guid[40];
        for (std::size_t i = 0; i < pads; ++i) {
            std::snprintf(guid, sizeof guid, "030000005e04%020zx", i);
            out << guid << ",Pad " << i << ",a:b0,b:b1,platform:Linux,\n";
        }
        out << "030000005e0400000000000000000000,Pad zero again,a:b1,b:b0,platform:Linux,\n";
    }
    PadMappings mappings;
    testing::internal::CaptureStderr();
    mappings.load(file);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(mappings.passedOver(), pads - PadMappings::MOST + 1);
    int steps = 0, added = 0;
    while (!mappings.done()) {
        added += mappings.add();
        ++steps;
    }
    EXPECT_EQ(static_cast<std::size_t>(added), PadMappings::MOST);
    EXPECT_EQ(static_cast<std::size_t>(steps), (PadMappings::MOST + PadMappings::STEP - 1) / PadMappings::STEP);
    char zero[] = "030000005e0400000000000000000000";
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(zero));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Pad zero again"), std::string::npos) << "the last line for a pad wins";
    SDL_free(mapping);
}
