/*
 * Builds short mono sounds and reshapes them, as raw material for the effect recipes. The
 * generators each return a fresh buffer, which recipes layer with put or run and then finish in
 * place with cut, room or echo. Noise comes from generators seeded by the caller, so nothing is
 * shared between calls. Order matters at the end: room and echo lengthen the buffer for their
 * tails, so a cut made after them trims the tail too.
 */
#include "SfxKit.h"

#include <algorithm>
#include <cmath>

namespace soundgen::sfx {

// The seed comes from the pitch alone, to a thousandth of a semitone, so repeating a note repeats
// its seed.
Mono note(Voice voice, double midi, double hold, float velocity) {
    return renderNote(voice, midi, hold, velocity, static_cast<std::uint64_t>(midi * 1000.0) ^ 0x5F0E55ull);
}

Mono glide(double fromHz, double toHz, double seconds, double tau, Wave wave) {
    Mono out(samples(seconds), 0.0f);
    double phase = 0.0, ratio = toHz / fromHz;
    std::size_t rise = samples(0.003);
    float level = 1.0f, fall = static_cast<float>(std::exp(-1.0 / (tau * kRate)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double x = static_cast<double>(i) / out.size();
        // Summing a step per sample keeps the wave unbroken while the pitch moves. Equal times
        // cover equal intervals: 300 to 900 Hz passes about 520 halfway, so both ends must be
        // above zero.
        phase += fromHz * std::pow(ratio, x) / kRate;
        double cycles = phase - std::floor(phase);
        float v = 0.0f;
        switch (wave) {
        case Wave::Sine:
            v = sine(phase);
            break;
        case Wave::Triangle:
            v = static_cast<float>(4.0 * std::fabs(cycles - 0.5) - 1.0);
            break;
        case Wave::Square:
            v = (cycles < 0.5 ? 0.6f : -0.6f);
            break;
        }
        // Triangle and square start at full swing; the 3 ms ramp keeps that from clicking.
        float ramp = i < rise ? static_cast<float>(i) / rise : 1.0f;
        out[i] = v * level * ramp;
        level *= fall;
    }
    if (wave == Wave::Square) Biquad::lowPass(2500.0).run(out);
    return out;
}

Mono noise(std::uint64_t seed, Biquad filter, double attack, double tau, double seconds) {
    Mono out(samples(seconds), 0.0f);
    Rng rng(seed);
    std::size_t rise = std::max<std::size_t>(1, samples(attack));
    float level = 1.0f, fall = static_cast<float>(std::exp(-1.0 / (tau * kRate)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float ramp = i < rise ? static_cast<float>(i) / rise : 1.0f;
        // Unlike in glide, the fall waits until the attack is over.
        if (i >= rise) level *= fall;
        out[i] = filter.process(rng.bipolar()) * level * ramp;
    }
    return out;
}

Mono whoosh(std::uint64_t seed, double fromHz, double toHz, double seconds) {
    Mono out(samples(seconds), 0.0f);
    Rng rng(seed);
    Biquad band = Biquad::bandPass(fromHz, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double x = static_cast<double>(i) / out.size();
        if (i % 64 == 0) {
            // Retuning resets nothing but the coefficients; keep the state.
            Biquad next = Biquad::bandPass(fromHz * std::pow(toHz / fromHz, x), 1.5);
            band.retune(next);
        }
        // Squared, the half sine swells from silence to full level midway and back.
        float shape = static_cast<float>(std::sin(kPi * x));
        out[i] = band.process(rng.bipolar()) * shape * shape;
    }
    return out;
}

void put(Mono& dst, const Mono& src, double when, float gain) { mixInto(dst, src, samples(when), gain); }

Mono layered(Mono base, const Mono& over, double when, float gain) {
    put(base, over, when, gain);
    return base;
}

void run(Mono& m, Voice voice, std::initializer_list<int> notes, double start, double spacing, double hold,
         float gain) {
    double t = start;
    for (int n : notes) {
        put(m, note(voice, n, hold), t, gain);
        t += spacing;
    }
}

void cut(Mono& m, double seconds, double fade) {
    m.resize(std::min(m.size(), samples(seconds)));
    std::size_t n = std::min(m.size(), samples(fade));
    // Counts back from the end, so the last sample becomes zero. A sound already shorter than the
    // fade is faded over its whole length.
    for (std::size_t i = 0; i < n; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void room(Mono& m, float wet, float size) {
    // The added silence is fed through the reverb too, which lets the tail ring out.
    m.resize(m.size() + samples(2.0), 0.0f);
    Reverb reverb(size, 0.35f);
    for (float& v : m) {
        float l = 0.0f, r = 0.0f;
        reverb.process(v, l, r);
        v += wet * 0.5f * (l + r);
    }
}

void echo(Mono& m, double delay, float feedback, float wet) {
    // Leaves eight delays for the bounces: 0.11 s adds 0.88 s.
    m.resize(m.size() + samples(delay * 8.0), 0.0f);
    PingPong bounce(delay, feedback);
    for (float& v : m) {
        float l = 0.0f, r = 0.0f;
        bounce.process(v, l, r);
        v += wet * (l + r);
    }
}

Mono cutInOpening(std::uint64_t seed) {
    Mono m = whoosh(seed, 300, 5000, 0.5);
    for (float& v : m) v *= 0.5f;
    put(m, noise(seed + 1, Biquad::highPass(6000), 0.002, 0.25, 0.8), 0.4, 0.2f);
    return m;
}

}  // namespace soundgen::sfx
