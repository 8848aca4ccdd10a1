#include "base/Input.h"

#include "platform/Platform.h"

void Input::update() {
    if (platform().mouseButtons() & 1) {
        left += 1;
    } else if (left > 0) {
        left = -1;
    } else {
        left = 0;
    }
}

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
