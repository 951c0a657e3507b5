/*
 * Synthesises sound offline from seeded noise, oscillators, filters, an echo and a reverb. The
 * oscillators keep no state: they take a phase from 0 to 1, and those with jumps also take the
 * phase step per sample to smooth them. The effects run over one channel at a time, because filter
 * states and delay lines carry over from sample to sample. Echo and Reverb return only the wet
 * signal, cut to the input's length.
 */
#include "tools/bake/sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake::sound {

// The increment is odd, so the state passes through all 2^64 values before it repeats, and the
// mixing below scatters neighbouring states.
uint64_t Noise::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t HashSeed(const void* data, size_t size, uint64_t salt) {
    uint64_t h = 0xCBF29CE484222325ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 0x100000001B3ull;
    }
    // Different salts turn the same data into different seeds; the pass through Noise spreads
    // small differences over all 64 bits.
    Noise mix(h ^ (salt * 0x9E3779B97F4A7C15ull));
    return mix.Next();
}

namespace {

// The polyBLEP residual: smooths the jump of a naive wave within one sample of a step.
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    // Just after the step the residual climbs from -1 to 0: with dt 0.1, t 0.05 becomes 0.5 and
    // gives -0.25. The branch below rises from 0 to 1 just before the step.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double SineWave(double phase) { return std::sin(2.0 * std::numbers::pi * phase); }

double TriangleWave(double phase) { return 4.0 * std::abs(phase - 0.5) - 1.0; }

double SawWave(double phase, double step) {
    return 2.0 * phase - 1.0 - PolyBlep(phase, step);
}

double SquareWave(double phase, double step) { return PulseWave(phase, step, 0.5); }

// The wave rises at phase 0 and falls at duty, so one residual is added and the other subtracted.
// A duty of 0.25 averages -0.5; removing that gives levels of 1.5 and -0.5.
double PulseWave(double phase, double step, double duty) {
    double value = phase < duty ? 1.0 : -1.0;
    value += PolyBlep(phase, step);
    value -= PolyBlep(Wrap(phase - duty + 1.0), step);
    // Centre the wave so narrow pulses carry no offset.
    return value - (2.0 * duty - 1.0);
}

OnePole::OnePole(double cutoffHz) {
    const double nyquistSafe = std::min(cutoffHz, 0.45 * kSampleRate);
    a_ = 1.0 - std::exp(-2.0 * std::numbers::pi * nyquistSafe / kSampleRate);
}

void FilterBuffer(std::vector<float>& samples, double lowpassHz, double highpassHz) {
    if (lowpassHz > 0.0) {
        OnePole first(lowpassHz), second(lowpassHz);
        for (float& s : samples) s = static_cast<float>(second.LowPass(first.LowPass(s)));
    }
    if (highpassHz > 0.0) {
        OnePole first(highpassHz), second(highpassHz);
        for (float& s : samples) s = static_cast<float>(second.HighPass(first.HighPass(s)));
    }
}

std::vector<float> Echo(const std::vector<float>& input, size_t delayFrames, double feedback) {
    std::vector<float> out(input.size(), 0.0f);
    // A delay of 0 would make each output sample feed on itself, so it yields silence. With delay
    // 3 and feedback 0.5, a single 1 at frame 0 comes back as 1 at frame 3, 0.5 at 6 and 0.25 at
    // 9.
    if (delayFrames == 0) return out;
    for (size_t n = delayFrames; n < input.size(); ++n) {
        out[n] = static_cast<float>(input[n - delayFrames] + feedback * out[n - delayFrames]);
    }
    return out;
}

namespace {

// Delay lengths in samples at 44.1 kHz (the classic Freeverb tunings, mutually prime-ish so
// the echoes do not line up into a pitch).
constexpr std::array<int, 4> kCombFrames = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPassFrames = {556, 341};
constexpr int kStereoSpread = 23;

class Comb {
public:
    Comb(int frames, double feedback, double damp)
        : buffer_(frames, 0.0f), feedback_(feedback), damp_(damp) {}
    double Process(double x) {
        const double out = buffer_[index_];
        // A low-pass inside the feedback loop: a higher damp makes high frequencies die away
        // faster on each round trip.
        store_ = out * (1.0 - damp_) + store_ * damp_;
        buffer_[index_] = static_cast<float>(x + store_ * feedback_);
        if (++index_ == buffer_.size()) index_ = 0;
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
    double feedback_;
    double damp_;
    double store_ = 0.0;
};

class AllPass {
public:
    explicit AllPass(int frames) : buffer_(frames, 0.0f) {}
    double Process(double x) {
        const double delayed = buffer_[index_];
        const double out = delayed - x;
        buffer_[index_] = static_cast<float>(x + delayed * 0.5);
        if (++index_ == buffer_.size()) index_ = 0;
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

}  // namespace

std::vector<float> Reverb(const std::vector<float>& input, double size, double damp, bool right) {
    // Feedback ends up between 0.7 and 0.98. It must stay below 1, or the combs would never decay.
    const double feedback = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0);
    const double damping = 0.05 + 0.5 * std::clamp(damp, 0.0, 1.0);
    // The right channel's delays are 23 samples longer, so the two sides differ and the reverb
    // sounds wide.
    const int spread = right ? kStereoSpread : 0;
    std::vector<Comb> combs;
    for (int frames : kCombFrames) combs.emplace_back(frames + spread, feedback, damping);
    std::vector<AllPass> passes;
    for (int frames : kAllPassFrames) passes.emplace_back(frames + spread);

    std::vector<float> out(input.size());
    // The combs add up; this keeps the wet level near the dry level for a typical send.
    constexpr double kInputGain = 0.12;
    for (size_t n = 0; n < input.size(); ++n) {
        const double x = input[n] * kInputGain;
        double sum = 0.0;
        for (Comb& comb : combs) sum += comb.Process(x);
        for (AllPass& pass : passes) sum = pass.Process(sum);
        out[n] = static_cast<float>(sum);
    }
    return out;
}

}  // namespace bake::sound
