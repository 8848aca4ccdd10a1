#include "battle/EffectList.h"

#include <algorithm>

#include "base/FindRow.h"
#include "battle/EffectKinds.h"

namespace {
// An id outside the table gets no life and leaves at its first update.
void setupKind(Effect& effect, double x, double y, int id) {
    effect.x = x;
    effect.y = y;
    effect.id = id;
    effect.frameIndex = 0;
    effect.animated = true;
    const EffectKind* kind = effectKind(id);
    if (!kind) {
        effect.life = effect.lifeTotal = 0;
        effect.animated = false;
        return;
    }
    effect.life = effect.lifeTotal = kind->life;
    effect.frameDelay = kind->frameDelay;
    if (id == fx::CLICK_RING) effect.animated = false;
}
}  // namespace

void addEffect(EffectVector& effects, double x, double y, int id) {
    Effect e;
    setupKind(e, x, y, id);
    effects.push_back(e);
}

namespace {
// The cell advances once life has fallen frameDelay updates past the last step.
void age(Effect& e) {
    e.life -= 1;
    if (e.life >= 1 && e.animated && e.life < e.lifeTotal - e.frameDelay * e.frameIndex) e.frameIndex += 1;
}
}  // namespace

void updateEffects(EffectVector& effects) {
    for (Effect& e : effects) age(e);
    std::erase_if(effects, [](const Effect& e) { return e.life < 1; });
}
