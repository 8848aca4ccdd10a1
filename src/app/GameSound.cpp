// The game's sound controls and music: the mute key and the speaker button mute
// and unmute everything (the choice is kept in settings.ini), and each screen
// keeps its music on.
#include "app/Game.h"
#include "base/Input.h"
#include "assets/StageTable.h"
#include "base/SoundPlayer.h"
#include "battlescreen/BattleAids.h"
#include "battlescreen/StageScene.h"
#include "save/SoundSettings.h"
#include "scenes/MenuTables.h"

// Where the top scene shows the speaker; nowhere while the fade into a battle runs.
std::optional<ScreenSpot> Game::speakerSpot() const {
    if (fade.running()) return std::nullopt;
    return sceneOf(currentScene()).speakerSpot();
}

// Before the scene runs, so that a click on the speaker reaches nothing under it.
void Game::handleSoundControls() {
    Input& input = Input::getInstance();
    bool toggle = input.pressed(Action::Mute);
    const std::optional<ScreenSpot> spot = speakerSpot();
    if (spot && speaker.clicked(spot->x, spot->y)) {
        toggle = true;
        input.takeRelease();
    }
    if (!toggle) return;
    SoundPlayer::getInstance().toggleMuted();
    saveSoundSettings(settingsPath(save.getPath()));
}

void Game::drawSpeaker() const {
    if (const std::optional<ScreenSpot> spot = speakerSpot())
        speaker.draw(spot->x, spot->y, SoundPlayer::getInstance().isMuted());
}

// The menu has the title theme; a battle its stage's theme, and the boss
// variation once the boss is on the field; the result screens open with their
// jingle over the calm results loop, which starts on chords alone.
void Game::chooseMusic() {
    SoundPlayer& sound = SoundPlayer::getInstance();
    switch (currentScene()) {
    case SceneId::Menu:
    case SceneId::Replays:
    case SceneId::Achievements:
        sound.playMusic(MusicId::Title);
        break;
    case SceneId::Ending:
        sound.playMusic(MusicId::Ending);
        break;
    case SceneId::Options:
        break;  // the music of the page under it plays on
    case SceneId::Playback:
        // the battle's own music, as it was heard
        if (const StageScene* played = replayDesk->playback.stage()) {
            const Stage& stage = played->battle.setup.stageInfo();
            sound.playMusic(played->battle.bossPresent ? stage.bossMusic : stage.music);
        }
        break;
    case SceneId::Battle: {
        const Stage& stage = battleScene->battle.setup.stageInfo();
        sound.playMusic(battleScene->battle.bossPresent ? stage.bossMusic : stage.music);
        break;
    }
    case SceneId::Clear:
    case SceneId::GameOver:
        sound.playMusic(MusicId::Results);
        break;
    }
}
