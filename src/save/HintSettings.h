#pragma once
#include <string>

// The first battle's hints: `hints` in settings.ini, 1 (the default) until
// they have been seen through, 0 after; setting it to 1 brings them back.

// Whether the hints are still to be shown, from the file at settingsFile.
bool hintsWanted(const std::string& settingsFile);
// Writes the choice into the file; every other line stays as it is.
bool saveHintsWanted(const std::string& settingsFile, bool wanted);
