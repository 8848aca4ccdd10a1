/*
 * Carries one unit through a battle update and draws it with its gauge. The base step neither
 * walks nor attacks: move and attackReady are separate calls that don't look at freezeFrames, so
 * the caller has to hold them back for a frozen unit. Knock-back, regeneration and the countdowns
 * go on while it is frozen.
 */
#include "battle/Character.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"

namespace {
constexpr double FIELD_RIGHT_LIMIT = 2000.0;
constexpr double REGEN_PER_UPDATE = 2.0;
constexpr int GAUGE_HALF_WIDTH_LIMIT = 100;
constexpr int GAUGE_ABOVE = 90;  // the gauge's top above the unit's centre
constexpr int GAUGE_HEIGHT = 10;

void countDown(int& frames) {
    if (frames > 0) --frames;
}
}  // namespace

void Character::update() {
    if (!isFrozen()) {
        ++frameTimer;
        if (frameTimer >= frameDelay) {
            frameTimer = 0;
            frameIndex = frameIndex + 1 >= frames.size() ? 0 : frameIndex + 1;
        }
    }
    // A unit is pushed against its walking direction; the base never moves.
    if (speed != 0.0) {
        if (speed > 0.0)
            x -= knockback;
        else
            x += knockback;
        // Halving makes the push die out: a knock-back of 8 moves the unit 8, 4, 2, 1 and so on,
        // close to 16 pixels in all.
        knockback /= 2;
        if (x > FIELD_RIGHT_LIMIT) x = FIELD_RIGHT_LIMIT;
    }
    // Healing comes before the countdown, so 30 regeneration frames give 30 full steps, up to 60
    // hit points.
    if (regenFrames > 0) heal(REGEN_PER_UPDATE);
    countDown(invincibleFrames);
    countDown(freezeFrames);
    countDown(hasteFrames);
    countDown(regenFrames);
}

// Units keep heading 0, so this adds speed to x alone and its sign picks the direction.
void Character::move() {
    x += std::cos(heading) * speed;
    y += std::sin(heading) * speed;
}

// With an interval of 2 the calls see 0, 1 and 2; the third returns true and starts the count
// over.
bool Character::attackReady() {
    int t = attackTimer;
    attackTimer = t + 1;
    if (t != attackInterval) return false;
    attackTimer = 0;
    return true;
}

// The amount is taken as given: damageTakenFactor is not applied here, and hp may drop below 0.
void Character::takeDamage(double amount) {
    if (invincibleFrames == 0) hp -= amount;
}

void Character::heal(double amount) {
    hp += amount;
    if (hp > maxHp) hp = maxHp;
}

// The cap is applied after each factor: two of 1.5 give 2.25, which is held at 2.0.
void Character::multiplyPowerFactor(double k) {
    powerFactor *= k;
    if (powerFactor > 2.0) powerFactor = 2.0;
}

void Character::multiplyDamageTaken(double k) {
    damageTakenFactor *= k;
    if (damageTakenFactor < 0.1) damageTakenFactor = 0.1;
}

void Character::draw(double cameraX) const {
    drawSprite(cameraX);
    drawGauge(gaugeLeft(cameraX), gaugeTop());
}

void Character::drawSprite(double cameraX) const {
    const int cam = static_cast<int>(cameraX);
    if (frameIndex < frames.size())
        platform().drawImage(static_cast<int>(x - width / 2) - cam, static_cast<int>(y - height / 2),
                             frames[frameIndex], true);
}

// Centred up to 200 maximum hit points; wider gauges grow to the right.
int Character::gaugeLeft(double cameraX) const {
    // 120 maximum hit points start the gauge 60 pixels left of the centre; 400 start it 100 left,
    // not 200.
    const int half = std::min(maxHp / 2, GAUGE_HALF_WIDTH_LIMIT);
    return static_cast<int>(x - static_cast<int>(cameraX) - half);
}

int Character::gaugeTop() const { return static_cast<int>(y - GAUGE_ABOVE); }

// The gauge's pictures are 200 pixels wide: a longer part is cut at their edge.
int Character::gaugeWidth() const { return std::min(maxHp, 2 * GAUGE_HALF_WIDTH_LIMIT); }

void Character::drawGauge(int left, int top) const {
    Platform& p = platform();
    const TextureHandler& textures = TextureHandler::getInstance();
    p.drawImagePart(left, top, 0, 0, maxHp, GAUGE_HEIGHT, textures.get(tex::HP_GAUGE_BACK), false);
    p.drawImagePart(left, top, 0, 0, static_cast<int>(hp), GAUGE_HEIGHT, textures.get(tex::HP_GAUGE_FILL), false);
}
