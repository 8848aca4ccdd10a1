/*
 * Synthesises single notes and drum hits as mono buffers. renderNote turns the note number into
 * hertz and passes it to one function per voice, while renderDrum does the same for percussion
 * without a pitch. Struck sounds are mostly sums of decaying sines, sustained ones are oscillators
 * shaped by a Gate, and noise comes from a generator seeded by the caller, so equal arguments give
 * equal samples. Phases count cycles, not radians, so a step is hertz divided by the sample rate.
 * Tuned voices without a Gate are still ringing when their buffer ends and need fadeTail.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Multiplies down by a fixed factor each sample: exp(-t / tau) without exp.
struct Decay {
    // `tau` is in seconds: after that long the value is down to about 37% of `start`.
    Decay(float start, double tau) : value(start), factor(static_cast<float>(std::exp(-1.0 / (tau * kRate)))) {}
    // Returns the value from before the step, so the first call gives exactly `start`. Call it
    // once per sample, or the fall runs at the wrong speed.
    float next() {
        float v = value;
        value *= factor;
        return v;
    }
    float value, factor;
};

// 1 while held, then a quick quadratic fall to 0 over `release` samples.
struct Gate {
    // Times come in as seconds and are kept as samples. Attack and release are at least one sample
    // because both are used as divisors.
    Gate(double attack, double hold, double release)
        : attack(std::max<std::size_t>(1, samples(attack))), holdEnd(samples(hold)),
          release(std::max<std::size_t>(1, samples(release))) {}
    float at(std::size_t i) const {
        float a = i < attack ? static_cast<float>(i) / attack : 1.0f;
        if (i < holdEnd) return a;
        float x = std::min(1.0f, static_cast<float>(i - holdEnd) / release);
        // The attack factor stays in the product, so a note released during its attack falls from
        // the level it had reached instead of jumping to 1. Halfway through the release the fall
        // is at 0.5 * 0.5 = 0.25.
        return a * (1.0f - x) * (1.0f - x);
    }
    std::size_t attack, holdEnd, release;
};

// One sine of a struck sound. The ratio multiplies the pitch given to struckPartials; triangle and
// cymbal pass a pitch of 1.0, so their ratios are plain hertz. `tau` is the decay time in seconds.
struct Partial {
    double ratio;
    float amplitude;
    double tau;
};

// A struck bar or tine: independent decaying sines, a short attack ramp.
Mono struckPartials(double hz, const Partial* partials, int count, double attack, double length, float velocity) {
    Mono out(samples(length), 0.0f);
    std::size_t rise = std::max<std::size_t>(1, samples(attack));
    for (int p = 0; p < count; ++p) {
        double f = hz * partials[p].ratio;
        // Partials near or above half the sample rate would fold back as wrong, lower pitches, so
        // high notes simply lose their top partials.
        if (f > kRate * 0.42) continue;
        double step = f / kRate, phase = 0.0;
        Decay decay(partials[p].amplitude * velocity, partials[p].tau);
        for (std::size_t i = 0; i < out.size(); ++i) {
            float ramp = i < rise ? static_cast<float>(i) / rise : 1.0f;
            out[i] += sine(phase) * decay.next() * ramp;
            phase += step;
        }
    }
    return out;
}

// Band-limited saw (polyBLEP), phase in [0, 1).
float polySaw(double phase, double step) {
    // A plain ramp jumps from 1 to -1 at the wrap, which aliases. Within one step on either side
    // of the jump a curve is subtracted that bends both ends to meet at 0: at t = 0 the ramp gives
    // -1 and the correction is -1, leaving 0. Callers must wrap their phase, since a value outside
    // [0, 1) breaks both tests.
    double t = phase;
    float v = static_cast<float>(2.0 * t - 1.0);
    if (t < step) {
        t /= step;
        v -= static_cast<float>(t + t - t * t - 1.0);
    } else if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        v -= static_cast<float>(t * t + t + t + 1.0);
    }
    return v;
}

// Exponential decays never reach zero, so a buffer that just stopped would click. Counting back
// from the end, the last sample is multiplied by 0 and earlier ones by steadily more. An empty
// buffer is left alone.
void fadeTail(Mono& out, double seconds) {
    std::size_t n = std::min(out.size(), samples(seconds));
    for (std::size_t i = 0; i < n; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / n;
}

Mono musicBox(double hz, double hold, float velocity) {
    static constexpr Partial kTine[] = {{1.0, 1.0f, 1.1}, {2.0, 0.28f, 0.45}, {3.0, 0.09f, 0.22}, {5.93, 0.12f, 0.035}};
    // Nothing damps the tine when the note is released; `hold` only makes room for longer notes.
    // Up to 1.6 s the length stays 2.2 s, and a hold of 2 s gives 2.6 s.
    Mono out = struckPartials(hz, kTine, 4, 0.0015, std::max(2.2, hold + 0.6), velocity);
    fadeTail(out, 0.3);
    return out;
}

Mono bell(double hz, double hold, float velocity) {
    // Chowning's bell ratio: the modulator 1.4 times the carrier gives the
    // inharmonic shimmer; the index falls off for high notes so the side bands
    // stay well under the Nyquist frequency.
    Mono out(samples(std::max(2.8, hold + 1.0)), 0.0f);
    double carrier = 0.0, modulator = 0.0, body = 0.0;
    double cStep = hz / kRate, mStep = hz * 1.4 / kRate, bStep = hz * 2.0 / kRate;
    // Full brightness up to 2500 Hz, then falling in proportion: a 5000 Hz note gets half the
    // modulation.
    float brightness = static_cast<float>(std::min(1.0, 2500.0 / hz));
    Decay amp(velocity, 1.15), index(1.8f * brightness, 0.3), bodyAmp(0.15f * velocity, 0.6);
    std::size_t rise = samples(0.002);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float ramp = i < rise ? static_cast<float>(i) / rise : 1.0f;
        // The index is in radians but sine takes cycles, hence the division by 2 pi. It starts at
        // 1.8 + 0.3 = 2.1, about a third of a cycle, and settles at 0.3, so the strike is bright
        // and the ring keeps a little shimmer.
        float mod = (index.next() + 0.3f * brightness) * sine(modulator) * static_cast<float>(1.0 / (2.0 * kPi));
        out[i] = (sine(carrier + mod) * amp.next() + sine(body) * bodyAmp.next()) * ramp;
        carrier += cStep;
        modulator += mStep;
        body += bStep;
    }
    fadeTail(out, 0.3);
    return out;
}

Mono glock(double hz, double hold, float velocity, std::uint64_t seed) {
    static constexpr Partial kBar[] = {{1.0, 1.0f, 0.9}, {2.76, 0.35f, 0.25}, {5.40, 0.18f, 0.09}, {8.93, 0.08f, 0.04}};
    Mono out = struckPartials(hz, kBar, 4, 0.0005, std::max(1.8, hold + 0.4), velocity);
    // The mallet's tick.
    Rng rng(seed);
    Biquad hp = Biquad::highPass(3000);
    std::size_t tick = samples(0.003);
    for (std::size_t i = 0; i < tick && i < out.size(); ++i)
        out[i] += hp.process(rng.bipolar()) * 0.15f * velocity * (1.0f - float(i) / tick);
    fadeTail(out, 0.25);
    return out;
}

Mono marimba(double hz, double hold, float velocity) {
    static constexpr Partial kWood[] = {{1.0, 1.0f, 0.42}, {3.99, 0.25f, 0.08}, {9.9, 0.06f, 0.025}};
    Mono out = struckPartials(hz, kWood, 3, 0.002, std::max(1.2, hold + 0.3), velocity);
    fadeTail(out, 0.2);
    return out;
}

Mono pluck(double hz, double hold, float velocity, std::uint64_t seed) {
    // A hold beyond 1.3 s no longer lengthens the string's buffer, which stops at 2.2 s.
    std::size_t length = samples(std::min(2.2, std::max(0.6, hold + 0.9)));
    Mono out(length, 0.0f);
    // The loop delay plus the half sample of the averaging filter gives the period.
    double delay = kRate / hz - 0.5;
    // The delay is split into whole samples and a fraction for the reads below. For a period of
    // 100.3 samples the delay is 99.8, so taps 99 and 100 are weighted 0.2 and 0.8. The whole part
    // must be at least 1, or the loop would read the sample it is about to write.
    std::size_t whole = static_cast<std::size_t>(delay);
    float frac = static_cast<float>(delay - whole);
    // The loop goes round `hz` times a second, so after 1.6 s the losses multiply up to 0.001, or
    // -60 dB, whatever the pitch. The averaging filter makes high overtones die sooner than that.
    float loss = static_cast<float>(std::pow(0.001, 1.0 / (1.6 * hz)));
    Rng rng(seed);
    OnePole soft;
    // The burst's cutoff follows the pitch, so low strings are not struck with too much hiss.
    soft.setCutoff(std::min(9000.0, hz * 7.0));
    std::size_t burst = whole + 1;
    Mono excite(burst);
    float mean = 0.0f;
    for (float& v : excite) mean += (v = soft.process(rng.bipolar()));
    // The averaging filter passes a constant offset untouched, so any mean left in the burst would
    // circulate in the loop and fade only through `loss`.
    mean /= static_cast<float>(burst);
    // Reads from before the start of the note count as silence.
    auto at = [&](std::ptrdiff_t i) { return i >= 0 ? out[static_cast<std::size_t>(i)] : 0.0f; };
    for (std::size_t i = 0; i < length; ++i) {
        std::ptrdiff_t n = static_cast<std::ptrdiff_t>(i);
        float input = i < burst ? (excite[i] - mean) * velocity : 0.0f;
        // Fractional read at n - delay, then the two-point average.
        float d0 = at(n - static_cast<std::ptrdiff_t>(whole)) * (1.0f - frac) +
                   at(n - static_cast<std::ptrdiff_t>(whole) - 1) * frac;
        float d1 = at(n - static_cast<std::ptrdiff_t>(whole) - 1) * (1.0f - frac) +
                   at(n - static_cast<std::ptrdiff_t>(whole) - 2) * frac;
        out[i] = input + loss * 0.5f * (d0 + d1);
    }
    // Released strings are damped by the hand.
    std::size_t holdEnd = samples(hold + 0.05);
    // Damping is applied to the finished string, outside its feedback loop. It starts at 1, so
    // there is no jump at the release; a note held past the end of the buffer is not damped at
    // all.
    Decay damp(1.0f, 0.08);
    for (std::size_t i = holdEnd; i < length; ++i) out[i] *= damp.next();
    fadeTail(out, 0.05);
    return out;
}

Mono pad(double hz, double hold, float velocity) {
    Gate gate(0.35, hold, 0.7);
    Mono out(samples(hold + 0.7), 0.0f);
    // Eight cents up and eight down. At 440 Hz the two saws lie about 4 Hz apart, and that slow
    // beating gives the pad its movement. The third oscillator is a sine an octave below.
    double detune = std::pow(2.0, 0.08 / 12.0);
    double steps[3] = {hz * detune / kRate, hz / detune / kRate, hz * 0.5 / kRate};
    double phases[3] = {0.0, 0.37, 0.0};
    Biquad lp = Biquad::lowPass(1600.0, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float v = polySaw(phases[0], steps[0]) + polySaw(phases[1], steps[1]) + 0.6f * sine(phases[2]);
        for (int k = 0; k < 3; ++k) {
            phases[k] += steps[k];
            // polySaw needs its phase below 1, so the wrap cannot be left out here as it is for
            // voices built only on sine.
            if (phases[k] >= 1.0) phases[k] -= 1.0;
        }
        out[i] = lp.process(v) * 0.35f * velocity * gate.at(i);
    }
    return out;
}

Mono bass(double hz, double hold, float velocity) {
    Gate gate(0.004, hold, 0.07);
    Mono out(samples(hold + 0.07), 0.0f);
    double phase = 0.0, step = hz / kRate;
    Decay body(0.45f, 0.3);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float v = sine(phase) + 0.25f * sine(phase * 2.0) + 0.08f * sine(phase * 3.0);
        // The level starts at 0.55 + 0.45 = 1 and sinks to 0.55, giving each note a firm front
        // while held notes stay present.
        out[i] = v * velocity * (0.55f + body.next()) * gate.at(i);
        phase += step;
    }
    return out;
}

Mono flute(double hz, double hold, float velocity, std::uint64_t seed) {
    Gate gate(0.035, hold, 0.1);
    Mono out(samples(hold + 0.1), 0.0f);
    Rng rng(seed);
    // The breath noise is centred an octave above the note, but never higher than 12 kHz.
    Biquad breath = Biquad::bandPass(std::min(hz * 2.0, 12000.0), 2.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Vibrato is absent for the first 0.15 s and reaches full depth at 0.45 s, so short notes
        // stay straight. Full depth is 0.35% of the pitch, about 6 cents either way, at 5.2 Hz.
        double depth = 0.0035 * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
        phase += hz * (1.0 + depth * sine(t * 5.2)) / kRate;
        float tone = sine(phase) + 0.12f * sine(phase * 2.0) + 0.04f * sine(phase * 3.0);
        out[i] = (tone + breath.process(rng.bipolar()) * 0.25f) * velocity * gate.at(i) * 0.8f;
    }
    return out;
}

Mono chip(double hz, double hold, float velocity) {
    Gate gate(0.003, hold, 0.05);
    Mono out(samples(hold + 0.05), 0.0f);
    double phase = 0.0, step = hz / kRate;
    Decay level(0.3f, 0.15);
    Biquad lp = Biquad::lowPass(3500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double shifted = phase + 0.25;
        if (shifted >= 1.0) shifted -= 1.0;
        // Subtracting a saw shifted by a quarter cycle leaves a pulse: -0.5 for three quarters of
        // the cycle and 1.5 for the last quarter. The two areas cancel, so there is no constant
        // offset.
        float pulse = polySaw(phase, step) - polySaw(shifted, step);
        out[i] = lp.process(pulse) * 0.45f * velocity * (0.7f + level.next()) * gate.at(i);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
    return out;
}

Mono brass(double hz, double hold, float velocity) {
    Gate gate(0.025, hold, 0.12);
    Mono out(samples(hold + 0.12), 0.0f);
    double detune = std::pow(2.0, 0.06 / 12.0);
    double steps[3] = {hz / kRate, hz * detune / kRate, hz / detune / kRate};
    double phases[3] = {0.0, 0.31, 0.67};
    float low = 0.0f, band = 0.0f, f = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 16 == 0) {
            double t = static_cast<double>(i) / kRate;
            // The cutoff opens from 400 to 2800 Hz in the first 50 ms, then settles back towards
            // 1600. Both formulas give 2800 at 0.05 s, so the sweep has no step where they meet.
            // It is updated every 16 samples to save the exp and sin.
            double cutoff = t < 0.05 ? 400.0 + 2400.0 * t / 0.05 : 1600.0 + 1200.0 * std::exp(-(t - 0.05) / 0.2);
            f = static_cast<float>(2.0 * std::sin(kPi * cutoff / kRate));
        }
        float v = 0.0f;
        for (int k = 0; k < 3; ++k) {
            v += polySaw(phases[k], steps[k]);
            phases[k] += steps[k];
            if (phases[k] >= 1.0) phases[k] -= 1.0;
        }
        // Chamberlin state-variable filter, low-pass output.
        low += f * band;
        // The update order matters: `low` moves using the previous `band`, `high` uses the new
        // `low`, and `band` comes last. The factor 1.2 is the damping, and a smaller one would
        // make the filter ring more.
        float high = v - low - 1.2f * band;
        band += f * high;
        out[i] = low * 0.3f * velocity * gate.at(i);
    }
    return out;
}

// Noise shaped by a filter and an exponential fall.
Mono noiseHit(std::uint64_t seed, Biquad filter, double attack, double tau, double length, float level) {
    Mono out(samples(length), 0.0f);
    Rng rng(seed);
    Decay decay(level, tau);
    std::size_t rise = std::max<std::size_t>(1, samples(attack));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float ramp = i < rise ? static_cast<float>(i) / rise : 1.0f;
        // Unlike the noise helper in the effects kit, the fall runs during the attack too, so slow
        // attacks peak below `level`. The shaker, with 0.015 s of attack and a tau of 0.05, is at
        // about 74% when its ramp completes.
        out[i] = filter.process(rng.bipolar()) * decay.next() * ramp;
    }
    return out;
}

// A skin drum: a sine whose pitch drops fast onto its resting note, with a
// short muffled click where the stick lands.
struct SkinDrum {
    // The drums fill this struct by position, so reordering the fields would silently change their
    // sound. Times are in seconds, and `clickLevel` is scaled by the velocity.
    double length;
    double ampTau;
    float drop;  // Hz above the resting pitch at the strike
    double dropTau;
    double restHz;
    double clickHz, clickTau, clickLength;
    float clickLevel;
};

Mono skinDrum(const SkinDrum& d, float velocity, std::uint64_t seed) {
    Mono out(samples(d.length), 0.0f);
    double phase = 0.0;
    Decay amp(velocity, d.ampTau), sweep(d.drop, d.dropTau);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = sine(phase) * amp.next();
        // The pitch slides while the phase stays continuous. The kick starts at 50 + 110 = 160 Hz
        // and after 35 ms is down to about 90.
        phase += (d.restHz + sweep.next()) / kRate;
    }
    mixInto(out, noiseHit(seed, Biquad::lowPass(d.clickHz), 0.0005, d.clickTau, d.clickLength, d.clickLevel * velocity),
            0);
    fadeTail(out, 0.05);
    return out;
}

Mono kick(float velocity, std::uint64_t seed) {
    return skinDrum({0.45, 0.13, 110.0f, 0.035, 50.0, 2500, 0.003, 0.02, 0.25f}, velocity, seed);
}

Mono clap(float velocity, std::uint64_t seed) {
    Mono out(samples(0.3), 0.0f);
    for (int burst = 0; burst < 3; ++burst) {
        // Three short bursts land at 0, 11 and 22 ms, and a longer, softer tail follows at 33 ms.
        // Each has its own seed, so they don't sound like copies of one noise.
        mixInto(out, noiseHit(seed + burst, Biquad::bandPass(1300, 1.2), 0.0005, 0.006, 0.03, velocity),
                samples(0.011 * burst));
    }
    mixInto(out, noiseHit(seed + 7, Biquad::bandPass(1500, 0.9), 0.001, 0.06, 0.25, 0.6f * velocity), samples(0.033));
    fadeTail(out, 0.04);
    return out;
}

Mono sleighBells(float velocity, std::uint64_t seed) {
    static constexpr double kBells[] = {4200, 5350, 6680, 7790, 9010, 10600};
    Mono out(samples(0.4), 0.0f);
    Rng rng(seed);
    // A shake is a handful of little bells striking at slightly different times.
    std::size_t hits[7];
    float hitLevels[7];
    for (int h = 0; h < 7; ++h) {
        // Hit h falls between 14h and 14h + 6 ms, so the times always rise. The loop below depends
        // on that, because it checks only the next hit in line.
        hits[h] = samples(0.014 * h + 0.006 * rng.uniform());
        hitLevels[h] = (0.5f + 0.5f * rng.uniform()) * (h < 3 ? 1.0f : 0.6f);
    }
    for (double f : kBells) {
        double phase = rng.uniform(), step = f / kRate;
        float amp = 0.0f, gain = 0.5f + 0.5f * rng.uniform();
        // Every bell gets its own decay time, between 50 and 90 ms. The random draws happen in a
        // fixed order, so adding or moving one changes the sound for every seed.
        float factor = static_cast<float>(std::exp(-1.0 / ((0.05 + 0.04 * rng.uniform()) * kRate)));
        int next = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            while (next < 7 && hits[next] == i) amp += hitLevels[next++] * gain;
            out[i] += sine(phase) * amp * 0.2f * velocity;
            amp *= factor;
            phase += step;
        }
    }
    mixInto(out, noiseHit(seed + 1, Biquad::highPass(7000), 0.001, 0.04, 0.2, 0.25f * velocity), 0);
    fadeTail(out, 0.05);
    return out;
}

Mono triangle(float velocity, std::uint64_t seed) {
    static constexpr Partial kRing[] = {
        {1250, 1.0f, 1.0}, {3380, 0.5f, 0.8}, {4990, 0.35f, 0.6}, {7010, 0.25f, 0.5}, {9400, 0.15f, 0.3}};
    Mono out = struckPartials(1.0, kRing, 5, 0.0005, 1.6, velocity * 0.4f);
    mixInto(out, noiseHit(seed, Biquad::highPass(6000), 0.0002, 0.004, 0.02, 0.2f * velocity), 0);
    fadeTail(out, 0.2);
    return out;
}

Mono tom(float velocity, std::uint64_t seed) {
    return skinDrum({0.5, 0.18, 80.0f, 0.06, 120.0, 3000, 0.005, 0.03, 0.2f}, velocity, seed);
}

Mono timpani(float velocity, std::uint64_t seed) {
    static constexpr Partial kModes[] = {{1.0, 1.0f, 0.9}, {1.50, 0.5f, 0.6}, {1.99, 0.35f, 0.5}, {2.44, 0.2f, 0.4}};
    Mono out = struckPartials(73.4, kModes, 4, 0.003, 1.6, velocity);
    mixInto(out, noiseHit(seed, Biquad::lowPass(800), 0.001, 0.015, 0.08, 0.5f * velocity), 0);
    fadeTail(out, 0.2);
    return out;
}

Mono cymbal(float velocity, std::uint64_t seed) {
    static constexpr Partial kMetal[] = {{3150, 0.3f, 0.5}, {4290, 0.25f, 0.45}, {6710, 0.2f, 0.4}};
    Mono out = noiseHit(seed, Biquad::highPass(5000, 0.6), 0.001, 0.7, 2.0, velocity);
    // The metallic partials end after 1.5 s, while the noise carries on to 2 s.
    mixInto(out, struckPartials(1.0, kMetal, 3, 0.001, 1.5, velocity), 0);
    fadeTail(out, 0.3);
    return out;
}

}  // namespace

// Only the glockenspiel, pluck and flute use the seed; the other voices sound the same whatever it
// is. A value outside the enum gives an empty buffer.
Mono renderNote(Voice voice, double midi, double hold, float velocity, std::uint64_t seed) {
    double hz = noteHz(midi);
    switch (voice) {
    case Voice::MusicBox:
        return musicBox(hz, hold, velocity);
    case Voice::Bell:
        return bell(hz, hold, velocity);
    case Voice::Glock:
        return glock(hz, hold, velocity, seed);
    case Voice::Marimba:
        return marimba(hz, hold, velocity);
    case Voice::Pluck:
        return pluck(hz, hold, velocity, seed);
    case Voice::Pad:
        return pad(hz, hold, velocity);
    case Voice::Bass:
        return bass(hz, hold, velocity);
    case Voice::Flute:
        return flute(hz, hold, velocity, seed);
    case Voice::Chip:
        return chip(hz, hold, velocity);
    case Voice::Brass:
        return brass(hz, hold, velocity);
    }
    return {};
}

Mono renderDrum(Drum drum, float velocity, std::uint64_t seed) {
    switch (drum) {
    case Drum::Kick:
        return kick(velocity, seed);
    case Drum::Clap:
        return clap(velocity, seed);
    case Drum::Hat:
        // The two hats and the shaker are bare filtered noise, told apart by filter, attack,
        // decay, length and level.
        return noiseHit(seed, Biquad::highPass(7500), 0.0005, 0.022, 0.12, 0.5f * velocity);
    case Drum::OpenHat:
        return noiseHit(seed, Biquad::highPass(7000), 0.0005, 0.12, 0.45, 0.4f * velocity);
    case Drum::Shaker:
        return noiseHit(seed, Biquad::bandPass(6000, 0.8), 0.015, 0.05, 0.15, 0.6f * velocity);
    case Drum::SleighBells:
        return sleighBells(velocity, seed);
    case Drum::Triangle:
        return triangle(velocity, seed);
    case Drum::Tom:
        return tom(velocity, seed);
    case Drum::Timpani:
        return timpani(velocity, seed);
    case Drum::Cymbal:
        return cymbal(velocity, seed);
    }
    return {};
}

}  // namespace soundgen
