#pragma once
#include <deque>

#include "assets/AchievementTable.h"

// The announcement of an achievement just won: a small plate with its badge
// and name that slides in at a corner of the screen, stays a few seconds and
// goes, one achievement after another, with its sound as each comes. It only
// draws: in a battle it stands in the corner under the field's lanes and
// changes nothing of the battle.
class AchievementToast {
public:
    static constexpr int SHOWN_FRAMES = 210;  // each announcement's time on screen
    static constexpr int SLIDE_FRAMES = 12;   // its way in, and out again
    static constexpr int WIDTH = 400, HEIGHT = 76;  // the plate's picture

    // Where the plate stands: under the lanes in a battle, at the top right elsewhere.
    enum class Corner { BottomRight, TopRight };

    void announce(const Achievement& row) { waiting.push_back(&row); }
    // One frame: the next announcement starts (with its sound) when the last is
    // over, and the one showing is drawn.
    void frame(Corner corner);
    // The achievement on screen now, or null.
    const Achievement* showing() const { return waiting.empty() ? nullptr : waiting.front(); }
    int waitingCount() const { return static_cast<int>(waiting.size()); }
    // The plate's left edge this frame: it slides in from past the screen's right edge.
    int plateX() const;

private:
    void draw(Corner corner) const;
    std::deque<const Achievement*> waiting;
    int shownFor = 0;  // frames the front one has been on screen
};
