/*
 * Draws the battle panel's reading aids and the pause dimming straight onto the frame through the
 * platform. The card and skill functions walk PANEL_SLOTS, look up each slot's button in the layer
 * and pass over those the layer lacks, while the slot's type indexes the per-type arrays. Blend
 * mode is shared platform state, so each function here that changes it sets it back to none before
 * returning. The marks have to be drawn after the panel's own pictures, or those would cover them.
 */
#include "battlescreen/BattleAids.h"

#include <algorithm>
#include <cmath>

#include "assets/FontHandler.h"
#include "base/AccessOptions.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "assets/Layer.h"
#include "assets/TextureHandler.h"
#include "assets/TextureIds.h"
#include "battle/PanelPrice.h"
#include "battlescreen/PanelSlots.h"
#include "platform/Platform.h"

namespace {
constexpr int SCREEN_W = 1024, SCREEN_H = 768;
constexpr int DIMMING = 120;       // over a card or skill that cannot be used now
constexpr int SELECTED_GLOW = 60;  // additive white over a selected button
constexpr int PRICE_FONT = 4;      // 24 px
constexpr int PRICE_BADGE_W = 44, PRICE_BADGE_H = 28, PRICE_BADGE_DARKNESS = 150;
constexpr unsigned PRICE_COLOUR = rgb(255, 244, 200);
constexpr int COUNT_BADGE_W = 46;
constexpr unsigned COUNT_COLOUR = rgb(180, 236, 255);
constexpr unsigned PRICE_WARNING_COLOUR = rgb(255, 92, 80);
constexpr unsigned GAUGE_BACK = rgb(44, 16, 36);
constexpr unsigned GAUGE_TEXT = rgb(255, 255, 255);
constexpr unsigned REFUSAL_RED = rgb(255, 40, 30);
constexpr int REFUSAL_GLOW = 150, REFUSAL_SHAKE = 5;
constexpr unsigned GAUGE_HEALTHY = rgb(88, 200, 110);
constexpr unsigned GAUGE_LOW = rgb(230, 60, 50);
constexpr int PAUSE_DARKNESS = 150;
constexpr unsigned PAUSE_TITLE_COLOUR = rgb(255, 255, 255);

int font(int index) { return FontHandler::getInstance().get(index); }

// Black is blended in at the given strength, so a higher value leaves less of the picture below
// showing. The blend is reset at the end because later drawing would otherwise inherit it.
void darken(int x1, int y1, int x2, int y2, int strength) {
    Platform& p = platform();
    p.setBlendMode(BLEND_DARKEN, strength);
    p.drawBox(x1, y1, x2, y2, rgb(0, 0, 0), true);
    p.setBlendMode(BLEND_NONE, 0);
}

void darken(const Button& b, int strength) {
    darken(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
           static_cast<int>(b.y + b.height), strength);
}

}  // namespace

// A lit face with a gold rim: "this one is on".
void drawSelectedButton(const Button& b) {
    Platform& p = platform();
    const int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
    const int x2 = static_cast<int>(b.x + b.width), y2 = static_cast<int>(b.y + b.height);
    // The glow adds white over the button's face, so the picture underneath stays visible. The rim
    // comes after the reset so that it is drawn with its own colours, two pixels up and left of
    // the button.
    p.setBlendMode(BLEND_ADD, SELECTED_GLOW);
    p.drawBox(x1, y1, x2, y2, rgb(255, 255, 255), true);
    p.setBlendMode(BLEND_NONE, 0);
    p.drawImage(x1 - 2, y1 - 2, TextureHandler::getInstance().get(tex::SPEED_RIM), true);
}
void drawSpeedSelection(const Layer& panel, int speedMode) {
    // Any mode other than 2 lights the X1 button.
    if (const Button* b = panel.find(speedMode == 2 ? btn::SPEED_X2 : btn::SPEED_X1)) drawSelectedButton(*b);
}

void drawCardPrices(const Layer& panel, const std::array<int, 100>& prices, int magic) {
    Platform& p = platform();
    for (const PanelSlot& slot : PANEL_SLOTS) {
        const Button* card = panel.find(slot.card);
        if (!card) continue;
        const int price = prices[slot.type];
        // The same result decides both the dimming and the price colour, so the two can't
        // disagree.
        const bool payable = canPay(magic, price);
        if (!payable) darken(*card, DIMMING);
        // Top right, clear of the ally's name along the bottom.
        const int right = static_cast<int>(card->x + card->width), top = static_cast<int>(card->y);
        // This darkening comes after the card's own, so on an unaffordable card the badge corner
        // is darkened twice. The text goes on last to stay at full colour.
        darken(right - PRICE_BADGE_W, top, right, top + PRICE_BADGE_H, PRICE_BADGE_DARKNESS);
        // Prices are held in tenths and the division drops the remainder: 155 is shown as 15.
        p.drawString(right - PRICE_BADGE_W + 4, top + 1, payable ? PRICE_COLOUR : PRICE_WARNING_COLOUR,
                     font(PRICE_FONT), std::to_string(price / 10));
    }
}

