// The full-screen key, answered above the scenes as the mute key is. Presses of
// a frame make one change at most: the window's changes are asynchronous, and
// SDL, asked for several at once, may keep a stale size.
#include <algorithm>

#include "app/Game.h"
#include "base/Input.h"
#include "platform/Platform.h"

void Game::handleWindowKeys() {
    Input& input = Input::getInstance();
    const auto& actions = input.actions();
    const long presses = std::count(actions.begin(), actions.end(), Action::FullScreen);
    input.takeAction(Action::FullScreen);
    if (presses % 2 == 1) platform().setFullscreen(!platform().fullscreen());
}
