#pragma once
#include <deque>
#include <set>

#include "battle/Battle.h"
#include "battlescreen/FoeWords.h"

// The band across the upper field that names the foes (FoeWords.h): a boss as it
// walks in and as each later phase begins, ahead of anything else, and each of
// the second chapter's kinds the first time one enters the battle. One shows at
// a time, for ANNOUNCEMENT_FRAMES drawn frames.
inline constexpr int ANNOUNCEMENT_FRAMES = 210;

class FoeAnnouncements {
public:
    struct Shown {
        const FoeWords* words;
        const char* line;  // English; drawn through tr
        int framesLeft = ANNOUNCEMENT_FRAMES;
    };

    void reset();
    // After each drawn frame of the battle: what it told, and who stands on the field.
    void follow(const Battle& battle);
    // The one showing now, or null.
    const Shown* showing() const { return queue.empty() ? nullptr : &queue.front(); }
    void draw() const;

private:
    std::deque<Shown> queue;
    std::set<int> seen;  // the kinds already named this battle
};
