/*
 * Carries the sound choices between Settings and the SoundPlayer singleton, in both directions.
 * Applying them pushes values or defaults into the player first; storing reads the player's state
 * back, so gaps in the file are filled with what is really in use.
 */
#include "save/SoundSettings.h"

#include "base/SoundPlayer.h"
#include "save/SettingKeys.h"
#include "save/Settings.h"

namespace {
using setting::EFFECTS_VOLUME;
using setting::MUSIC_VOLUME;
using setting::MUTED;
constexpr int NOT_SET = -1;  // outside every valid range
}  // namespace

std::string settingsPath(const std::string& save) {
    // "saves/a.dat" gives "saves/settings.ini"; a path without a slash gives plain "settings.ini".
    const auto slash = save.rfind('/');
    return (slash == std::string::npos ? std::string() : save.substr(0, slash + 1)) + "settings.ini";
}

void applySoundSettings(Settings& settings, const std::string& path, bool loaded) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    const int music = settings.getInt(MUSIC_VOLUME, NOT_SET, 0, 100);
    const int effects = settings.getInt(EFFECTS_VOLUME, NOT_SET, 0, 100);
    const int muted = settings.getInt(MUTED, NOT_SET, 0, 1);
    sound.setMusicVolume(music == NOT_SET ? SoundPlayer::DEFAULT_MUSIC_VOLUME : music);
    sound.setEffectsVolume(effects == NOT_SET ? SoundPlayer::DEFAULT_EFFECTS_VOLUME : effects);
    // A missing mute choice is -1 here, so it counts as sound on.
    sound.setMuted(muted == 1);
    if (!loaded || (music != NOT_SET && effects != NOT_SET && muted != NOT_SET)) return;
    storeSoundSettings(settings);
    settings.save(path);
}

void storeSoundSettings(Settings& settings) {
    const SoundPlayer& sound = SoundPlayer::getInstance();
    settings.setInt(MUSIC_VOLUME, sound.getMusicVolume());
    settings.setInt(EFFECTS_VOLUME, sound.getEffectsVolume());
    settings.setInt(MUTED, sound.isMuted() ? 1 : 0);
}

bool saveSoundSettings(const std::string& path) {
    return changeSettingsFile(path, [](Settings& settings) { storeSoundSettings(settings); });
}
