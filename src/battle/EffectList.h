#pragma once
#include "battle/Effect.h"

// Operations of an owner (the battle, the menu) on its own effect list; the
// kinds' life, frame delay and image are in EffectKinds.h.
void addEffect(EffectVector& effects, double x, double y, int id);
// One update: every effect ages, then the expired ones leave, in order.
void updateEffects(EffectVector& effects);