void drawCardCounts(const Layer& panel, const std::array<int, 100>& living) {
    Platform& p = platform();
    for (const PanelSlot& slot : PANEL_SLOTS) {
        const Button* card = panel.find(slot.card);
        const int count = living[slot.type];
        if (!card || count <= 0) continue;
        // Top left, across from the price.
        const int left = static_cast<int>(card->x), top = static_cast<int>(card->y);
        // The count badge shares the price badge's height and darkness, which keeps the two
        // corners of a card matching.
        darken(left, top, left + COUNT_BADGE_W, top + PRICE_BADGE_H, PRICE_BADGE_DARKNESS);
        p.drawString(left + 4, top + 1, COUNT_COLOUR, font(PRICE_FONT), "\u00d7" + std::to_string(count));
    }
}

void drawSkillReadiness(const Layer& panel, const std::array<int, 100>& skillCooldown, int magic) {
    for (const PanelSlot& slot : PANEL_SLOTS) {
        const Button* skill = panel.find(slot.skill);
        // Readiness depends on both the type's cooldown and the magic at hand, so a skill can be
        // dimmed for either reason.
        if (skill && !skillReady(skillCooldown[slot.type], magic)) darken(*skill, DIMMING);
    }
}

void drawHutGauge(double hp, int maxHp) {
    Platform& p = platform();
    p.drawBox(HUT_GAUGE_LEFT, HUT_GAUGE_TOP, HUT_GAUGE_RIGHT, HUT_GAUGE_BOTTOM, GAUGE_BACK, true);
    // A maximum of zero or less gives an empty bar instead of a division by zero, and health above
    // the maximum is capped at a full one.
    const double share = maxHp > 0 && hp > 0 ? std::min(1.0, hp / maxHp) : 0.0;
    const int inner = HUT_GAUGE_RIGHT - HUT_GAUGE_LEFT - 4;
    // The trough is 200 wide with a 2-pixel border each side, leaving 196. At 50 of 200 health the
    // share is 0.25 and 49 pixels are filled, still in the healthy colour because only shares
    // below 0.25 turn red.
    const int filled = static_cast<int>(inner * share);
    if (filled > 0)
        p.drawBox(HUT_GAUGE_LEFT + 2, HUT_GAUGE_TOP + 2, HUT_GAUGE_LEFT + 2 + filled, HUT_GAUGE_BOTTOM - 2,
                  share < 0.25 ? GAUGE_LOW : GAUGE_HEALTHY, true);
    // Rounded up so that a hut with 0.4 health left reads 1, not 0, while it still stands. Unlike
    // the bar, this number is not capped at the maximum.
    const int shown = hp > 0 ? static_cast<int>(std::ceil(hp)) : 0;
    p.drawString(HUT_GAUGE_LEFT + 8, HUT_GAUGE_TOP + 2, GAUGE_TEXT, font(fontsize::PX16),
                 sentence("%d / %d", shown, maxHp));
}

void drawRefusal(const Layer& panel, int button, int framesLeft) {
    const Button* b = panel.find(button);
    if (!b || framesLeft <= 0) return;
    Platform& p = platform();
    // a shake that dies away, left and right every other frame (none with fewer flashes)
    const int shake = accessOptions().fewerFlashes ? 0 : REFUSAL_SHAKE;
    // The sign flips every two values of framesLeft and the size shrinks with it: 18 gives -5, 17
    // gives +4, 14 gives -3. Integer division makes the last three frames still.
    const int dx = (framesLeft % 4 < 2 ? 1 : -1) * shake * framesLeft / REFUSAL_FRAMES;
    const int x1 = static_cast<int>(b->x) + dx, y1 = static_cast<int>(b->y);
    const int x2 = x1 + static_cast<int>(b->width), y2 = y1 + static_cast<int>(b->height);
    // The glow fades in step with the shake, from 150 at 18 frames left to 75 at 9, before
    // flashStrength adjusts it.
    p.setBlendMode(BLEND_ADD, flashStrength(REFUSAL_GLOW * framesLeft / REFUSAL_FRAMES));
    p.drawBox(x1, y1, x2, y2, REFUSAL_RED, true);
    p.setBlendMode(BLEND_NONE, 0);
    for (int i = 0; i < 3; ++i) p.drawBox(x1 + i, y1 + i, x2 - i, y2 - i, REFUSAL_RED, false);
}

void drawPauseButton(const Layer& pauseLayer, bool paused) {
    pauseLayer.draw();
    if (const Button* b = pauseLayer.find(PAUSE_BUTTON); b && paused) drawSelectedButton(*b);
}

void drawPauseOverlay() {
    // The dimming goes first so the title drawn next keeps its full brightness.
    darken(0, 0, SCREEN_W, SCREEN_H, PAUSE_DARKNESS);
    drawTextBox(textbox::PAUSE_TITLE, 392, 170, PAUSE_TITLE_COLOUR, tr("Paused"));
}
