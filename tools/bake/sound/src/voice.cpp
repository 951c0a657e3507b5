/*
 * Turns a voice description and a note into a mono buffer of float samples, and maps wave names to
 * enum values and back. RenderNote sizes the buffer with NoteFrames, then for each sample takes
 * the loudness from EnvelopeLevel, works out the pitch, sums the oscillators and partials, and
 * applies gain and tremolo. Filtering comes last, over the whole buffer. Phases are counted in
 * cycles and carried from sample to sample, so pitch can move without clicks.
 */
#include "tools/bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/dsp.h"

namespace bake::sound {

namespace {

struct WaveEntry {
    std::string_view name;
    Wave wave;
};

// Both lookups read this one table, so a wave missing here can be neither parsed nor named.
constexpr std::array<WaveEntry, 6> kWaves = {{{"sine", Wave::Sine},
                                               {"triangle", Wave::Triangle},
                                               {"square", Wave::Square},
                                               {"saw", Wave::Saw},
                                               {"pulse", Wave::Pulse},
                                               {"noise", Wave::Noise}}};

// Sizes the per-oscillator arrays in RenderNote, which clamps the voice's unison to it before
// indexing them.
constexpr int kMaxUnison = 4;

double Squared(double x) { return x * x; }

}  // namespace

// Matches the exact, case-sensitive name. On failure *wave is left untouched, so callers must
// check the result.
bool ParseWave(std::string_view name, Wave* wave) {
    for (const WaveEntry& entry : kWaves) {
        if (entry.name == name) {
            *wave = entry.wave;
            return true;
        }
    }
    return false;
}

const char* WaveName(Wave wave) {
    for (const WaveEntry& entry : kWaves) {
        // Returning data() as a C string works because the table's names are string literals,
        // which end in a null.
        if (entry.wave == wave) return entry.name.data();
    }
    return "?";
}

size_t NoteFrames(const Voice& voice, const Note& note) {
    // 10 ms past the release lets the filters settle onto the silence.
    constexpr double kFilterTail = 0.01;
    return static_cast<size_t>(
        std::ceil((note.hold + voice.envelope.release + kFilterTail) * kSampleRate));
}

// Linear attack to 1, then squared curves down to sustain and, after hold, to zero. With no
// attack, decay 0.2 and sustain 0.5, the level at 0.1 is 0.5 + 0.5 * 0.25 = 0.625.
double EnvelopeLevel(const Envelope& e, double t, double hold) {
    auto before = [&e](double time) {
        // A zero attack or decay never reaches its division, since time is not below zero here.
        if (time < e.attack) return time / e.attack;
        const double intoDecay = time - e.attack;
        if (intoDecay < e.decay) {
            return e.sustain + (1.0 - e.sustain) * Squared(1.0 - intoDecay / e.decay);
        }
        return e.sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < hold) return before(t);
    if (e.release <= 0.0) return 0.0;
    const double intoRelease = t - hold;
    if (intoRelease >= e.release) return 0.0;
    // Release starts from the level reached at hold, so a note let go in mid-attack doesn't jump.
    return before(hold) * Squared(1.0 - intoRelease / e.release);
}

void RenderNote(const Voice& voice, const Note& note, std::vector<float>& out) {
    const size_t frames = NoteFrames(voice, note);
    out.assign(frames, 0.0f);
    const double dt = 1.0 / kSampleRate;
    const int unison = std::clamp(voice.unison, 1, kMaxUnison);

    Noise noise(note.seed);
    // Unison oscillators spread evenly over +-detune/2 cents, each with its own start phase
    // (all zero for a single oscillator, so plain tones start at a zero crossing).
    std::array<double, kMaxUnison> ratio{}, phase{}, fmPhase{};
    for (int u = 0; u < unison; ++u) {
        // Three oscillators with detune 20 sit at -10, 0 and +10 cents.
        const double spread = unison == 1 ? 0.0 : (double(u) / (unison - 1) - 0.5);
        ratio[u] = std::pow(2.0, spread * voice.detune / 1200.0);
        phase[u] = unison == 1 ? 0.0 : noise.Unit();
    }
    std::vector<double> partialPhase(voice.partials.size(), 0.0);

    // Both frequencies must be above zero for the logarithms to be finite.
    const double logFrom = std::log(note.freqFrom);
    const double logTo = std::log(note.freqTo);
    // Oscillators at unrelated phases add in power, not amplitude, so four are scaled by 0.5
    // rather than 0.25.
    const double unisonGain = 1.0 / std::sqrt(static_cast<double>(unison));
    const double twoPi = 2.0 * std::numbers::pi;
    // Most notes hold one pitch: then it is worked out once rather than every sample.
    const bool steady = (note.glide <= 0.0 || note.freqFrom == note.freqTo) &&
                        voice.sweep == 0.0 && voice.vibrato.depth == 0.0;
    // Without a glide the note sits at freqTo and freqFrom is ignored.
    const double steadyFreq = note.freqTo;

    for (size_t i = 0; i < frames; ++i) {
        const double t = i * dt;
        const double level = EnvelopeLevel(voice.envelope, t, note.hold);

        double freq = steadyFreq;
        if (!steady) {
            // Interpolating logarithms makes the glide even in musical pitch: halfway from 220 to
            // 880 is 440, not 550.
            const double logFreq = note.glide > 0.0 && t < note.glide
                                       ? logFrom + (logTo - logFrom) * (t / note.glide)
                                       : logTo;
            double semitones = 0.0;
            if (voice.sweep != 0.0) {
                // The sweep starts at its full offset and settles to none: 12 semitones are down
                // to 3 at half of sweepTime.
                semitones += voice.sweepTime > 0.0 && t < voice.sweepTime
                                 ? voice.sweep * Squared(1.0 - t / voice.sweepTime)
                                 : 0.0;
            }
            if (voice.vibrato.depth != 0.0) {
                semitones += voice.vibrato.depth * std::sin(twoPi * voice.vibrato.rate * t);
            }
            freq = std::exp(logFreq) * std::pow(2.0, semitones / 12.0);
        }

        double value = 0.0;
        if (voice.wave == Wave::Noise) {
            // Noise has no pitch, so unison, partials and the frequency above don't affect it.
            value = noise.Signed();
        } else {
            for (int u = 0; u < unison; ++u) {
                const double step = freq * ratio[u] * dt;
                double v = 0.0;
                switch (voice.wave) {
                    case Wave::Sine:
                        if (voice.fm.index > 0.0) {
                            const double index =
                                voice.fm.decay > 0.0
                                    ? voice.fm.index * std::exp(-t / voice.fm.decay)
                                    : voice.fm.index;
                            v = std::sin(twoPi * phase[u] + index * SineWave(fmPhase[u]));
                            // The modulator runs at a multiple of this oscillator's own detuned
                            // frequency, keeping their ratio fixed through glides and vibrato.
                            fmPhase[u] += step * voice.fm.ratio;
                            fmPhase[u] -= std::floor(fmPhase[u]);
                        } else {
                            v = SineWave(phase[u]);
                        }
                        break;
                    case Wave::Triangle: v = TriangleWave(phase[u]); break;
                    case Wave::Square: v = SquareWave(phase[u], step); break;
                    case Wave::Saw: v = SawWave(phase[u], step); break;
                    case Wave::Pulse: v = PulseWave(phase[u], step, voice.duty); break;
                    case Wave::Noise: break;
                }
                value += v;
                phase[u] += step;
                // Wrapping to one cycle keeps precision from fading over long notes.
                phase[u] -= std::floor(phase[u]);
            }
            value *= unisonGain;
            for (size_t p = 0; p < voice.partials.size(); ++p) {
                const double step = freq * voice.partials[p].ratio * dt;
                // Partials above the audible band would only alias.
                if (step < 0.45) value += voice.partials[p].amplitude * SineWave(partialPhase[p]);
                // Advances even while the partial is muted, so it comes back in step if the pitch
                // falls again.
                partialPhase[p] += step;
                partialPhase[p] -= std::floor(partialPhase[p]);
            }
        }

        double amplitude = level * note.gain * voice.gain;
        if (voice.tremolo.depth != 0.0) {
            // Tremolo only cuts, starting from full level: depth 0.4 swings the gain between 1 and
            // 0.6.
            amplitude *= 1.0 - voice.tremolo.depth *
                                   (0.5 - 0.5 * std::cos(twoPi * voice.tremolo.rate * t));
        }
        out[i] = static_cast<float>(value * amplitude);
    }
    FilterBuffer(out, voice.lowpass, voice.highpass);
}

}  // namespace bake::sound
