#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/SdlFiles.h"
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dlfcn.h>
#endif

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

// ALSA reports a missing sound card in a dozen lines of its own on stderr. Its error
// handler is replaced by one that says nothing (stderr itself stays the game's: the
// device opens on a thread while the game draws and may have a line to say), and one
// line of ours says it. Without ALSA there is nothing to hush.
#ifdef __EMSCRIPTEN__
void hushAlsaOnce() {}  // the browser's sound says nothing on stderr

// The page fetches the sound files after the title shows and calls this once they are
// all in place; the effects load and the music asked for starts at the next poll.
bool soundArrived = false;
#else
void hushAlsa(const char*, int, const char*, int, const char*, ...) {}

void hushAlsaOnce() {
    static const bool hushed = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // SDL's own copy, kept
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        const auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set && set(&hushAlsa) == 0;
    }();
    (void)hushed;
}
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void quenmire_sound_arrived() { soundArrived = true; }
#endif

void SdlAudio::open() {
    openBehind();
    {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [this] { return device != Device::OPENING; });
    }
    poll();
}

void SdlAudio::openBehind() {
    if (device != Device::CLOSED) return;
    device = Device::OPENING;
    loaded = false;
#ifdef __EMSCRIPTEN__
    // No threads in the browser, and no waiting either: the page's audio opens at once
    // (it sounds from the first click or key); the effects load once the page has them.
    device = openDevice() ? Device::OPEN : Device::FAILED;
    return;
#endif
    opener = std::thread([this] {
        const bool open = openDevice();
        {
            std::lock_guard<std::mutex> hold(lock);
            device = open ? Device::OPEN : Device::FAILED;
        }
        changed.notify_all();
        // Reading and converting the effects takes a few hundred milliseconds: behind
        // the first frames, never in front of them.
        if (open) loadEffects();
        SDL_TLSCleanup();  // a missing file's error text, kept per thread by SDL
    });
}

// On the opener's thread: the library, the device and its channels.
bool SdlAudio::openDevice() {
    std::string failure;
    mix = mixerCalls(failure);
    if (mix) {
        hushAlsaOnce();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else if (mix->OpenAudio(RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES) != 0) {
            failure = SDL_GetError();  // what Mix_GetError reads
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        std::string line = noSoundLine;
        if (const std::size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, failure);
        std::fprintf(stderr, "quenmire: %s\n", line.c_str());
        return false;
    }
    // Mixed in floats, which SDL sums without clipping; the limiter then keeps the
    // sum under full scale before the device gets it. The device may have changed
    // the rate and the number of channels.
    int rate = RATE, channels = 2;
    Uint16 format = 0;
    mix->QuerySpec(&rate, &format, &channels);
    limiter = PeakLimiter(rate);
    outChannels = channels;
    mix->SetPostMix(&SdlAudio::limit, this);
    mix->Init(MIX_INIT_OGG);
    mix->AllocateChannels(CHANNELS);
    mix->GroupChannels(0, RAPID_FIRST - 1, GROUP_EVENT);
    mix->GroupChannels(RAPID_FIRST, CHANNELS - 1, GROUP_RAPID);
    return true;
}

// The game's thread: once the device is open, the volumes set and the music asked
// for so far. Until then every call only notes what is wanted.
void SdlAudio::poll() {
#ifdef __EMSCRIPTEN__
    if (up && soundArrived && !loaded) {
        loadEffects();
        if (wantedMusic) startMusic(*wantedMusic);
    }
#endif
    if (up || device.load(std::memory_order_acquire) != Device::OPEN) return;
    up = true;
    applyVolumes();
    if (wantedMusic) startMusic(*wantedMusic);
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
        chunk = file ? mix->LoadWAV_RW(file, 1) : nullptr;
        if (!chunk) ++missing;
    }
    if (missing > 0)
        // On the opener's thread: the catalogues belong to the main one, so this line stays English.
        std::fprintf(stderr, "quenmire: %d sound effects are missing from r/sound; they stay silent\n", missing);
    loaded.store(true, std::memory_order_release);
}

bool SdlAudio::waitForEffects() {
    if (opener.joinable()) opener.join();
    poll();
    return up && missing == 0;
}

void SdlAudio::close() {
    if (opener.joinable()) opener.join();
    const bool open = device == Device::OPEN;
    device = Device::CLOSED;
    up = false;
    if (!open) return;
    loaded = false;
    mix->HaltMusic();
    mix->HaltChannel(-1);
    mix->SetPostMix(nullptr, nullptr);
    for (Mix_Music*& track : tracks) {
        if (track) mix->FreeMusic(track);
        track = nullptr;
    }
    for (Mix_Chunk*& chunk : chunks) {
        if (chunk) mix->FreeChunk(chunk);
        chunk = nullptr;
    }
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(SoundId id) {
    if (!up || !loaded.load(std::memory_order_acquire)) return;
    Mix_Chunk* chunk = chunks[static_cast<std::size_t>(id)];
    if (!chunk) return;
    const bool rapid = SOUND_FILES[static_cast<std::size_t>(id)].rapid;
    int channel = mix->GroupAvailable(rapid ? GROUP_RAPID : GROUP_EVENT);
    if (channel < 0 && rapid) channel = mix->GroupOldest(GROUP_RAPID);
    // An occasional effect with every channel of its group busy is skipped.
    if (channel < 0) return;
    mix->PlayChannelTimed(channel, chunk, 0, -1);
}

void SdlAudio::playMusic(MusicId id) {
    wantedMusic = id;
    if (up) startMusic(id);
}

void SdlAudio::startMusic(MusicId id) {
    Mix_Music*& track = tracks[static_cast<std::size_t>(id)];
    if (!track) {
        SDL_RWops* file = openFileRw(musicPath(id), LARGEST_SOUND);
        track = file ? mix->LoadMUS_RW(file, 1) : nullptr;
    }
    mix->HaltMusic();
    if (track) mix->FadeInMusic(track, -1, MUSIC_FADE_IN_MS);
}

void SdlAudio::stopMusic() {
    wantedMusic.reset();
    if (up) mix->HaltMusic();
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
    mix->Volume(-1, muted ? 0 : mixerVolume(effectsVolume));
    mix->VolumeMusic(muted ? 0 : mixerVolume(musicVolume));
}
