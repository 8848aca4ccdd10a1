// The full-screen key and the options key, answered above the scenes as the
// mute key is. Presses of a frame make one change at most: the window's changes
// are asynchronous, and SDL, asked for several at once, may keep a stale size.
#include <algorithm>

#include "app/Game.h"
#include "base/Input.h"
#include "platform/Platform.h"
#include "scenes/MenuTables.h"
#include "scenes/OptionsScene.h"

void Game::handleWindowKeys() {
    Input& input = Input::getInstance();
    // A key pressed for the controls page to bind is that, and nothing else.
    if (currentScene() == SceneId::Options && optionsScene->waitingFor() != Action::Count) input.takeActions();
    const auto& actions = input.actions();
    const long presses =
        std::count(actions.begin(), actions.end(), Action::FullScreen) + platform().takeFullscreenPresses();
    input.takeAction(Action::FullScreen);
    if (presses % 2 == 1) platform().setFullscreen(!platform().fullscreen());
    // The pause menu reads its own options key; the page itself closes on it.
    if (optionsOffered() && input.pressed(Action::Options)) {
        input.takeAction(Action::Options);
        showOptions();
    }
}

// The title page and the stage select offer the options page, not the fade into a battle.
bool Game::optionsOffered() const {
    return currentScene() == SceneId::Menu && !fade.running() && menuScene->getPage() != PAGE_CANDY;
}

void Game::showOptions() {
    if (currentScene() == SceneId::Options) return;
    optionsScene->open();
    pending.push_back({SceneChange::Kind::Push, SceneId::Options, 0});
}
