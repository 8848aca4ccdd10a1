#pragma once
#include <array>

#include "audio/SoundTable.h"
#include "base/Singleton.h"

// What the game asks of the speakers, in front of the platform's sound calls.
// Every effect passes here, so that a volley of sixty bullets in one frame
// starts its sound twice at most: the rest are dropped, never queued. The
// music is asked for every frame and only a change reaches the platform.
// Nothing here draws a random number or touches a battle.
class SoundPlayer : public Singleton<SoundPlayer> {
    friend class Singleton<SoundPlayer>;

public:
    static constexpr int MAX_STARTS_PER_FRAME = 2;
    static constexpr int DEFAULT_MUSIC_VOLUME = 70;
    static constexpr int DEFAULT_EFFECTS_VOLUME = 80;

    // Called first in every frame: the counts of effect starts begin again.
    void beginFrame() { startsThisFrame.fill(0); }
    // Starts an effect, unless it has started MAX_STARTS_PER_FRAME times this
    // frame already or the sound is muted (nothing would be heard).
    void play(SoundId id);
    // Starts a track unless it is the one playing.
    void playMusic(MusicId id);
    void stopMusic();
    bool isMusicPlaying() const { return musicOn; }
    MusicId currentMusic() const { return music; }

    // While quiet, effects are dropped (a playback seeking through a battle).
    void setQuiet(bool on) { quiet = on; }

    void setMuted(bool mute);
    void toggleMuted() { setMuted(!muted); }
    bool isMuted() const { return muted; }
    // Clamped to 0..100.
    void setMusicVolume(int volume);
    void setEffectsVolume(int volume);
    int getMusicVolume() const { return musicVolume; }
    int getEffectsVolume() const { return effectsVolume; }

    // Tests: back to a new game's state (defaults, nothing playing), without
    // telling the platform.
    void reset();

private:
    SoundPlayer() = default;

    std::array<unsigned char, SOUND_COUNT> startsThisFrame{};
    bool musicOn = false;
    MusicId music = MusicId::Title;
    bool muted = false;
    bool quiet = false;
    int musicVolume = DEFAULT_MUSIC_VOLUME;
    int effectsVolume = DEFAULT_EFFECTS_VOLUME;
};
