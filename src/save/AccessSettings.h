#pragma once
#include <iterator>

#include "base/AccessOptions.h"
#include "save/SettingKeys.h"

class Settings;

// Each access option with its key in settings.ini, in the order the options page
// lists them.
struct AccessSetting {
    bool AccessOptions::*option;
    const char* key;
};
inline constexpr AccessSetting ACCESS_SETTINGS[] = {
    {&AccessOptions::fewerFlashes, setting::FEWER_FLASHES},
    {&AccessOptions::largeText, setting::LARGE_TEXT},
    {&AccessOptions::clearFocus, setting::CLEAR_FOCUS},
};
inline constexpr int ACCESS_SETTING_COUNT = static_cast<int>(std::size(ACCESS_SETTINGS));

// The options as settings.ini keeps them (a missing or damaged value: off).
void applyAccessSettings(const Settings& settings);
void storeAccessSettings(Settings& settings);
