#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/SdlFiles.h"
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {
constexpr int BUFFER_FRAMES = 1024;  // about 23 ms
// The first channels play the occasional effects, the rest the rapid ones
// (shots, hits, ticks); in each group a new sound takes the voice VoiceBound gives.
constexpr int RAPID_FIRST = SdlAudio::EVENT_VOICES;
constexpr int CHANNELS = SdlAudio::EVENT_VOICES + SdlAudio::RAPID_VOICES;
// The big cues, under which the music steps back.
constexpr SoundId DUCKING[] = {SoundId::WaveWarning, SoundId::BossArrives, SoundId::SkillTavi, SoundId::SkillBrisa,
                               SoundId::SkillPimma,  SoundId::SkillDessa,  SoundId::SkillKova, SoundId::SkillOriel};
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
    // Mixed in floats, which SDL sums without clipping; the compressor eases the
    // loudest moments down and the limiter keeps the sum under full scale before
    // the device gets it. The device may have changed the rate and the number of
    // channels.
    int rate = RATE, channels = 2;
    Uint16 format = 0;
    mix->QuerySpec(&rate, &format, &channels);
    compressor = MixCompressor(rate);
    limiter = PeakLimiter(rate);
    outChannels = channels;
    mix->SetPostMix(&SdlAudio::limit, this);
    mix->Init(MIX_INIT_OGG);
    mix->AllocateChannels(CHANNELS);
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
    restoreMusicAfterCue();
    if (up || device.load(std::memory_order_acquire) != Device::OPEN) return;
    up = true;
    applyVolumes();
    if (wantedMusic) startMusic(*wantedMusic);
}

void SdlAudio::limit(void* self, Uint8* stream, int bytes) {
    SdlAudio& audio = *static_cast<SdlAudio*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(audio.outChannels));
    float* samples = reinterpret_cast<float*>(stream);
    audio.compressor.process(samples, frames, audio.outChannels);
    audio.limiter.process(samples, frames, audio.outChannels);
}

void SdlAudio::loadEffects() {
    missing = 0;
    for (const SoundFile& sound : SOUND_FILES) {
        Mix_Chunk*& chunk = chunks[static_cast<std::size_t>(sound.id)];
        SDL_RWops* file = openFileRw(sound.path, LARGEST_SOUND);
        chunk = file ? mix->LoadWAV_RW(file, 1) : nullptr;
        if (!chunk) ++missing;
        if (chunk && sound.rapid) makePitches(static_cast<std::size_t>(sound.id));
    }
    if (missing > 0)
        // On the opener's thread: the catalogues belong to the main one, so this line stays English.
        std::fprintf(stderr, "quenmire: %d sound effects are missing from r/sound; they stay silent\n", missing);
    loaded.store(true, std::memory_order_release);
}

// The chunk's floats read faster or slower, by linear steps between samples:
// a semitone's worth of difference at most, heard as the same sound.
void SdlAudio::makePitches(std::size_t id) {
    const Mix_Chunk& made = *chunks[id];
    const std::size_t channels = static_cast<std::size_t>(std::max(outChannels, 1));
    const std::size_t frames = made.alen / (sizeof(float) * channels);
    const float* source = reinterpret_cast<const float*>(made.abuf);
    for (int p = 0; p < PITCHES - 1; ++p) {
        const double rate = p == 0 ? 1.0 - PITCH_STEP : 1.0 + PITCH_STEP;
        Pitched& out = pitched[id][static_cast<std::size_t>(p)];
        const std::size_t length = frames > 1 ? static_cast<std::size_t>((frames - 1) / rate) : 0;
        out.samples.assign(length * channels, 0.0f);
        for (std::size_t f = 0; f < length; ++f) {
            const double at = f * rate;
            const std::size_t i = static_cast<std::size_t>(at);
            const float share = static_cast<float>(at - static_cast<double>(i));
            for (std::size_t c = 0; c < channels; ++c)
                out.samples[f * channels + c] =
                    source[i * channels + c] * (1 - share) + source[(i + 1) * channels + c] * share;
        }
        out.chunk = std::make_shared<Mix_Chunk>();
        out.chunk->allocated = 0;  // its samples are ours
        out.chunk->abuf = reinterpret_cast<Uint8*>(out.samples.data());
        out.chunk->alen = static_cast<Uint32>(out.samples.size() * sizeof(float));
        out.chunk->volume = made.volume;
    }
}

void SdlAudio::restoreMusicAfterCue() {
    if (duckedUntil == 0 || SDL_TICKS_PASSED(SDL_GetTicks(), duckedUntil) == 0) return;
    duckedUntil = 0;
    applyVolumes();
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
    for (auto& pitches : pitched)
        for (Pitched& p : pitches) p = {};
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(SoundId id) {
    if (!up || !loaded.load(std::memory_order_acquire)) return;
    Mix_Chunk* chunk = chunks[static_cast<std::size_t>(id)];
    if (!chunk) return;
    const std::size_t index = static_cast<std::size_t>(id);
    const bool rapid = SOUND_FILES[index].rapid;
    const int first = rapid ? RAPID_FIRST : 0;
    VoiceBound& voices = rapid ? rapidVoices : eventVoices;
    const int channel =
        first + voices.choose(static_cast<int>(id), [&](int v) { return mix->Playing(first + v) != 0; });
    if (rapid) {
        const std::size_t pitch = pitchChoice() % PITCHES;
        if (pitch > 0 && pitched[index][pitch - 1].chunk) chunk = pitched[index][pitch - 1].chunk.get();
    }
    mix->PlayChannelTimed(channel, chunk, 0, -1);
    if (std::find(std::begin(DUCKING), std::end(DUCKING), id) != std::end(DUCKING)) {
        duckedUntil = SDL_GetTicks() + DUCK_MS;
        if (duckedUntil == 0) duckedUntil = 1;
        applyVolumes();
    }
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
    const int music = duckedUntil != 0 ? musicVolume * DUCK_PERCENT / 100 : musicVolume;
    mix->VolumeMusic(muted ? 0 : mixerVolume(music));
}
