#include "base/Input.h"

#include <algorithm>

#include "base/PadActions.h"
#include "platform/Platform.h"

void Input::update() {
    if (platform().mouseButtons() & 1) {
        left += 1;
    } else if (left > 0) {
        left = -1;
    } else {
        left = 0;
    }
    keys = platform().takeKeys();
    focusLost = platform().takeFocusLost();
    notePad();
}

// A moved mouse takes over from the pad; a pad press (after it, in the same
// frame) gives it back.
void Input::notePad() {
    int x = 0, y = 0;
    platform().mousePosition(x, y);
    if (x != lastX || y != lastY) padUsed = false;
    lastX = x;
    lastY = y;
    const bool wasUsed = padUsed;
    std::vector<Action> presses;
    for (Key key : keys) {
        Action action;
        if (isPadKey(key)) padUsed = true;
        if (padAction(key, action)) presses.push_back(action);
    }
    focus.steer(presses, wasUsed);
}

bool Input::padPressed(Action action) const {
    Action pressed;
    for (Key key : keys)
        if (padAction(key, pressed) && pressed == action) return true;
    return false;
}

bool Input::wasPressed(Key key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

double Input::getMouseX() const {
    int x = 0, y = 0;
    platform().mousePosition(x, y);
    return x;
}

double Input::getMouseY() const {
    int x = 0, y = 0;
    platform().mousePosition(x, y);
    return y;
}
