#include "battle/EffectList.h"

void EffectList::setupKind(Effect& effect, double x, double y, int id) const {
    effect.x = x;
    effect.y = y;
    effect.id = id;
}

void addEffect(EffectVector& effects, double x, double y, int id) {
    Effect e;
    EffectList::getInstance().setupKind(e, x, y, id);
    effects.push_back(e);
}

void updateEffects(EffectVector&) {}
void drawEffects(const EffectVector&, int) {}
