#pragma once
#include "base/Singleton.h"
#include "battle/Effect.h"

// The table of effect kinds: life, frame delay and image of each.
class EffectList : public Singleton<EffectList> {
    friend class Singleton<EffectList>;

public:
    void setupKind(Effect& effect, double x, double y, int id) const;

private:
    EffectList() = default;
};

// Operations of an owner (the stage scene, the menu) on its own effect list.
void addEffect(EffectVector& effects, double x, double y, int id);
// One update: every effect ages, then the expired ones leave, in order.
void updateEffects(EffectVector& effects);
// cam is the owner's horizontal scroll in whole pixels.
void drawEffects(const EffectVector& effects, int cam);
