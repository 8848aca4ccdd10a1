/*
 * Flips the game between its two languages and draws the switch that shows which one is on. The
 * current language is asked for at every call and no copy is kept here, so a change shows at the
 * next draw.
 */
#include "scenes/LanguageSwitch.h"

#include "assets/FontHandler.h"
#include "platform/Platform.h"
#include "text/Text.h"

namespace {
constexpr unsigned LIT = rgb(255, 255, 255), UNLIT = rgb(150, 150, 170), EDGE = rgb(255, 216, 74);
// Each language's name in itself: no catalogue translates these.
constexpr int ENGLISH_X = LANGUAGE_SWITCH.left + 14, JAPANESE_X = LANGUAGE_SWITCH.left + 130;
}  // namespace

void switchLanguage() { setLanguage(currentLanguage() == Language::English ? Language::Japanese : Language::English); }

void drawLanguageSwitch() {
    Platform& p = platform();
    const LanguageSwitchBox& b = LANGUAGE_SWITCH;
    p.setBlendMode(BLEND_DARKEN, 150);
    p.drawBox(b.left, b.top, b.right, b.bottom, rgb(0, 0, 0), true);
    // Back to normal drawing before the border and names, which would otherwise be blended like
    // the dark backing.
    p.setBlendMode(BLEND_NONE, 0);
    p.drawBox(b.left, b.top, b.right, b.bottom, EDGE, false);
    const int font = FontHandler::getInstance().get(fontsize::PX24);
    const bool english = currentLanguage() == Language::English;
    p.drawString(ENGLISH_X, b.top + 8, english ? LIT : UNLIT, font, "English");
    p.drawString(JAPANESE_X - 20, b.top + 8, UNLIT, font, "|");
    p.drawString(JAPANESE_X, b.top + 8, english ? UNLIT : LIT, font, "日本語");
}
