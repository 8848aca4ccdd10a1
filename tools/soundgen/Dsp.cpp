/*
 * Designs filters, runs the reverb and echo, and mixes, levels and trims sample buffers. Filter
 * coefficients are worked out here in double precision and stored as floats for the per-sample
 * code in the header. The reverb and echo carry their delay lines from call to call, so samples
 * have to be fed in playing order, one call per sample.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Freeverb's tunings at 44.1 kHz; the right side adds a spread.
constexpr int kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[4] = {556, 441, 341, 225};
constexpr int kSpread = 23;

}  // namespace

// The extra entry lets sine() read index + 1 without wrapping: phase 0.9999 lands at about 4095.6,
// between entries 4095 and 4096.
float kSineTable[kSineSize + 1];

namespace {
const bool kSineFilled = [] {
    for (int i = 0; i <= kSineSize; ++i) kSineTable[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSineSize));
    return true;
}();
}  // namespace

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The three shapes share their poles; only the numerator differs. The
// numerator comes before normalising by a0.
Biquad Biquad::cookbook(double hz, double q, Numerator numerator) {
    // hz has to stay between 0 and kRate / 2, and q above 0; outside that alpha goes negative and
    // the filter becomes unstable.
    double w = 2.0 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
    auto [b0, b1, b2] = numerator(c, alpha);
    Biquad f;
    f.b0_ = static_cast<float>(b0 / a0);
    f.b1_ = static_cast<float>(b1 / a0);
    f.b2_ = static_cast<float>(b2 / a0);
    f.a1_ = static_cast<float>(-2.0 * c / a0);
    f.a2_ = static_cast<float>((1.0 - alpha) / a0);
    return f;
}

Biquad Biquad::lowPass(double hz, double q) {
    return cookbook(hz, q, [](double c, double) { return Taps{(1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0}; });
}

Biquad Biquad::highPass(double hz, double q) {
    return cookbook(hz, q, [](double c, double) { return Taps{(1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0}; });
}

Biquad Biquad::bandPass(double hz, double q) {
    return cookbook(hz, q, [](double, double alpha) { return Taps{alpha, 0.0, -alpha}; });
}

void OnePole::setCutoff(double hz) {
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * std::min(hz, kRate * 0.45) / kRate));
}

Reverb::Reverb(float room, float damp) : room_(room), damp_(damp) {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 8; ++i) combs_[side][i].line.assign(kCombLengths[i] + side * kSpread, 0.0f);
        for (int i = 0; i < 4; ++i) allpasses_[side][i].line.assign(kAllpassLengths[i] + side * kSpread, 0.0f);
    }
}

void Reverb::process(float in, float& outLeft, float& outRight) {
    // Eight combs add up and each feeds back room_, so at 0.82 a steady input gains 8 / (1 -
    // 0.82), about 44; the 0.015 brings that to about 0.67.
    float input = in * 0.015f;
    float out[2];
    for (int side = 0; side < 2; ++side) {
        float sum = 0.0f;
        for (Comb& comb : combs_[side]) {
            float y = comb.line[comb.pos];
            comb.store = y * (1.0f - damp_) + comb.store * damp_;
            comb.line[comb.pos] = input + comb.store * room_;
            if (++comb.pos == comb.line.size()) comb.pos = 0;
            sum += y;
        }
        for (Allpass& ap : allpasses_[side]) {
            float buffered = ap.line[ap.pos];
            ap.line[ap.pos] = sum + buffered * 0.5f;
            sum = buffered - sum;
            if (++ap.pos == ap.line.size()) ap.pos = 0;
        }
        out[side] = sum;
    }
    outLeft = out[0];
    outRight = out[1];
}

PingPong::PingPong(double delaySeconds, float feedback)
    : left_(samples(delaySeconds), 0.0f), right_(samples(delaySeconds), 0.0f), feedback_(feedback) {}

void PingPong::process(float in, float& outLeft, float& outRight) {
    // Both sides are read before either is overwritten, which makes the delay exactly one line
    // long. Input enters on the left only: at feedback 0.35 an impulse returns as 1 on the left,
    // then 0.35 on the right, then 0.1225 on the left.
    outLeft = left_[pos_];
    outRight = right_[pos_];
    left_[pos_] = in + outRight * feedback_;
    right_[pos_] = outLeft * feedback_;
    if (++pos_ == left_.size()) pos_ = 0;
}

void mixInto(Mono& dst, const Mono& src, std::size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

float peakOf(const Mono& buffer) {
    float peak = 0.0f;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    return peak;
}

void finishEffect(Mono& buffer, float peak) {
    float current = peakOf(buffer);
    // A silent buffer keeps its full length, as there is no peak to divide by.
    if (current <= 0.0f) return;
    float gain = peak / current;
    for (float& v : buffer) v *= gain;
    // Below -60 dB of the peak nobody hears the tail over a game.
    float floor = peak * 0.001f;
    std::size_t end = buffer.size();
    while (end > 0 && std::fabs(buffer[end - 1]) < floor) --end;
    // Keeps up to 221 samples past the last audible one, so that much of the 353-sample fade below
    // falls on the quiet tail.
    end = std::min(buffer.size(), end + samples(0.005));
    buffer.resize(end);
    std::size_t fade = std::min<std::size_t>(samples(0.008), buffer.size());
    for (std::size_t i = 0; i < fade; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / fade;
}

float softClip(float x, float knee) {
    float a = std::fabs(x);
    // With knee 0.85, 1.0 becomes 0.85 + 0.15 * tanh(1), about 0.964. The slope is 1 at the knee,
    // so the curve has no corner there.
    if (a <= knee) return x;
    float room = 1.0f - knee;
    float bent = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -bent : bent;
}

}  // namespace soundgen
