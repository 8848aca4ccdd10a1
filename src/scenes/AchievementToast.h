#pragma once
#include <deque>

#include "assets/AchievementTable.h"
#include "base/Scene.h"

// The announcement of an achievement just won: a small plate with its badge
// and name that slides in at a corner of the screen, stays a few seconds and
// goes, one achievement after another, with its sound as each comes. It only
// draws, where the page under it gives it room (Game says where): in a battle
// clear of the panel and the top bar, changing nothing of the battle.
class AchievementToast {
public:
    static constexpr int SHOWN_FRAMES = 210;        // each announcement's time on screen
    static constexpr int QUEUED_FRAMES = 100;       // its time while two or more wait behind it (a first run's crowd)
    static constexpr int SLIDE_FRAMES = 12;         // its way in, and out again
    static constexpr int WIDTH = 400, HEIGHT = 76;  // the plate's picture

    void announce(const Achievement& row) { waiting.push_back(&row); }
    // One frame: the next announcement starts (with its sound) when the last is
    // over, and the one showing is drawn, its plate's top-left corner at `rest`
    // once it has slid in from the screen's right edge.
    void frame(ScreenSpot rest);
    // The achievement on screen now, or null.
    const Achievement* showing() const { return waiting.empty() ? nullptr : waiting.front(); }
    int waitingCount() const { return static_cast<int>(waiting.size()); }
    // The plate's left edge this frame.
    int plateX(int restX) const;

private:
    void draw(ScreenSpot rest) const;
    std::deque<const Achievement*> waiting;
    int shownFor = 0;  // frames the front one has been on screen
    int length = 0;    // the front one's time on screen, set as it comes
};
