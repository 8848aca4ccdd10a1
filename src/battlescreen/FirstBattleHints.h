#pragma once
#include "battle/BattleTally.h"
#include "platform/Platform.h"

// The paper of a hint's bubble.
inline constexpr unsigned BUBBLE_FILL_COLOUR = rgb(255, 252, 236);

// The three short lessons of a first battle, one after another: call an ally
// with a card, the magic fills up by itself, a skill comes back after a
// while. Each points at its part of the screen; while one is up the battle
// waits, paused as by the player (the battle's own pause: time stops, nothing
// else changes), until a click, any key or a pad's button closes it. The
// first comes once the opening flash has gone, each next one a while of play
// after the last.
class FirstBattleHints {
public:
    enum Hint { SUMMON, MAGIC, SKILL, COUNT };

    // Whether a battle of this stage shows them: only the first stage, and only
    // while the setting says they have not been seen through.
    static bool wanted(int stage, bool hintsSetting) { return stage == 1 && hintsSetting; }

    // The first hint waiting to show, or none at all.
    void start(bool show);
    // After a battle frame, with the battle's clock: a hint due shows.
    void follow(int clock);
    // The hint up closes; the next shows a while of play later.
    void close(int clock);
    // How the hint up says it closes: by a click or key, or by the pad's A or B.
    void draw(bool padPlays) const;

    // The hint up, or COUNT when none is (between hints, or all seen).
    int showing() const { return up ? current : COUNT; }
    // Hints are still to come or up in this battle.
    bool ahead() const { return current != COUNT; }
    // All three were closed in this battle: the setting can record them as seen.
    bool seenThrough() const { return shownAny && current == COUNT; }

    // The first shows once the opening flash is over; each next this many
    // updates after the last closed.
    static constexpr int FIRST_AT = 60, GAP = 240;

private:
    int current = COUNT;
    bool up = false;
    bool shownAny = false;
    int dueAt = 0;  // the clock at which the hint `current` shows
};
