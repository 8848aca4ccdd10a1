#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <optional>
#include <random>
#include <vector>
#include <string>
#include <thread>
#include <utility>

#include "audio/SoundTable.h"
#include "platform/MixCompressor.h"
#include "platform/PeakLimiter.h"
#include "platform/VoiceBound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct MixerCalls;

// The SDL backend's sound: SDL2_mixer playing the generated effects and music
// (r/sound), mixed in floats, eased down in its loudest moments by a compressor
// and kept under full scale by a limiter. With no device (no sound card, a
// server, CI) it says so in one line at start-up and every call does nothing;
// the game runs on silently. The library is loaded, the device opened and the
// effects loaded on a thread of their own while the first frames are drawn (a
// sound asked for before then is skipped, the music asked for starts with the
// device); a music track loads the first time it plays.
// No call allocates once the sounds are loaded.
// Effects sound on two groups of voices, each bounded per effect and in all
// (VoiceBound): the occasional ones and the rapid ones (shots, hits, ticks).
// Each rapid effect comes in three pitches a little apart, chosen by a
// generator of the sound's own (never the battle's), so repeats do not phase;
// the big cues (the horde warning, a boss, a skill) lower the music a moment.
class SdlAudio {
public:
    static constexpr int RATE = 44100;
    SdlAudio() = default;
    ~SdlAudio() { close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // After SDL_Init. Starts opening the device on a thread of its own (the library,
    // the device, then every effect); poll() sees it open.
    void openBehind();
    // The line said when the device will not open (its %s is the reason), before opening.
    void sayNoSoundAs(std::string line) { noSoundLine = std::move(line); }
    // The game's thread, once a frame: once the device is open, starts the music
    // asked for so far.
    void poll();
    // openBehind, waiting for the device to open or fail (tests, tools).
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
    enum class Device { CLOSED, OPENING, OPEN, FAILED };

    bool openDevice();
    void applyVolumes();
    void loadEffects();
    void startMusic(MusicId id);
    void makePitches(std::size_t id);
    void restoreMusicAfterCue();
    // SDL_mixer's last step on each block, on the audio thread.
    static void limit(void* self, unsigned char* stream, int bytes);

    bool up = false;  // the game's thread has seen the device open
    std::atomic<Device> device{Device::CLOSED};
    std::mutex lock;  // for `changed`
    std::condition_variable changed;
    const MixerCalls* mix = nullptr;                                 // the opener's until the device is open
    std::string noSoundLine = "no sound (%s); playing on silently";  // %s: the reason
    std::array<Mix_Chunk*, SOUND_COUNT> chunks{};                    // written by the opener until `loaded`
    std::atomic<bool> loaded{false};
    int missing = 0;  // effects that would not load; the opener's until `loaded`
    std::thread opener;
    std::array<Mix_Music*, MUSIC_COUNT> tracks{};
    std::optional<MusicId> wantedMusic;  // playing, or to play once the device is open
    int musicVolume = 100;
    int effectsVolume = 100;
    bool muted = false;
    MixCompressor compressor{RATE};  // the audio thread's while the device is open
    PeakLimiter limiter{RATE};       // likewise
    int outChannels = 2;

public:
    static constexpr int EVENT_VOICES = 8, RAPID_VOICES = 4, SAME_EFFECT_VOICES = 2;
    static constexpr int PITCHES = 3;  // the chunk as made, a little lower, a little higher
    static constexpr double PITCH_STEP = 0.04;
    static constexpr unsigned DUCK_MS = 1400;
    static constexpr int DUCK_PERCENT = 45;  // of the music's volume, under a big cue

private:
    VoiceBound eventVoices{EVENT_VOICES, SAME_EFFECT_VOICES};
    VoiceBound rapidVoices{RAPID_VOICES, SAME_EFFECT_VOICES};
    // Each rapid effect's other pitches: chunks over samples of our own, freed by us.
    struct Pitched {
        std::vector<float> samples;
        std::shared_ptr<Mix_Chunk> chunk;  // made where Mix_Chunk is known
    };
    std::array<std::array<Pitched, PITCHES - 1>, SOUND_COUNT> pitched{};
    std::minstd_rand pitchChoice{20270103u};
    unsigned duckedUntil = 0;  // SDL ticks; 0: the music at its volume
};
