#include "assets/Layer.h"

#include "assets/ButtonIds.h"
#include "base/Input.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

namespace {
// The ways back a page may show, best first: the pad's Back presses the first
// one there (answering no, resuming, going back, leaving for the stage select).
constexpr int PAD_BACK_BUTTONS[] = {btn::CONFIRM_NO, btn::RESUME, btn::BACK, btn::STAGE_SELECT};

int backRankOf(int id) {
    int rank = 1;
    for (int back : PAD_BACK_BUTTONS) {
        if (back == id) return rank;
        ++rank;
    }
    return 0;
}

constexpr unsigned FOCUS_COLOUR = rgb(255, 214, 64);
constexpr int FOCUS_RING = 3;  // pixels of outline outside the button

// A ring around the button; none around a button as wide as the screen (the
// title page's), which has no edge to show.
void drawFocusRing(const Button& b) {
    if (b.width >= SCREEN_WIDTH) return;
    const int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
    const int x2 = static_cast<int>(b.x + b.width), y2 = static_cast<int>(b.y + b.height);
    for (int i = 1; i <= FOCUS_RING; ++i) platform().drawBox(x1 - i, y1 - i, x2 + i, y2 + i, FOCUS_COLOUR, false);
}
}  // namespace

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
    if (const Button* focused = padFocused()) drawFocusRing(*focused);
}

// The button the pad's focus is on while the pad is in use, or null.
const Button* Layer::padFocused() const {
    const Input& input = Input::getInstance();
    const PadFocus::Spot* spot = input.padFocus().focused();
    if (!padFocusable || !input.padInUse() || !spot) return nullptr;
    return find(spot->id);
}

int Layer::clickedButton() const {
    Input& input = Input::getInstance();
    if (padFocusable)
        for (const Button& b : buttons)
            input.padFocus().offer({b.id, b.x, b.y, b.width, b.height, backRankOf(b.id)});
    const int left = input.getLeft();
    for (const Button& b : buttons)
        if (b.isMouseOver() && left == -1) return b.id;
    if (padFocusable)
        for (const Button& b : buttons)
            if (input.padFocus().pressed(b.id)) return b.id;
    return -1;
}

int Layer::hoveredButton() const {
    if (padFocusable && Input::getInstance().padInUse()) {
        const Button* focused = padFocused();
        return focused ? focused->id : -1;
    }
    for (const Button& b : buttons)
        if (b.isMouseOver()) return b.id;
    return -1;
}

const Button* Layer::find(int id) const {
    for (const Button& b : buttons)
        if (b.id == id) return &b;
    return nullptr;
}
