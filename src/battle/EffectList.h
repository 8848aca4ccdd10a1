#pragma once
#include "battle/Effect.h"

// Operations of an owner (the stage scene, the menu) on its own effect list; the
// kinds' life, frame delay and image are in EffectKinds.h.
void addEffect(EffectVector& effects, double x, double y, int id);
// One update: every effect ages, then the expired ones leave, in order.
void updateEffects(EffectVector& effects);
// Every effect but the skill cut-ins, in list order, their additive light
// shared out so a pile never turns what is under it white. cam is the owner's
// horizontal scroll in whole pixels.
void drawFieldEffects(const EffectVector& effects, int cam);
// The field effects, then the cut-ins over all of them.
void drawEffects(const EffectVector& effects, int cam);
