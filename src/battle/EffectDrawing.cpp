/*
 * Draws effects in list order, picking by id a strip cell, two rings, a scaled picture or a skill
 * cut-in. Strips and ice shift left by the camera offset, while click rings use their coordinates
 * unchanged. Life and frame index are only read here, so updating the list sets the pace.
 */
#include "base/Easing.h"
#include "platform/Platform.h"
#include "battle/EffectKinds.h"
#include "battle/EffectList.h"
#include "battle/SkillCutIn.h"

namespace {
// Matches the click ring's life in EffectKinds.h; a longer life there would make the elapsed time
// start negative.
constexpr int RING_LIFE = 60;
constexpr double RING_RADIUS = 50.0;
constexpr int HIT_CELL = 100;
constexpr int GLOW_CELL = 150;

int whole(double v) { return static_cast<int>(v); }

void drawCell(const Effect& e, int cell, int cam) {
    // The effect's point is the cell's centre; frame 2 of a hit is cut from x = 200.
    platform().drawImagePart(whole(e.x) - cam - cell / 2, whole(e.y) - cell / 2, e.frameIndex * cell, 0, cell, cell,
                             e.frames[0], true);
}

// Two rings growing at different paces; the menu and the panel give screen points.
void drawClickRing(const Effect& e) {
    const int t = RING_LIFE - e.life;
    const int outer = whole(easeOutQuart(t, RING_LIFE) * RING_RADIUS);
    const int inner = whole(easeOutQuad(t, RING_LIFE) * RING_RADIUS);
    platform().drawEllipse(whole(e.x), whole(e.y), outer, outer, rgb(170, 221, 255), false);
    platform().drawEllipse(whole(e.x), whole(e.y), inner, inner, rgb(170, 238, 255), false);
}

// Shrinks by 1/300 every 4 updates, from almost full size to 0.75.
void drawIce(const Effect& e, int cam) {
    // Integer division makes the steps: life 300 gives 300 / 300 = 1.0, life 150 gives (37 + 225)
    // / 300, about 0.87.
    const double scale = (e.life / 4 + 225) / 300.0;
    platform().drawImageRotated(whole(e.x) - cam, whole(e.y), scale, 0.0, e.frames[0], true);
}

void drawOne(const Effect& e, int cam) {
    Platform& p = platform();
    switch (e.id) {
        case fx::HIT:
            p.setBlendMode(BLEND_ADD, 150);
            drawCell(e, HIT_CELL, cam);
            break;
        case fx::HEAL:
        case fx::STRENGTH:
            p.setBlendMode(BLEND_ADD, 100);
            drawCell(e, GLOW_CELL, cam);
            break;
        case fx::CLICK_RING:
            p.setBlendMode(BLEND_ADD, 255);
            drawClickRing(e);
            break;
        case fx::ICE:
            p.setBlendMode(BLEND_ADD, 127);
            drawIce(e, cam);
            break;
        default:
            // An id that matches no case and no cut-in draws nothing.
            if (isSkillCutIn(e.id)) drawSkillCutIn(e);
            return;  // the cut-in ends with blending off
    }
    p.setBlendMode(BLEND_NONE, 0);
}
}  // namespace

void drawEffects(const EffectVector& effects, int cam) {
    platform().setBlendMode(BLEND_ADD, 127);
    for (const Effect& e : effects) drawOne(e, cam);
    platform().setBlendMode(BLEND_NONE, 0);
}
