#pragma once
#include <string>

#include <SDL_mixer.h>

// The calls the game makes into SDL2_mixer, found when the sound device first opens
// instead of when the game starts: Debian's SDL2_mixer pulls in two dozen libraries
// (MIDI, MOD, MP3, FLAC, GLib, JACK ...) whose loading cost the first frame several
// milliseconds. Its header gives the types, so a changed signature fails the build.
// clang-format off
#define QUENMIRE_MIXER_CALLS(CALL) \
    CALL(OpenAudio)                \
    CALL(QuerySpec)                \
    CALL(CloseAudio)               \
    CALL(Init)                     \
    CALL(Quit)                     \
    CALL(SetPostMix)               \
    CALL(AllocateChannels)         \
    CALL(LoadWAV_RW)               \
    CALL(FreeChunk)                \
    CALL(PlayChannelTimed)         \
    CALL(Playing)                  \
    CALL(HaltChannel)              \
    CALL(Volume)                   \
    CALL(LoadMUS_RW)               \
    CALL(FreeMusic)                \
    CALL(FadeInMusic)              \
    CALL(HaltMusic)                \
    CALL(VolumeMusic)
// clang-format on

// mix.OpenAudio(...) calls Mix_OpenAudio(...), and so on for each call named above.
struct MixerCalls {
#define QUENMIRE_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
    QUENMIRE_MIXER_CALLS(QUENMIRE_MIXER_POINTER)
#undef QUENMIRE_MIXER_POINTER
};

// The library's calls, loaded on the first call (from any thread) and kept until the
// process ends; nullptr, with why in `failure`, when it or one of its calls is missing.
const MixerCalls* mixerCalls(std::string& failure);
