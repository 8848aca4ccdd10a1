#include "assets/Layer.h"

#include "base/Input.h"
#include "platform/Platform.h"

void Layer::addScrollingImage(double x, double y, const std::string& path) {
    images.emplace_back(x, y, path);
    scrolls.push_back(true);
}

void Layer::addFixedImage(double x, double y, const std::string& path) {
    images.emplace_back(x, y, path);
    scrolls.push_back(false);
}

void Layer::addButton(int x, int y, int id) { buttons.push_back(makeButton(x, y, id)); }

void Layer::clear() {
    images.clear();
    buttons.clear();
    scrolls.clear();
}

void Layer::clearButtons() { buttons.clear(); }

void Layer::draw() const {
    for (const Texture& t : images)
        platform().drawImage(static_cast<int>(t.x - t.width / 2), static_cast<int>(t.y - t.height / 2), t.handle, true);
    drawButtons();
}

void Layer::draw(double cameraX) const {
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Texture& t = images[i];
        int left = static_cast<int>(t.x - t.width / 2);
        if (scrolls[i]) left -= static_cast<int>(cameraX);
        platform().drawImage(left, static_cast<int>(t.y - t.height / 2), t.handle, true);
    }
    drawButtons();
}

void Layer::drawButtons() const {
    for (const Button& b : buttons) b.draw();
}

int Layer::clickedButton() const {
    int left = Input::getInstance().getLeft();
    for (const Button& b : buttons)
        if (b.isMouseOver() && left == -1) return b.id;
    return -1;
}

int Layer::hoveredButton() const {
    for (const Button& b : buttons)
        if (b.isMouseOver()) return b.id;
    return -1;
}

const Button* Layer::find(int id) const {
    for (const Button& b : buttons)
        if (b.id == id) return &b;
    return nullptr;
}
