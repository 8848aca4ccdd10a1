#include "base/Input.h"

#include <algorithm>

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
