/*
 * Draws one frame of a skill's card from the effect's remaining life alone, keeping nothing
 * between calls. The screen is darkened first, so the picture and then the words lie bright on
 * top.
 */
#include "battlescreen/SkillCutIn.h"

#include <algorithm>
#include <cstdlib>

#include "base/Easing.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "assets/TextBoxes.h"
#include "text/Text.h"
#include "battlescreen/EffectDrawing.h"
#include "battlescreen/SkillTexts.h"

namespace {
// The 30 and 150 in darkenScreen belong to this length: the darkness is 0 at life 60 and at life
// 0, and stays at 60 from life 48 to 12.
constexpr int CUT_IN_LIFE = 60;
constexpr unsigned WHITE = rgb(255, 255, 255);

// Darkest in the middle of the card's life, fading in and out over 12 updates.
void darkenScreen(int life) { drawScreenBox(BLEND_DARKEN, std::min(60, 150 - 5 * std::abs(30 - life)), rgb(0, 0, 0)); }

void drawTexts(const Effect& effect, int textX) {
    const SkillText* text = skillTextOfCutIn(effect.id);
    if (!text) return;
    const int version = effect.upgraded ? 1 : 0;
    drawTextBox(textbox::CUT_IN_NAME, textX, 400, WHITE, tr(text->name[version]));
    drawTextBox(textbox::CUT_IN_TEXT, textX + 50, 465, WHITE, tr(text->description[version]));
}
}  // namespace

void drawSkillCutIn(const Effect& effect) {
    // At g = 0 the card is at rest; at 0.5 the picture is a quarter of the screen down and the
    // words 62 pixels left.
    const double g = tanEase(CUT_IN_LIFE - effect.life, CUT_IN_LIFE);
    darkenScreen(effect.life);
    platform().drawImage(static_cast<int>(effect.x), static_cast<int>(SCREEN_HEIGHT * g * g), effectImage(effect),
                         true);
    drawTexts(effect, static_cast<int>(-500 * g * g * g));
}
