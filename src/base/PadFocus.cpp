#include "base/PadFocus.h"

#include <algorithm>
#include <cmath>

#include "base/FindRow.h"

namespace {
double centreX(const PadFocus::Spot& s) { return s.x + s.w / 2; }
double centreY(const PadFocus::Spot& s) { return s.y + s.h / 2; }

// How far `to` lies the way of `direction` from `from` (> 0 when it lies that
// way at all) and how far off to the side.
void along(Action direction, const PadFocus::Spot& from, const PadFocus::Spot& to, double& ahead, double& aside) {
    const double dx = centreX(to) - centreX(from), dy = centreY(to) - centreY(from);
    const bool across = direction == Action::MenuLeft || direction == Action::MenuRight;
    const bool negative = direction == Action::MenuLeft || direction == Action::MenuUp;
    ahead = (across ? dx : dy) * (negative ? -1 : 1);
    aside = std::fabs(across ? dy : dx);
}

// The two boxes share a row (for left and right) or a column (up and down).
bool inLineWith(Action direction, const PadFocus::Spot& a, const PadFocus::Spot& b) {
    if (direction == Action::MenuLeft || direction == Action::MenuRight) return a.y < b.y + b.h && b.y < a.y + a.h;
    return a.x < b.x + b.w && b.x < a.x + a.w;
}
}  // namespace

void PadFocus::offer(const Spot& spot) {
    if (hasRow(offered, &Spot::id, spot.id)) return;  // a layer read twice in a frame
    offered.push_back(spot);
    // A page coming up where there was none shows its focus at once.
    if (!hasFocus) {
        focus = spot;
        hasFocus = true;
    }
}

void PadFocus::steer(const std::vector<Action>& presses, bool shown) {
    const bool again = steeredOverAGonePage(offered);
    page.swap(offered);  // both buffers kept: a page offers its buttons every frame
    offered.clear();
    pressedId = -1;
    if (again) {
        focus = last.focus;
        hasFocus = last.hadFocus;
        apply(last.presses, last.shown);
    }
    last = Steered{presses, shown, focus, hasFocus};
    apply(presses, shown);
}

// The last frame's presses met the page before the one its buttons came from,
// and what they pressed (if anything) is not on the page that came.
bool PadFocus::steeredOverAGonePage(const std::vector<Spot>& fresh) const {
    if (last.presses.empty() || page.empty() || fresh.empty()) return false;
    const auto sameId = [](const Spot& a, const Spot& b) { return a.id == b.id; };
    if (std::equal(page.begin(), page.end(), fresh.begin(), fresh.end(), sameId)) return false;
    return !hasRow(fresh, &Spot::id, pressedId);
}

void PadFocus::apply(const std::vector<Action>& presses, bool shown) {
    // Ids are offered once a frame, so the first match is the only one.
    const Spot* kept = hasFocus ? findRow(page, &Spot::id, focus.id) : nullptr;
    hasFocus = kept || !page.empty();
    if (!hasFocus) return;
    focus = kept ? *kept : page.front();
    for (Action a : presses) {
        if (a == Action::MenuUp || a == Action::MenuDown || a == Action::MenuLeft || a == Action::MenuRight) {
            if (shown) move(a);
            shown = true;
        }
        if (a == Action::Confirm) pressedId = focus.id;
        if (a == Action::Back) pressBack();
    }
}

// The nearest button that way in the same row (or column) if there is one,
// else the nearest that way, a button off to the side counting as twice as far.
void PadFocus::move(Action direction) {
    const Spot* best = nullptr;
    bool bestInLine = false;
    double bestScore = 0;
    for (const Spot& s : page) {
        double ahead = 0, aside = 0;
        along(direction, focus, s, ahead, aside);
        if (s.id == focus.id || ahead <= 0) continue;
        const bool inLine = inLineWith(direction, focus, s);
        const double score = inLine ? ahead : ahead + 2 * aside;
        if (!best || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            best = &s;
            bestInLine = inLine;
            bestScore = score;
        }
    }
    if (best) focus = *best;
}

void PadFocus::pressBack() {
    const Spot* best = nullptr;
    for (const Spot& s : page)
        if (s.backRank > 0 && (!best || s.backRank < best->backRank)) best = &s;
    if (best) pressedId = best->id;
}

void PadFocus::reset() {
    offered.clear();
    page.clear();
    hasFocus = false;
    pressedId = -1;
    last = {};
}
