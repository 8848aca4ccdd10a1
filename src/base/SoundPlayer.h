#pragma once
#include <array>

#include "audio/SoundTable.h"
#include "base/Singleton.h"

// What the game asks of the speakers, in front of the platform's sound calls.
// Every effect passes here, so that a volley of sixty bullets in one frame
// starts its sound twice at most: the rest are dropped, never queued. The
// rapid effects (shots, hits, ticks) are spaced: one asked for within
// MERGE_FRAMES of its own last start, or within RAPID_GAP_FRAMES of any rapid
// start, is merged into the one still sounding. A swarm that restarts its
// shots and hits every few milliseconds is one hiss; a hit every few frames is
// a row of hits a player can count. The music is asked for every frame and
// only a change reaches the platform. Nothing here draws a random number or
// touches a battle.
class SoundPlayer : public Singleton<SoundPlayer> {
    friend class Singleton<SoundPlayer>;

public:
    static constexpr int MAX_STARTS_PER_FRAME = 2;
    static constexpr int MERGE_FRAMES = 6;      // 100 ms: a hit's crack and most of its fall
    static constexpr int RAPID_GAP_FRAMES = 2;  // 33 ms: two cracks heard as two
    static constexpr int DEFAULT_MUSIC_VOLUME = 70;
    static constexpr int DEFAULT_EFFECTS_VOLUME = 80;

    // Called first in every frame: the counts of effect starts begin again.
    void beginFrame() {
        startsThisFrame.fill(0);
        ++frames;
    }
    // Starts an effect, unless it has started MAX_STARTS_PER_FRAME times this
    // frame already, it is rapid and merged (above), or the sound is muted
    // (nothing would be heard).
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
    unsigned long long frames = 0;                              // begun so far
    std::array<unsigned long long, SOUND_COUNT> mergedUntil{};  // a rapid effect's next start from this frame on
    unsigned long long rapidUntil = 0;                          // any rapid effect's next start
    bool musicOn = false;
    MusicId music = MusicId::Title;
    bool muted = false;
    bool quiet = false;
    int musicVolume = DEFAULT_MUSIC_VOLUME;
    int effectsVolume = DEFAULT_EFFECTS_VOLUME;
};
