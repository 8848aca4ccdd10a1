#pragma once
#include "battle/Effect.h"

// Every effect but the skill cut-ins, in list order, their additive light
// shared out so a pile never turns what is under it white. cam is the owner's
// horizontal scroll in whole pixels.
void drawFieldEffects(const EffectVector& effects, int cam);
// The field effects, then the cut-ins over all of them.
void drawEffects(const EffectVector& effects, int cam);
// The image an effect shows, from its kind: a cut-in shows its ally's card, the
// second version's when upgraded; the ring and an unknown kind have none (-1).
int effectImage(const Effect& effect);
