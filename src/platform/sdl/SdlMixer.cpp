#include "platform/sdl/SdlMixer.h"

#ifdef __EMSCRIPTEN__
// The browser build links SDL2_mixer into the game: its calls are there from the start.
const MixerCalls* mixerCalls(std::string& failure) {
    static const MixerCalls calls = [] {
        MixerCalls c;
#define QUENMIRE_MIXER_LINKED(name) c.name = &Mix_##name;
        QUENMIRE_MIXER_CALLS(QUENMIRE_MIXER_LINKED)
#undef QUENMIRE_MIXER_LINKED
        return c;
    }();
    failure.clear();
    return &calls;
}
#else
#include <dlfcn.h>

#include <type_traits>

namespace {
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerCalls calls;
    std::string failure;  // empty once every call was found
};

Loaded load() {
    Loaded l;
    // Never closed: SDL's audio thread runs the library's mixing until SDL quits.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        l.failure = why ? why : std::string("cannot load ") + LIBRARY;
        return l;
    }
    const auto find = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        // Only the first missing name is kept as the reason.
        if (!call && l.failure.empty()) l.failure = std::string(LIBRARY) + " has no " + name;
    };
#define QUENMIRE_MIXER_FIND(name) find(l.calls.name, "Mix_" #name);
    QUENMIRE_MIXER_CALLS(QUENMIRE_MIXER_FIND)
#undef QUENMIRE_MIXER_FIND
    return l;
}
}  // namespace

const MixerCalls* mixerCalls(std::string& failure) {
    static const Loaded loaded = load();
    failure = loaded.failure;
    return loaded.failure.empty() ? &loaded.calls : nullptr;
}
#endif
