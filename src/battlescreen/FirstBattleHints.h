#pragma once
#include "battle/BattleTally.h"

// The three short lessons of a first battle, one after another: call an ally
// with a card, the magic fills up by itself, a skill comes back after a
// while. Each points at its part of the screen and goes at a click anywhere or
// once the player has done what it says. They only draw and follow the
// battle: the battle never waits for them nor hears of them.
class FirstBattleHints {
public:
    enum Hint { SUMMON, MAGIC, SKILL, COUNT };

    // Whether a battle of this stage shows them: only the first stage, and only
    // while the setting says they have not been seen through.
    static bool wanted(int stage, bool hintsSetting) { return stage == 1 && hintsSetting; }

    // The first hint showing, or none at all.
    void start(bool show);
    // After a battle frame: a click (the release frame) or what the battle did
    // since before dismisses the hint showing.
    void follow(bool clicked, const BattleTally& before, const BattleTally& after, int magic);
    void draw() const;

    // The hint showing, or COUNT when none is.
    int showing() const { return current; }
    // All three were dismissed in this battle: the setting can record them as seen.
    bool seenThrough() const { return shownAny && current == COUNT; }

private:
    void next(int magic);

    int current = COUNT;
    bool shownAny = false;
    int magicAtHint = 0;  // the magic when the magic hint appeared, in tenths
};
