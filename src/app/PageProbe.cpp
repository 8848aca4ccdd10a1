/*
 * Builds one flat JSON object by hand from the game's current state, reading the scene, menu,
 * save, battle, sound and replays in turn.
 */
#include "app/PageProbe.h"

#include "app/Game.h"
#include "base/SoundPlayer.h"
#include "battlescreen/StageScene.h"
#include "scenes/MenuTables.h"

std::string pageProbe(Game& game) {
    const StageScene* battle = game.getBattleScene();
    // Battle must be the top scene, so with the options page over a paused battle the magic reads
    // null.
    const bool inBattle = game.currentScene() == SceneId::Battle && battle;
    const SoundPlayer& sound = SoundPlayer::getInstance();
    std::string line = "{";
    // The value goes in as given: a string must bring its own quotes.
    const auto add = [&line](const char* name, const std::string& value) {
        // A size of 1 is the opening brace alone, so the first pair gets no comma.
        if (line.size() > 1) line += ',';
        line += '"';
        line += name;
        line += "\":";
        line += value;
    };
    add("scene", std::to_string(static_cast<int>(game.currentScene())));
    add("menuPage", std::to_string(game.menu().getPage()));
    const MenuScene& menu = game.menu();
    const bool daily = menu.stagePagesShown()[menu.stagePageShown()].kind == StagePageKind::DAILY;
    add("dailyPageShown", menu.getPage() == PAGE_STAGES && daily ? "true" : "false");
    add("candy", std::to_string(game.saveData().getCandy()));
    add("magic", inBattle ? std::to_string(battle->battle.state.magic) : "null");
    add("muted", sound.isMuted() ? "true" : "false");
    add("musicVolume", std::to_string(sound.getMusicVolume()));
    add("effectsVolume", std::to_string(sound.getEffectsVolume()));
    add("replays", '"' + game.replays().archive().folder() + '"');
    return line + "}";
}
