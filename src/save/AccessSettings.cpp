/*
 * Copies the access options between the settings and accessOptions(), both ways through one table,
 * so the keys agree.
 */
#include "save/AccessSettings.h"

#include "save/Settings.h"

void applyAccessSettings(const Settings& settings) {
    for (const AccessSetting& s : ACCESS_SETTINGS) accessOptions().*s.option = settings.getInt(s.key, 0, 0, 1) == 1;
}

void storeAccessSettings(Settings& settings) {
    for (const AccessSetting& s : ACCESS_SETTINGS) settings.setInt(s.key, accessOptions().*s.option ? 1 : 0);
}
