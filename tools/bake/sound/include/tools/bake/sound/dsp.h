#pragma once
// Signal building blocks of the sound baker: a seeded noise source, band-limited oscillator
// shapes, one-pole filters, an echo line and a small stereo reverb. Samples are floats at
// kSampleRate; everything is deterministic (no global state, no time, no threads).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 44100;

// splitmix64: tiny, fast and the same on every platform (std distributions are not).
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }

private:
    uint64_t state_;
};

// FNV-1a over the bytes, then mixed with `salt`: seeds derived from recipe names.
uint64_t HashSeed(const void* data, size_t size, uint64_t salt = 0);

// Oscillator shapes over a phase in cycles, [0, 1), with `step` the phase advance per sample
// (frequency / sample rate). Square, saw and pulse are band-limited with polyBLEP corrections
// so high notes do not alias into whistles; the triangle's harmonics fall fast enough as is.
double SineWave(double phase);
double TriangleWave(double phase);
double SquareWave(double phase, double step);
double SawWave(double phase, double step);
double PulseWave(double phase, double step, double duty);

// One-pole low pass, y += a (x - y); the high pass is the input minus the low pass.
class OnePole {
public:
    OnePole() = default;
    explicit OnePole(double cutoffHz);
    double LowPass(double x) {
        y_ += a_ * (x - y_);
        return y_;
    }
    double HighPass(double x) { return x - LowPass(x); }

private:
    double a_ = 1.0;
    double y_ = 0.0;
};

// Filters a buffer in place. Each cut is two cascaded one-pole sections (12 dB per octave),
// a cutoff of 0 leaves that side open.
void FilterBuffer(std::vector<float>& samples, double lowpassHz, double highpassHz);

// Feedback echo: out[n] = in[n - d] + feedback * out[n - d]. Only the delayed copies are
// returned (no dry signal), for one channel.
std::vector<float> Echo(const std::vector<float>& input, size_t delayFrames, double feedback);

// Freeverb-style reverb: four damped comb filters and two all-pass filters per channel, the
// right channel's delays slightly longer so the two sides decorrelate. Returns only the wet
// signal. `size` 0..1 sets the decay, `damp` 0..1 how fast the highs die.
std::vector<float> Reverb(const std::vector<float>& input, double size, double damp, bool right);

}  // namespace bake::sound
