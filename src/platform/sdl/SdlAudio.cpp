#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/SdlFiles.h"
#include "text/Text.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
constexpr int BUFFER_FRAMES = 1024;  // about 23 ms
// Channels 0..7 play the occasional effects; 8..15 the rapid ones (shots,
// hits, ticks), where a new sound cuts the oldest short when all are busy.
constexpr int CHANNELS = 16;
constexpr int RAPID_FIRST = 8;
constexpr int GROUP_EVENT = 1;
constexpr int GROUP_RAPID = 2;
constexpr int MUSIC_FADE_IN_MS = 400;
// Sound files are opened as every file the game finds (a FIFO there would hold the
// loader or the frame), up to a size far above any of the game's (under 2 MB).
constexpr std::size_t LARGEST_SOUND = 32u << 20;

int mixerVolume(int percent) { return percent * MIX_MAX_VOLUME / 100; }

// ALSA reports a missing sound card in a dozen lines of its own on stderr;
// they are held back while the device opens, and one line of ours says it.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }

private:
    int saved = -1;
};
}  // namespace

void SdlAudio::open() {
    if (up) return;
    std::string failure;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else if (Mix_OpenAudio(RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES) != 0) {
            failure = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "quenmire: %s\n",
                     sentence(tr("no sound (%s); playing on silently"), failure.c_str()).c_str());
        return;
    }
    up = true;
    // Mixed in floats, which SDL sums without clipping; the limiter then keeps the
    // sum under full scale before the device gets it. The device may have changed
    // the rate and the number of channels.
    int rate = RATE, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    limiter = PeakLimiter(rate);
    outChannels = channels;
    Mix_SetPostMix(&SdlAudio::limit, this);
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(CHANNELS);
    Mix_GroupChannels(0, RAPID_FIRST - 1, GROUP_EVENT);
    Mix_GroupChannels(RAPID_FIRST, CHANNELS - 1, GROUP_RAPID);
    applyVolumes();
    // Reading and converting the effects takes a few hundred milliseconds: not
    // in front of the first frame.
    if (wantedMusic) startMusic(*wantedMusic);
    loaded = false;
    loader = std::thread([this] {
        loadEffects();
        SDL_TLSCleanup();  // a missing file's error text, kept per thread by SDL
    });
}

void SdlAudio::limit(void* self, Uint8* stream, int bytes) {
    SdlAudio& audio = *static_cast<SdlAudio*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(audio.outChannels));
    audio.limiter.process(reinterpret_cast<float*>(stream), frames, audio.outChannels);
}

void SdlAudio::loadEffects() {
    missing = 0;
    for (const SoundFile& sound : SOUND_FILES) {
        Mix_Chunk*& chunk = chunks[static_cast<std::size_t>(sound.id)];
        SDL_RWops* file = openFileRw(sound.path, LARGEST_SOUND);
        chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
        if (!chunk) ++missing;
    }
    if (missing > 0)
        // On the loader's thread: the catalogues belong to the main one, so this line stays English.
        std::fprintf(stderr, "quenmire: %d sound effects are missing from r/sound; they stay silent\n", missing);
    loaded.store(true, std::memory_order_release);
}

bool SdlAudio::waitForEffects() {
    if (loader.joinable()) loader.join();
    return up && missing == 0;
}

void SdlAudio::close() {
    if (!up) return;
    if (loader.joinable()) loader.join();
    loaded = false;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (Mix_Music*& track : tracks) {
        if (track) Mix_FreeMusic(track);
        track = nullptr;
    }
    for (Mix_Chunk*& chunk : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    up = false;
}

void SdlAudio::play(SoundId id) {
    if (!up || !loaded.load(std::memory_order_acquire)) return;
    Mix_Chunk* chunk = chunks[static_cast<std::size_t>(id)];
    if (!chunk) return;
    const bool rapid = SOUND_FILES[static_cast<std::size_t>(id)].rapid;
    int channel = Mix_GroupAvailable(rapid ? GROUP_RAPID : GROUP_EVENT);
    if (channel < 0 && rapid) channel = Mix_GroupOldest(GROUP_RAPID);
    // An occasional effect with every channel of its group busy is skipped.
    if (channel < 0) return;
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::playMusic(MusicId id) {
    wantedMusic = id;
    if (up) startMusic(id);
}

void SdlAudio::startMusic(MusicId id) {
    Mix_Music*& track = tracks[static_cast<std::size_t>(id)];
    if (!track) {
        SDL_RWops* file = openFileRw(musicPath(id), LARGEST_SOUND);
        track = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
    }
    Mix_HaltMusic();
    if (track) Mix_FadeInMusic(track, -1, MUSIC_FADE_IN_MS);
}

void SdlAudio::stopMusic() {
    wantedMusic.reset();
    if (up) Mix_HaltMusic();
}

void SdlAudio::setMusicVolume(int volume) {
    musicVolume = volume;
    applyVolumes();
}

void SdlAudio::setEffectsVolume(int volume) {
    effectsVolume = volume;
    applyVolumes();
}

void SdlAudio::setMuted(bool mute) {
    muted = mute;
    applyVolumes();
}

void SdlAudio::applyVolumes() {
    if (!up) return;
    Mix_Volume(-1, muted ? 0 : mixerVolume(effectsVolume));
    Mix_VolumeMusic(muted ? 0 : mixerVolume(musicVolume));
}
