#pragma once

// The title page's language switch, at its top right beside the speaker: "English |
// 日本語", the language shown now lit. A click on it changes the language at once and
// stays on the title page. (The options page takes this over once it has its language row.)
struct LanguageSwitchBox {
    int left, top, right, bottom;
};
inline constexpr LanguageSwitchBox LANGUAGE_SWITCH = {720, 16, 936, 56};  // left of the speaker

constexpr bool onLanguageSwitch(int x, int y) {
    return LANGUAGE_SWITCH.left <= x && x < LANGUAGE_SWITCH.right && LANGUAGE_SWITCH.top <= y &&
           y < LANGUAGE_SWITCH.bottom;
}
// English to Japanese, Japanese to English.
void switchLanguage();
void drawLanguageSwitch();
