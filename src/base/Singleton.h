#pragma once

// Base of the game's platform services, of which there is one each: the
// window's input, the audio device, the texture cache and the font cache. Each
// derives from Singleton of itself and is reached through getInstance(): built
// on first use, destroyed at process exit in reverse order of creation. The game has one thread, so the
// function-local static needs no locking of its own.
template <typename T>
class Singleton {
public:
    static T& getInstance() {
        static T instance;
        return instance;
    }
    virtual ~Singleton() = default;

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
