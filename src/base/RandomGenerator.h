#pragma once
#include <array>
#include <cstdint>

// The game's one source of chance: an additive lagged-Fibonacci generator
// (x[n] = x[n-3] + x[n-31], the top 31 bits out), seeded as glibc seeds its
// random(). The same seed gives the same sequence on any system, and on glibc
// the very sequence std::rand() gives, so battles recorded with the C library's
// generator play out the same.
class RandomGenerator {
public:
    static constexpr int WORDS = 31;
    static constexpr int LAG = 3;  // the nearer of the two taps

    // Everything the sequence depends on; a battle's setup records it.
    struct State {
        std::array<std::uint32_t, WORDS> words{};
        std::uint8_t rear = 0;  // the far tap; the near one is LAG words ahead
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(unsigned seed = 1) { reseed(seed); }
    explicit RandomGenerator(const State& state) : current(state) {}

    void reseed(unsigned seed);
    // The next value, 0 to 2^31 - 1.
    int next();
    // The next value modulo n (n > 0): every random choice of the game.
    int below(int n) { return next() % n; }

    const State& state() const { return current; }

private:
    State current;
};
