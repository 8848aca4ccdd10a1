#pragma once
#include <array>
#include <atomic>
#include <optional>
#include <thread>

#include "audio/SoundTable.h"
#include "platform/PeakLimiter.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The SDL backend's sound: SDL2_mixer playing the generated effects and music
// (r/sound), mixed in floats and kept under full scale by a limiter. With no device (no sound card, a server, CI) it
// says so in one line at start-up and every call does nothing; the game runs on silently. The effects load on a thread
// of their own while the first frames are drawn (an effect asked for before they are in is skipped); a music track
// loads the first time it plays. No call allocates once the sounds are loaded.
class SdlAudio {
public:
    static constexpr int RATE = 44100;
    SdlAudio() = default;
    ~SdlAudio() { close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // After SDL_Init. Opens the device, starts the music asked for before, if
    // any, and starts loading every effect.
    void open();
    void close();
    bool isOpen() const { return up; }
    // Blocks until the effects are in (tests, tools); true when they all are.
    bool waitForEffects();

    void play(SoundId id);
    void playMusic(MusicId id);
    void stopMusic();
    void setMusicVolume(int volume);
    void setEffectsVolume(int volume);
    void setMuted(bool mute);

private:
    void applyVolumes();
    void loadEffects();
    void startMusic(MusicId id);
    // SDL_mixer's last step on each block, on the audio thread.
    static void limit(void* self, unsigned char* stream, int bytes);

    bool up = false;
    std::array<Mix_Chunk*, SOUND_COUNT> chunks{};  // written by the loader until `loaded`
    std::atomic<bool> loaded{false};
    int missing = 0;  // effects that would not load; the loader's until `loaded`
    std::thread loader;
    std::array<Mix_Music*, MUSIC_COUNT> tracks{};
    std::optional<MusicId> wantedMusic;  // playing, or to play once the device is open
    int musicVolume = 100;
    int effectsVolume = 100;
    bool muted = false;
    PeakLimiter limiter{RATE};  // the audio thread's while the device is open
    int outChannels = 2;
};
