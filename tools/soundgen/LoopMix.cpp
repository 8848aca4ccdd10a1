#include "LoopMix.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// How long an effect runs over the end of the loop before the kept pass: long
// enough for the reverb and echo to reach their steady state.
constexpr double kWarmUpSeconds = 8.0;

void addWrapped(Mono& bus, const Mono& voice, std::size_t at, float gain) {
    // In straight runs up to the loop's end, so the compiler can vectorise them.
    std::size_t n = bus.size(), j = at % n, i = 0;
    while (i < voice.size()) {
        std::size_t run = std::min(voice.size() - i, n - j);
        float* dst = bus.data() + j;
        const float* src = voice.data() + i;
        for (std::size_t k = 0; k < run; ++k) dst[k] += src[k] * gain;
        i += run;
        j = 0;
    }
}

// Runs `step(in, outLeft, outRight)` over the send as a circle: a warm-up pass
// over the loop's end, then the kept pass from the start.
template <typename Step>
void runCircular(const Mono& send, Mono& left, Mono& right, Step step) {
    std::size_t n = send.size(), warm = std::min(n, samples(kWarmUpSeconds));
    float l = 0.0f, r = 0.0f;
    for (std::size_t i = n - warm; i < n; ++i) step(send[i], l, r);
    for (std::size_t i = 0; i < n; ++i) {
        step(send[i], l, r);
        left[i] += l;
        right[i] += r;
    }
}

// In place is safe: the warm-up reads the end before the kept pass reaches it,
// and the kept pass reads each sample before writing it.
void highPassCircular(Mono& x, double hz) {
    Biquad hp = Biquad::highPass(hz);
    std::size_t n = x.size(), warm = std::min(n, samples(kWarmUpSeconds));
    for (std::size_t i = n - warm; i < n; ++i) hp.process(x[i]);
    for (std::size_t i = 0; i < n; ++i) x[i] = hp.process(x[i]);
}

}  // namespace

LoopMix::LoopMix(std::size_t length)
    : length_(length), left_(length, 0.0f), right_(length, 0.0f), reverbSend_(length, 0.0f), echoSend_(length, 0.0f) {}

void LoopMix::add(const Mono& voice, std::size_t at, float gain, float pan, float reverb, float echo) {
    double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    addWrapped(left_, voice, at, gain * static_cast<float>(std::cos(angle)));
    addWrapped(right_, voice, at, gain * static_cast<float>(std::sin(angle)));
    if (reverb > 0.0f) addWrapped(reverbSend_, voice, at, gain * reverb);
    if (echo > 0.0f) addWrapped(echoSend_, voice, at, gain * echo);
}

Stereo LoopMix::master(double echoSeconds, double targetRmsDb, double ceilingDb, MixLevels* levels) const {
    Stereo out;
    out.left = left_;
    out.right = right_;
    Reverb reverb;
    runCircular(reverbSend_, out.left, out.right, [&](float in, float& l, float& r) { reverb.process(in, l, r); });
    PingPong echo(echoSeconds, 0.35f);
    runCircular(echoSend_, out.left, out.right, [&](float in, float& l, float& r) { echo.process(in, l, r); });

    // Rumble below the bass does nothing but eat headroom.
    highPassCircular(out.left, 30.0);
    highPassCircular(out.right, 30.0);

    double sum = 0.0;
    float peak = 0.0f;
    for (std::size_t i = 0; i < length_; ++i)
        sum += double(out.left[i]) * out.left[i] + double(out.right[i]) * out.right[i];
    double rms = std::sqrt(sum / (2.0 * static_cast<double>(length_)));
    float gain = rms > 0.0 ? static_cast<float>(std::pow(10.0, targetRmsDb / 20.0) / rms) : 1.0f;
    float ceiling = dbToGain(ceilingDb);
    for (Mono* side : {&out.left, &out.right}) {
        for (float& v : *side) {
            v *= gain;
            peak = std::max(peak, std::fabs(v));
            v = ceiling * softClip(v / ceiling, 0.85f);
        }
    }
    if (levels) {
        levels->rmsDb = static_cast<float>(targetRmsDb);
        levels->peakDb = static_cast<float>(20.0 * std::log10(std::max(peak, 1e-9f)));
    }
    return out;
}

}  // namespace soundgen
