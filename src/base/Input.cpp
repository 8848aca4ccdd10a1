#include "base/Input.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/PadActions.h"
#include "platform/Platform.h"

namespace {
struct FixedKey {
    Key key;
    Action action;
    bool onlyWhenUnbound;  // gives way to a binding of the key
};
// Keys no binding changes: the old pause keys and the keypad's digits (the cards
// of the first ten slots, 1 to 9, then 0), which give way to a binding of theirs,
// and the keys of the menus.
constexpr FixedKey PLAIN_FIXED[] = {
    {KEY_P, Action::Pause, true},         {KEY_ESCAPE, Action::Pause, true},      {KEY_UP, Action::MenuUp, false},
    {KEY_DOWN, Action::MenuDown, false},  {KEY_LEFT, Action::MenuLeft, false},    {KEY_RIGHT, Action::MenuRight, false},
    {KEY_RETURN, Action::Confirm, false}, {KEY_KP_ENTER, Action::Confirm, false}, {KEY_ESCAPE, Action::Back, false},
};
constexpr Key KEYPAD_DIGITS[] = {KEY_KP_1, KEY_KP_2, KEY_KP_3, KEY_KP_4, KEY_KP_5,
                                 KEY_KP_6, KEY_KP_7, KEY_KP_8, KEY_KP_9, KEY_KP_0};
constexpr int KEYPAD_CARDS = ALLY_COUNT < 10 ? ALLY_COUNT : 10;
constexpr auto FIXED = [] {
    std::array<FixedKey, std::size(PLAIN_FIXED) + KEYPAD_CARDS> keys{};
    std::size_t at = 0;
    for (int i = 0; i < KEYPAD_CARDS; ++i) keys[at++] = {KEYPAD_DIGITS[i], cardAction(i), true};
    for (const FixedKey& key : PLAIN_FIXED) keys[at++] = key;
    return keys;
}();

bool isMenuAction(Action a) { return a >= Action::MenuUp && a <= Action::Back; }

// A fixed key gives its action unless it gives way to a binding of its own.
bool applies(const FixedKey& fixed, const KeyBindings& bindings) {
    return !fixed.onlyWhenUnbound || bindings.actionOf(fixed.key) == Action::Count;
}
}  // namespace

void Input::update() {
    if (framesSincePageChange < guardFrames) ++framesSincePageChange;
    if (platform().mouseButtons() & 1) {
        left += 1;
        if (left == 1) pressMayClick = !inClickGuard();
    } else if (left > 0) {
        left = -1;
    } else {
        left = 0;
    }
    keys = platform().takeKeys();
    focusLost = platform().takeFocusLost();
    acted.clear();
    for (Key key : keys) actionsOfKey(key, acted);
    followFocus();
}

// A moved mouse takes over from the pad; a pad press, an arrow or Enter (after
// it, in the same frame) gives the focus back. Esc goes back through the focus
// too, but shows nothing: it is the mouse player's pause key as well.
void Input::followFocus() {
    int x = 0, y = 0;
    platform().mousePosition(x, y);
    if (x != lastX || y != lastY) padUsed = padLast = false;
    lastX = x;
    lastY = y;
    const bool wasUsed = padUsed;
    std::vector<Action> presses;
    // Confirm and Back right after a page change would press what the new page
    // has where the focus lands; the directions still steer.
    const bool guarded = inClickGuard();
    for (Action a : acted) {
        if (!isMenuAction(a)) continue;
        if (guarded && (a == Action::Confirm || a == Action::Back)) continue;
        presses.push_back(a);
        if (a != Action::Back) padUsed = true;
    }
    for (Key key : keys) {
        if (isPadKey(key)) padUsed = true;
        padLast = isPadKey(key);
    }
    focus.steer(presses, wasUsed);
}

// The release that changed the page still counts this frame, for whatever
// else reads it (the title page's click turns the page and presses its entry).
void Input::pageChanged() {
    if (guardFrames == 0) return;
    framesSincePageChange = 0;
    if (left > 0) pressMayClick = false;
}

void Input::actionsOfKey(Key key, std::vector<Action>& out) const {
    const Action bound = bindings().actionOf(key);
    if (bound != Action::Count) out.push_back(bound);
    for (const FixedKey& fixed : FIXED)
        if (fixed.key == key && applies(fixed, bindings())) out.push_back(fixed.action);
    Action ofPad;
    if (padAction(key, ofPad)) out.push_back(ofPad);
}

std::string Input::keysLabel(Action action) const {
    std::string label;
    const auto add = [&](Key key) {
        if (key == KEY_NONE) return;
        if (!label.empty()) label += " / ";
        label += platform().keyLabel(key);
    };
    add(bindings().keyOf(action));
    for (const FixedKey& fixed : FIXED)
        if (fixed.action == action && applies(fixed, bindings())) add(fixed.key);
    return label;
}

bool Input::wasPressed(Key key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

bool Input::pressed(Action action) const { return std::find(acted.begin(), acted.end(), action) != acted.end(); }

void Input::takeAction(Action action) { acted.erase(std::remove(acted.begin(), acted.end(), action), acted.end()); }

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
