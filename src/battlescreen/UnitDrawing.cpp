#include "battlescreen/UnitDrawing.h"

#include <algorithm>

#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "battle/BulletKinds.h"
#include "battle/CharacterTypes.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

namespace {
constexpr int GAUGE_HALF_WIDTH_LIMIT = 100;
constexpr int GAUGE_ABOVE = 90;  // the gauge's top above the unit's centre
constexpr int GAUGE_HEIGHT = 10;

// A bullet's picture is far smaller than this: one this far off the view's
// edges shows nothing of itself.
constexpr int BULLET_REACH = 128;

bool hasSlot(int type) { return type >= 0 && type < UNIT_TYPE_SLOTS; }

// Whether a span of screen x from left, this wide, shows in the view. What lies
// wholly outside is not drawn: a crowded field is twice as wide as the view.
bool inView(int left, int width) { return left < SCREEN_WIDTH && left + width > 0; }
}  // namespace

void UnitPictures::clear() {
    for (auto& cells : handles) cells.fill(-1);
}

void UnitPictures::load() {
    clear();
    Platform& p = platform();
    for (const CharacterType& row : CHARACTER_TYPES) {
        auto& cells = handles[static_cast<std::size_t>(row.id)];
        const int count = static_cast<int>(row.frameCount());
        if (row.kind == UnitKind::ALLY) {
            std::array<int, MAX_UNIT_FRAMES> strip{};
            if (p.loadImageStrip(row.images[0], count, count, 1, row.frameWidth, row.frameHeight, strip.data()) == 0)
                std::copy(strip.begin(), strip.begin() + count, cells.begin());
        } else {
            int cell = 0;
            for (const char* path : row.images)
                if (path) cells[static_cast<std::size_t>(cell++)] = p.loadImage(path);
        }
    }
}

int UnitPictures::frame(int type, unsigned cell) const {
    if (!hasSlot(type) || cell >= MAX_UNIT_FRAMES) return -1;
    return handles[static_cast<std::size_t>(type)][cell];
}

void drawUnitSprite(const Character& unit, const UnitPictures& pictures, double cameraX) {
    if (unit.frameIndex >= unit.frameCount) return;
    const int left = static_cast<int>(unit.x - unit.width / 2) - static_cast<int>(cameraX);
    if (!inView(left, static_cast<int>(unit.width) + 1)) return;
    platform().drawImage(left, static_cast<int>(unit.y - unit.height / 2), pictures.frame(unit.type, unit.frameIndex),
                         true);
}

namespace {
// A boss past its first phase burns behind its picture, hotter in its last.
void drawPhaseGlow(const Character& unit, double cameraX) {
    constexpr int GLOW_PER_PHASE = 45;
    constexpr unsigned GLOW = rgb(255, 60, 40);
    const int x = static_cast<int>(unit.x) - static_cast<int>(cameraX);
    const int rx = static_cast<int>(unit.width * 0.55), ry = static_cast<int>(unit.height * 0.5);
    if (!inView(x - rx, 2 * rx)) return;
    Platform& p = platform();
    p.setBlendMode(BLEND_ADD, GLOW_PER_PHASE * unit.phase);
    p.drawEllipse(x, static_cast<int>(unit.y), rx, ry, GLOW, true);
    p.setBlendMode(BLEND_NONE, 0);
}

// A chilled unit wears a pale frost over its picture while the chill lasts.
constexpr unsigned CHILL_FROST = rgb(120, 190, 255);
constexpr int CHILL_FROST_GLOW = 90;

void drawChill(const Character& unit, double cameraX) {
    if (!unit.isChilled() || !inView(static_cast<int>(unit.x - unit.width / 2 - cameraX), static_cast<int>(unit.width)))
        return;
    Platform& p = platform();
    const int cx = static_cast<int>(unit.x - cameraX), cy = static_cast<int>(unit.y);
    p.setBlendMode(BLEND_ADD, CHILL_FROST_GLOW);
    p.drawEllipse(cx, cy, static_cast<int>(unit.width / 2), static_cast<int>(unit.height / 2), CHILL_FROST, true);
    p.setBlendMode(BLEND_NONE, 0);
}
}  // namespace

void drawUnit(const Character& unit, const UnitPictures& pictures, double cameraX) {
    if (unit.phase > 0) drawPhaseGlow(unit, cameraX);
    drawUnitSprite(unit, pictures, cameraX);
    drawChill(unit, cameraX);
    drawGauge(unit, gaugeLeft(unit, cameraX), gaugeTop(unit));
    if (unit.shield > 0) drawShieldGauge(unit, gaugeLeft(unit, cameraX), gaugeTop(unit));
}

// Centred up to 200 maximum hit points; wider gauges grow to the right.
int gaugeLeft(const Character& unit, double cameraX) {
    const int half = std::min(unit.maxHp / 2, GAUGE_HALF_WIDTH_LIMIT);
    return static_cast<int>(unit.x - static_cast<int>(cameraX) - half);
}

int gaugeTop(const Character& unit) { return static_cast<int>(unit.y - GAUGE_ABOVE); }

// The gauge's pictures are 200 pixels wide: a longer part is cut at their edge.
int gaugeWidth(const Character& unit) { return std::min(unit.maxHp, 2 * GAUGE_HALF_WIDTH_LIMIT); }

void drawGauge(const Character& unit, int left, int top) {
    if (!inView(left, gaugeWidth(unit))) return;
    Platform& p = platform();
    const TextureHandler& textures = TextureHandler::getInstance();
    p.drawImagePart(left, top, 0, 0, unit.maxHp, GAUGE_HEIGHT, textures.get(tex::HP_GAUGE_BACK), false);
    p.drawImagePart(left, top, 0, 0, static_cast<int>(unit.hp), GAUGE_HEIGHT, textures.get(tex::HP_GAUGE_FILL), false);
}

// A steel-blue bar over the health gauge, a pixel for each of the shield's hit
// points left: the player sees how much more the shield takes.
void drawShieldGauge(const Character& unit, int left, int top) {
    constexpr int HEIGHT = 4, GAP = 2;
    constexpr unsigned SHIELD = rgb(150, 200, 255), RIM = rgb(30, 40, 70);
    const int width = std::min(static_cast<int>(unit.shield), 2 * GAUGE_HALF_WIDTH_LIMIT);
    if (width <= 0 || !inView(left, width)) return;
    Platform& p = platform();
    p.drawBox(left - 1, top - GAP - HEIGHT - 1, left + width + 1, top - GAP + 1, RIM, true);
    p.drawBox(left, top - GAP - HEIGHT, left + width, top - GAP, SHIELD, true);
}

void drawBullet(const Bullet& bullet, double cameraX) {
    const int screenX = static_cast<int>(static_cast<int>(bullet.x) - cameraX);
    if (!inView(screenX - BULLET_REACH, 2 * BULLET_REACH)) return;
    const BulletKind* kind = bulletKind(bullet.type);
    // The handle comes from the shared texture cache; the table holds only the texture's id.
    const int image = kind ? TextureHandler::getInstance().get(kind->texture) : -1;
    platform().drawImageRotated(screenX, static_cast<int>(bullet.y), 1.0, bullet.heading, image, true);
}
