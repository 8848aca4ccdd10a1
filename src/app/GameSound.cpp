// The game's sound controls and music: the M key and the speaker button mute
// and unmute everything (the choice is kept in settings.ini), and each screen
// keeps its music on.
#include "app/Game.h"
#include "base/Input.h"
#include "base/SceneManager.h"
#include "base/SoundPlayer.h"
#include "battle/BattleAids.h"
#include "battle/StageScene.h"
#include "save/SoundSettings.h"
#include "scenes/MenuTables.h"

namespace {

bool isStage(int scene) { return scene >= 1 && scene <= 5; }
}  // namespace

bool Game::speakerSpot(int scene, Spot& spot) const {
    if (scene == SCENE_MENU && !launching && menuPage == PAGE_TITLE) {
        spot = {SPEAKER_TITLE_X, SPEAKER_TITLE_Y};
        return true;
    }
    if (scene == SCENE_MENU && !launching && menuPage == PAGE_STAGES) {
        spot = {SPEAKER_STAGES_X, SPEAKER_STAGES_Y};
        return true;
    }
    if (isStage(scene)) {
        spot = {SPEAKER_X, SPEAKER_Y};
        return true;
    }
    return false;
}

// Before the scene runs, so that a click on the speaker reaches nothing under it.
void Game::handleSoundControls(int scene) {
    Input& input = Input::getInstance();
    bool toggle = input.wasPressed(KEY_M);
    Spot spot{};
    if (speakerSpot(scene, spot) && speaker.clicked(spot.x, spot.y)) {
        toggle = true;
        input.takeRelease();
    }
    if (!toggle) return;
    SoundPlayer::getInstance().toggleMuted();
    saveSoundSettings();
}

void Game::drawSpeaker(int scene) const {
    Spot spot{};
    if (speakerSpot(scene, spot)) speaker.draw(spot.x, spot.y, SoundPlayer::getInstance().isMuted());
}

// The menu has the title theme; a battle its stage's theme, and the boss
// variation once the boss is on the field; the result screens play their
// jingles over silence.
void Game::chooseMusic(int scene) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    if (scene == SCENE_MENU) {
        sound.playMusic(MusicId::Title);
    } else if (isStage(scene)) {
        const MusicId theme = STAGE_MUSIC[scene - 1];
        const StageScene* stage = battleScene.get();
        sound.playMusic(stage && stage->battle.bossPresent ? bossVariation(theme) : theme);
    } else {
        sound.playMusic(MusicId::Results);
    }
}
