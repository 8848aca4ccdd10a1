#pragma once
#include <deque>

#include "battle/Effect.h"

// The skill cut-ins as the screen shows them: one at a time, so two skills fired
// close together never draw their names over each other. The battle's own
// cut-in effects live and expire as the rules say; this is the drawing's copy,
// which lets a later card wait until the one showing has left.
class CutInQueue {
public:
    // After a battle frame in which `fired` skills were fired (their cut-ins
    // are the last ones in effects) and `updates` battle updates ran.
    void follow(const EffectVector& effects, int fired, int updates);
    // The card showing, if any, over everything drawn so far.
    void draw() const;
    void clear() { cards.clear(); }
    // Cards showing or waiting.
    int size() const { return static_cast<int>(cards.size()); }
    const Effect* showing() const { return cards.empty() ? nullptr : &cards.front(); }

private:
    std::deque<Effect> cards;  // the front one is showing
};
