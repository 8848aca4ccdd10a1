#include "battlescreen/EffectDrawing.h"

#include <algorithm>
#include <vector>

#include "assets/TextureHandler.h"
#include "base/AccessOptions.h"
#include "base/Easing.h"
#include "platform/Platform.h"
#include "battle/EffectKinds.h"
#include "battlescreen/SkillCutIn.h"

namespace {
constexpr int RING_LIFE = 60;
constexpr double RING_RADIUS = 50.0;
constexpr int HIT_CELL = 100;
constexpr int GLOW_CELL = 150;
constexpr int HIT_STRENGTH = 150, GLOW_STRENGTH = 100, ICE_STRENGTH = 127;

int whole(double v) { return static_cast<int>(v); }

// Additive light piled on one point: sparks, glows and ice over a crowd would
// add up to plain white and erase the units under them. Each picture gets what
// is left of the budget at its centre and its corners' midpoints, so a pile
// never lights a unit's middle past this.
constexpr int LIGHT_BUDGET = 170;
constexpr int FAINTEST = 16;  // less than this is not drawn at all

struct Lit {
    int x1, y1, x2, y2, strength;
};

class LightBudget {
public:
    // What an additive picture over this rectangle may still add, up to wanted.
    int grant(int x1, int y1, int x2, int y2, int wanted) const {
        const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, qx = (x2 - x1) / 4, qy = (y2 - y1) / 4;
        const int points[5][2] = {
            {cx, cy}, {cx - qx, cy - qy}, {cx + qx, cy - qy}, {cx - qx, cy + qy}, {cx + qx, cy + qy}};
        int load = 0;
        for (const auto& p : points) load = std::max(load, loadAt(p[0], p[1]));
        const int left = std::min(wanted, LIGHT_BUDGET - load);
        return left >= FAINTEST ? left : 0;
    }
    void add(int x1, int y1, int x2, int y2, int strength) { lit.push_back({x1, y1, x2, y2, strength}); }

private:
    int loadAt(int x, int y) const {
        int sum = 0;
        for (const Lit& l : lit)
            if (x >= l.x1 && x < l.x2 && y >= l.y1 && y < l.y2) sum += l.strength;
        return sum;
    }
    std::vector<Lit> lit;
};

// A picture centred on the effect's point under additive light from the budget.
bool light(LightBudget& budget, const Effect& e, int cam, int w, int h, int wanted) {
    const int x1 = whole(e.x) - cam - w / 2, y1 = whole(e.y) - h / 2;
    const int strength = budget.grant(x1, y1, x1 + w, y1 + h, flashStrength(wanted));
    if (strength == 0) return false;
    budget.add(x1, y1, x1 + w, y1 + h, strength);
    platform().setBlendMode(BLEND_ADD, strength);
    return true;
}

void drawCell(const Effect& e, int cell, int cam) {
    platform().drawImagePart(whole(e.x) - cam - cell / 2, whole(e.y) - cell / 2, e.frameIndex * cell, 0, cell, cell,
                             effectImage(e), true);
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
double iceScale(const Effect& e) { return (e.life / 4 + 225) / 300.0; }

void drawIce(LightBudget& budget, const Effect& e, int cam) {
    Platform& p = platform();
    const double scale = iceScale(e);
    const int image = effectImage(e);
    int w = 0, h = 0;
    p.imageSize(image, w, h);
    if (light(budget, e, cam, whole(w * scale), whole(h * scale), ICE_STRENGTH))
        p.drawImageRotated(whole(e.x) - cam, whole(e.y), scale, 0.0, image, true);
}

void drawOne(LightBudget& budget, const Effect& e, int cam) {
    Platform& p = platform();
    switch (e.id) {
    case fx::HIT:
        if (light(budget, e, cam, HIT_CELL, HIT_CELL, HIT_STRENGTH)) drawCell(e, HIT_CELL, cam);
        break;
    case fx::HEAL:
    case fx::STRENGTH:
        if (light(budget, e, cam, GLOW_CELL, GLOW_CELL, GLOW_STRENGTH)) drawCell(e, GLOW_CELL, cam);
        break;
    case fx::CLICK_RING:
        // thin lines, which hide nothing: outside the budget
        p.setBlendMode(BLEND_ADD, 255);
        drawClickRing(e);
        break;
    case fx::ICE:
        drawIce(budget, e, cam);
        break;
    default:
        return;
    }
    p.setBlendMode(BLEND_NONE, 0);
}
}  // namespace

int effectImage(const Effect& effect) {
    const EffectKind* kind = effectKind(effect.id);
    if (!kind) return -1;
    int texture = kind->texture;
    if (const Ally* ally = allyOfType(kind->allyType)) texture = effect.upgraded ? ally->cutInUpgraded : ally->cutIn;
    // The handle comes from the shared texture cache; the table holds only the texture's id.
    return texture < 0 ? -1 : TextureHandler::getInstance().get(texture);
}

void drawFieldEffects(const EffectVector& effects, int cam) {
    LightBudget budget;
    for (const Effect& e : effects)
        if (!isSkillCutIn(e.id)) drawOne(budget, e, cam);
    platform().setBlendMode(BLEND_NONE, 0);
}

void drawEffects(const EffectVector& effects, int cam) {
    drawFieldEffects(effects, cam);
    for (const Effect& e : effects)
        if (isSkillCutIn(e.id)) drawSkillCutIn(e);
    platform().setBlendMode(BLEND_NONE, 0);
}
