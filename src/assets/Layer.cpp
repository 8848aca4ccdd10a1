/*
 * Holds one screen's pictures and buttons, draws them, and reports which button the mouse or the
 * pad chose. Pictures are drawn first and buttons over them, with the focus ring last. The pad's
 * focus itself lives in Input: clickedButton offers this layer's buttons to it, and drawing and
 * hovering then read back which one is focused.
 */
#include "assets/Layer.h"

#include "assets/ButtonIds.h"
#include "assets/FocusRing.h"
#include "assets/PictureWords.h"
#include "base/Input.h"
#include "platform/Platform.h"

namespace {
// The ways back a page may show, best first: the pad's Back presses the first
// one there (answering no, resuming, going back, leaving for the stage select).
constexpr int PAD_BACK_BUTTONS[] = {btn::CONFIRM_NO, btn::RESUME, btn::BACK, btn::STAGE_SELECT};

// A smaller rank is a better way back: CONFIRM_NO gives 1 and BACK 3. 0 means the button is no way
// back.
int backRankOf(int id) {
    int rank = 1;
    for (int back : PAD_BACK_BUTTONS) {
        if (back == id) return rank;
        ++rank;
    }
    return 0;
}
}  // namespace

void Layer::addScrollingImage(double x, double y, const std::string& path) {
    // images and scrolls are matched by index, so whatever adds to one must add to the other.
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
    for (const Texture& t : images) {
        // Positions are centres: x 100 with width 40 starts at 80.
        const int left = static_cast<int>(t.x - t.width / 2), top = static_cast<int>(t.y - t.height / 2);
        platform().drawImage(left, top, t.handle, true);
        if (!t.words.empty()) drawPictureWords(t.words, left, top);
    }
    drawButtons();
}

void Layer::draw(double cameraX) const {
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Texture& t = images[i];
        int left = static_cast<int>(t.x - t.width / 2);
        if (scrolls[i]) left -= static_cast<int>(cameraX);
        platform().drawImage(left, static_cast<int>(t.y - t.height / 2), t.handle, true);
        if (!t.words.empty()) drawPictureWords(t.words, left, static_cast<int>(t.y - t.height / 2));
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
    // Null when the focused id belongs to no button of this layer.
    return find(spot->id);
}

int Layer::clickedButton() const {
    Input& input = Input::getInstance();
    // Offered before any return below, so a mouse click does not keep buttons from the pad's
    // focus.
    if (padFocusable)
        for (const Button& b : buttons) input.padFocus().offer({b.id, b.x, b.y, b.width, b.height, backRankOf(b.id)});
    const bool released = input.clickReleased();
    for (const Button& b : buttons)
        if (b.isMouseOver() && released) return b.id;
    if (padFocusable)
        for (const Button& b : buttons)
            if (input.padFocus().pressed(b.id)) return b.id;
    return -1;
}

int Layer::hoveredButton() const {
    // While the pad is in use the pointer is ignored, even if nothing is focused.
    if (padFocusable && Input::getInstance().padInUse()) {
        const Button* focused = padFocused();
        return focused ? focused->id : -1;
    }
    for (const Button& b : buttons)
        if (b.isMouseOver()) return b.id;
    return -1;
}

const Button* Layer::find(int id) const {
    // The pointer refers into the vector, so adding or clearing buttons can invalidate it.
    for (const Button& b : buttons)
        if (b.id == id) return &b;
    return nullptr;
}
