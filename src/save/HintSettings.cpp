/*
 * Keeps one yes-or-no choice in the settings file as 1 or 0; nothing is cached, so each question
 * reads the file again.
 */
#include "save/HintSettings.h"

#include "save/Settings.h"

namespace {
constexpr const char* HINTS = "hints";
}  // namespace

bool hintsWanted(const std::string& settingsFile) {
    Settings settings;
    settings.load(settingsFile);
    return settings.getInt(HINTS, 1, 0, 1) == 1;
}

bool saveHintsWanted(const std::string& settingsFile, bool wanted) {
    return changeSettingsFile(settingsFile, [&](Settings& settings) { settings.setInt(HINTS, wanted ? 1 : 0); });
}
