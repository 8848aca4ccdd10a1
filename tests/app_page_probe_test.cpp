// The line the browser's page and its test read: each field says what the game holds now.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "app/PageProbe.h"
#include "base/SoundPlayer.h"
#include "battlescreen/StageScene.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
// Builds the piece of JSON to search for; the value goes in as it stands, so a string must bring
// its own quotes. field("magic", "1234") gives "magic":1234.
std::string field(const std::string& name, const std::string& value) { return "\"" + name + "\":" + value; }
}  // namespace

TEST(PageProbe, SaysTheSceneCandyMagicAndSound) {
    resetGameState();
    Game game(makeTempDir() + "/savedata");
    const std::string title = pageProbe(game);
    EXPECT_NE(title.find(field("scene", std::to_string(static_cast<int>(SceneId::Menu)))), std::string::npos) << title;
    EXPECT_NE(title.find(field("candy", std::to_string(game.saveData().getCandy()))), std::string::npos) << title;
    // On the title page no battle has been built, so magic is null and not 0.
    EXPECT_NE(title.find(field("magic", "null")), std::string::npos) << title;
    EXPECT_NE(title.find(field("replays", "\"" + game.replays().archive().folder() + "\"")), std::string::npos);

    // The sound player is one instance shared by the whole process, so the mute is undone at the
    // end for the tests that follow.
    SoundPlayer::getInstance().setMuted(true);
    game.startStage(1);
    // startStage only asks for the change; this frame builds the battle, and getBattleScene() is
    // used straight after it.
    game.frame();
    game.getBattleScene()->battle.state.magic = 1234;
    const std::string battle = pageProbe(game);
    EXPECT_NE(battle.find(field("scene", std::to_string(static_cast<int>(SceneId::Battle)))), std::string::npos);
    EXPECT_NE(battle.find(field("magic", "1234")), std::string::npos) << battle;
    EXPECT_NE(battle.find(field("muted", "true")), std::string::npos) << battle;
    SoundPlayer::getInstance().setMuted(false);
}
