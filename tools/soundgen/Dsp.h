#pragma once
// The synthesiser's building blocks: a seeded noise source, a table sine,
// filters, a reverb and an echo. Everything runs on floats at one sample rate,
// and nothing reads a clock or a global random source, so a sound comes out the
// same bytes every run.
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    std::size_t size() const { return left.size(); }
    void resize(std::size_t n) {
        left.resize(n);
        right.resize(n);
    }
};

inline std::size_t samples(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }

// splitmix64: small, fast and fully determined by its seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }  // [0, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }                                  // [-1, 1)

private:
    std::uint64_t state_;
};

inline constexpr int kSineSize = 4096;
extern float kSineTable[kSineSize + 1];  // filled before main, then only read

// sin(2 pi phase) from a table; phase in cycles, any real value. Inline: the
// instruments call it for every sample of every partial.
inline float sine(double phase) {
    double position = (phase - std::floor(phase)) * kSineSize;
    int index = static_cast<int>(position);
    float frac = static_cast<float>(position - index);
    return kSineTable[index] + (kSineTable[index + 1] - kSineTable[index]) * frac;
}

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

// Classic two-pole filters (RBJ cookbook).
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);
    static Biquad bandPass(double hz, double q);
    float process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    // Takes another filter's coefficients, keeping this one's state: a sweep.
    void retune(const Biquad& other) {
        b0_ = other.b0_;
        b1_ = other.b1_;
        b2_ = other.b2_;
        a1_ = other.a1_;
        a2_ = other.a2_;
    }
    void run(Mono& buffer) {
        for (float& v : buffer) v = process(v);
    }

private:
    struct Taps {
        double b0, b1, b2;
    };
    using Numerator = Taps (*)(double cosine, double alpha);
    static Biquad cookbook(double hz, double q, Numerator numerator);

    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// One-pole low pass, cheap enough to retune every sample.
class OnePole {
public:
    void setCutoff(double hz);
    float process(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 1, y_ = 0;
};

// A small stereo room after Schroeder and Moorer: parallel damped combs, then
// allpasses, the right side slightly longer so the two sides differ.
class Reverb {
public:
    explicit Reverb(float room = 0.82f, float damp = 0.3f);
    void process(float in, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    float room_, damp_;
    Comb combs_[2][8];
    Allpass allpasses_[2][4];
};

// Echo that bounces between the sides.
class PingPong {
public:
    PingPong(double delaySeconds, float feedback);
    void process(float in, float& outLeft, float& outRight);

private:
    std::vector<float> left_, right_;
    std::size_t pos_ = 0;
    float feedback_;
};

// Adds src (scaled) into dst from sample `at`, growing dst when needed.
void mixInto(Mono& dst, const Mono& src, std::size_t at, float gain = 1.0f);

// Peak absolute value.
float peakOf(const Mono& buffer);

// Scales so the peak sits at `peak` (linear), drops the silent end, and fades
// the last few milliseconds so the sound stops without a click.
void finishEffect(Mono& buffer, float peak);

// A soft ceiling: leaves values below `knee` alone and bends the rest toward 1.
float softClip(float x, float knee);

inline float dbToGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

}  // namespace soundgen
