#include "base/RandomGenerator.h"

namespace {
// The seeding recurrence: x[i] = 16807 x[i-1] mod (2^31 - 1), by Schrage's
// method on signed 32-bit words, as glibc computes it (a seed above 2^31 - 1
// becomes negative and stays so through the first step).
std::int32_t schrageStep(std::int32_t word) {
    const std::int64_t hi = word / 127773;
    const std::int64_t lo = word % 127773;
    std::int64_t next = 16807 * lo - 2836 * hi;
    if (next < 0) next += 2147483647;
    return static_cast<std::int32_t>(next);
}

constexpr int WARM_UP = 10 * RandomGenerator::WORDS;  // draws thrown away after seeding
}  // namespace

void RandomGenerator::reseed(unsigned seed) {
    if (seed == 0) seed = 1;
    std::int32_t word = static_cast<std::int32_t>(seed);
    current.words[0] = seed;
    for (int i = 1; i < WORDS; ++i) {
        word = schrageStep(word);
        current.words[i] = static_cast<std::uint32_t>(word);
    }
    current.rear = 0;
    for (int i = 0; i < WARM_UP; ++i) next();
}

int RandomGenerator::next() {
    const int front = (current.rear + LAG) % WORDS;
    current.words[front] += current.words[current.rear];
    current.rear = static_cast<std::uint8_t>((current.rear + 1) % WORDS);
    return static_cast<int>(current.words[front] >> 1);
}
