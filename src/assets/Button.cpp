/*
 * Builds image buttons from their table rows, tests the pointer against their box and draws them.
 * makeButton looks up the paths, the constructor loads them and takes the box from the normal
 * image, and draw picks a picture on each call through isMouseOver.
 */
#include "assets/Button.h"

#include "assets/ButtonTable.h"
#include "assets/PictureWords.h"
#include "base/Input.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

Button::Button(double x, double y, const std::string& normalPath, const std::string& pressedPath,
               const std::string& hoverPath, int id)
    : x(x), y(y), id(id) {
    normal = platform().loadImage(normalPath);
    int w = 0, h = 0;
    if (platform().imageSize(normal, w, h)) {
        width = w;
        height = h;
    }
    pressed = platform().loadImage(pressedPath);
    hover = platform().loadImage(hoverPath);
    if (hasPictureWords(normalPath)) words = normalPath;
}

bool Button::isMouseOver() const {
    const Input& input = Input::getInstance();
    double px = input.getMouseX();
    double py = input.getMouseY();
    // With x 100 and width 50, 100 and 150 miss; a width of 0 leaves no px that passes.
    return x < px && px < x + width && y < py && py < y + height;
}

void Button::draw() const {
    int image = normal;
    if (isMouseOver()) image = Input::getInstance().getLeft() > 0 ? pressed : hover;
    platform().drawImage(static_cast<int>(x), static_cast<int>(y), image, true);
    // When the pressed and normal handles are equal, sunk stays false even while the button is
    // held.
    const bool sunk = image == pressed && image != normal;
    if (!words.empty()) drawPictureWords(words, static_cast<int>(x), static_cast<int>(y), sunk);
    if (plate) drawStagePlate(*plate, static_cast<int>(x), static_cast<int>(y), sunk);
}

Button makeButton(double x, double y, int id) {
    const ButtonEntry* row = buttonRow(id);
    if (!row) return Button{};
    // A row without a pressed or hover picture reuses the normal path.
    Button b(x, y, row->normal, row->pressed ? row->pressed : row->normal, row->hover ? row->hover : row->normal, id);
    // The invisible button of the title page and the clear scene has no image to take its size from.
    if (id == btn::FULL_SCREEN) {
        b.width = SCREEN_WIDTH;
        b.height = SCREEN_HEIGHT;
    }
    return b;
}
