/*
 * Filters sound requests on their way to the platform: effects by per-frame counts and frame
 * deadlines, music by the remembered track, volumes by a clamp.
 */
#include "base/SoundPlayer.h"

#include <algorithm>

#include "platform/Platform.h"

namespace {
int volumeRange(int volume) { return std::clamp(volume, 0, 100); }
}  // namespace

void SoundPlayer::play(SoundId id) {
    if (muted || quiet) return;
    const std::size_t index = static_cast<std::size_t>(id);
    unsigned char& starts = startsThisFrame[index];
    if (starts >= MAX_STARTS_PER_FRAME) return;
    if (isRapid(id)) {
        // A start on frame 10 blocks this effect until 16 and other rapid ones until 12. Dropped
        // requests extend neither deadline, so constant requests still sound.
        if (frames < mergedUntil[index] || frames < rapidUntil) return;
        mergedUntil[index] = frames + MERGE_FRAMES;
        rapidUntil = frames + RAPID_GAP_FRAMES;
    }
    ++starts;
    platform().playSound(id);
}

void SoundPlayer::playMusic(MusicId id) {
    // stopMusic leaves the track id in place, so musicOn must be tested too or the same track
    // could not start again.
    if (musicOn && music == id) return;
    musicOn = true;
    music = id;
    platform().playMusic(id);
}

void SoundPlayer::stopMusic() {
    if (!musicOn) return;
    musicOn = false;
    platform().stopMusic();
}

void SoundPlayer::setMuted(bool mute) {
    muted = mute;
    platform().setMuted(mute);
}

void SoundPlayer::setMusicVolume(int volume) {
    musicVolume = volumeRange(volume);
    platform().setMusicVolume(musicVolume);
}

void SoundPlayer::setEffectsVolume(int volume) {
    effectsVolume = volumeRange(volume);
    platform().setEffectsVolume(effectsVolume);
}

void SoundPlayer::reset() {
    startsThisFrame.fill(0);
    // Zeroed together with the deadlines, which would otherwise hold rapid effects back until the
    // count caught up.
    frames = 0;
    mergedUntil.fill(0);
    rapidUntil = 0;
    musicOn = false;
    music = MusicId::Title;
    muted = false;
    musicVolume = DEFAULT_MUSIC_VOLUME;
    effectsVolume = DEFAULT_EFFECTS_VOLUME;
}
