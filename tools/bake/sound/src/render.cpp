/*
 * Turns a Recipe into interleaved PCM samples. Render first gets the speech of a voice, since that
 * may decide the clip's length, then has EffectEvents or MusicEvents turn layers or tracks into a
 * flat list of notes with start, pan and send. Each note is synthesised once and mixed into a dry
 * and a send buffer per channel; echo and reverb work from the send side and are added to the dry
 * one. Loops get earlier copies of themselves in front, and only the last period is kept. The fade
 * and the scaling to the recipe's peak come last.
 */
#include "tools/bake/sound/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/dsp.h"
#include "notation.h"

namespace bake::sound {

namespace {

// `voice` points into the recipe's own layers or instruments, so the recipe must stay alive and
// unchanged while events exist.
struct Event {
    const Voice* voice = nullptr;
    Note note;
    double start = 0.0;  // seconds
    double pan = 0.0;
    // Share of the note that goes to echo and reverb; the dry sound does not depend on it.
    double send = 1.0;
};

// The seed depends on the recipe's name, so renaming a recipe changes its random parts. The large
// factor keeps number pairs apart: (1, 0) gives 1000004 and (0, 1) gives 2.
uint64_t Seed(const Recipe& recipe, uint64_t a, uint64_t b) {
    return HashSeed(recipe.name.data(), recipe.name.size(), a * 1000003ull + b + 1);
}

// Twelve semitones double the frequency: 440 becomes 880 with 12 and 220 with -12.
double Semitones(double freq, double semitones) { return freq * std::pow(2.0, semitones / 12.0); }

// A layer becomes its arpeggio steps, repeated for each scatter copy: 3 steps and 4 copies make 12
// notes, before those that start too late are dropped.
void EffectEvents(const Recipe& recipe, double length, std::vector<Event>* events) {
    for (size_t l = 0; l < recipe.layers.size(); ++l) {
        const Layer& layer = recipe.layers[l];
        // The arpeggio's copies, as (time offset, semitones, gain).
        struct Copy {
            double offset, semitones, gain;
        };
        std::vector<Copy> group;
        if (layer.arpeggio.steps.empty()) {
            group.push_back({0.0, 0.0, 1.0});
        } else {
            // The gain falls step by step: with `every` 0.1 and `fade` 0.5, three steps start at
            // 0, 0.1 and 0.2 s with gains 1, 0.5 and 0.25.
            double gain = 1.0;
            for (size_t k = 0; k < layer.arpeggio.steps.size(); ++k) {
                group.push_back({k * layer.arpeggio.every, layer.arpeggio.steps[k], gain});
                gain *= layer.arpeggio.fade;
            }
        }
        std::vector<Copy> placed;
        if (layer.scatter.count > 0) {
            // Three draws are made per copy even where a range is 0, so changing the pitch or gain
            // spread leaves the start times as they were.
            Noise random(Seed(recipe, l, 7919 + layer.scatter.seed));
            for (int c = 0; c < layer.scatter.count; ++c) {
                const double offset = random.Unit() * layer.scatter.within;
                const double semitones = random.Signed() * layer.scatter.pitch;
                const double gain = 1.0 - random.Unit() * layer.scatter.gain;
                for (const Copy& g : group) {
                    placed.push_back({offset + g.offset, semitones + g.semitones, gain * g.gain});
                }
            }
        } else {
            placed = group;
        }
        for (size_t c = 0; c < placed.size(); ++c) {
            Event event;
            event.voice = &layer.voice;
            event.start = layer.start + placed[c].offset;
            event.send = layer.send;
            event.note.freqFrom = Semitones(layer.freqFrom, placed[c].semitones);
            event.note.freqTo = Semitones(layer.freqTo, placed[c].semitones);
            event.note.glide = layer.glide;
            event.note.hold = layer.hold;
            event.note.gain = placed[c].gain;
            event.note.seed = Seed(recipe, l, c);
            // A loop wraps its notes around; a one-shot simply ends.
            if (recipe.loop) event.start = std::fmod(event.start, length);
            // With a length of 2, a start of 2.5 has become 0.5 in a loop, while in a one-shot it
            // is dropped here.
            if (event.start < length) events->push_back(event);
        }
    }
}

// Plays each track's pattern over and over until the piece is full. ReadTrack has checked that it
// divides the piece evenly, so the last repeat is a whole one.
void MusicEvents(const Recipe& recipe, std::vector<Event>* events) {
    const double beat = 60.0 / recipe.tempo;
    for (size_t t = 0; t < recipe.tracks.size(); ++t) {
        const Track& track = recipe.tracks[t];
        const Instrument& instrument = recipe.instruments[track.instrument];
        const double step = beat / track.stepsPerBeat;
        const int totalSteps = recipe.bars * recipe.beatsPerBar * track.stepsPerBeat;
        uint64_t index = 0;
        for (int repeat = 0; repeat * track.patternSteps < totalSteps; ++repeat) {
            for (const TrackNote& note : track.notes) {
                const int at = repeat * track.patternSteps + note.step;
                for (int semitones : note.semitones) {
                    Event event;
                    event.voice = &instrument.voice;
                    event.start = at * step;
                    event.pan = track.pan;
                    event.send = track.send;
                    // A hit plays its instrument's fixed frequency and ignores the scale. The
                    // floor of 20 serves noise instruments, which may have no frequency.
                    const double freq = track.hits
                                            ? std::max(instrument.freq, 20.0)
                                            : TrackFrequency(recipe.key, track.octave, semitones);
                    event.note.freqFrom = event.note.freqTo = freq;
                    // At tempo 120 with 2 steps per beat a step lasts 0.25 s, so a 2-step note
                    // with legato 0.9 holds for 0.45 s.
                    event.note.hold = note.length * step * track.legato;
                    event.note.gain = track.gain * note.velocity;
                    // The index goes on counting over the repeats, so the same note gets a new
                    // seed each time round.
                    event.note.seed = Seed(recipe, 1000 + t, index++);
                    events->push_back(event);
                }
            }
        }
    }
}

size_t EffectTailFrames(const Recipe& recipe) {
    // The two times are added because the reverb also takes in the echo's repeats. Feedback 0.5
    // needs ceil(9.97) = 10 repeats, so a 0.25 s delay counts as 2.5 s; a reverb of size 0.5 adds
    // 3.5 s.
    double seconds = 0.0;
    if (recipe.echo.mix > 0.0 && recipe.echo.delay > 0.0) {
        // Until the repeats fall 60 dB below the first one.
        const double repeats =
            recipe.echo.feedback > 0.0 ? std::ceil(std::log(0.001) / std::log(recipe.echo.feedback))
                                       : 1.0;
        seconds += recipe.echo.delay * repeats;
    }
    if (recipe.reverb.mix > 0.0) seconds += 1.0 + 5.0 * recipe.reverb.size;
    return static_cast<size_t>(seconds * kSampleRate);
}

}  // namespace

double Pcm::Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }

float Pcm::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

Pcm Render(const Recipe& recipe, std::string* error) {
    // A voice's speech comes first: unless the recipe sets a length, the clip lasts as long as
    // the speech plus room for its echo or reverb to ring.
    std::vector<float> speech;
    double seconds = recipe.length;
    if (recipe.kind == RecipeKind::Voice) {
        std::string problem;
        auto spoken = Speak(recipe.speech.line, &problem);
        if (!spoken) {
            // Failed speech gives the caller an empty Pcm, and the reason is passed on only if
            // there is somewhere to put it.
            if (error != nullptr) *error = RecipeLabel(recipe) + ": " + problem;
            return {};
        }
        speech = std::move(*spoken);
        FilterBuffer(speech, recipe.speech.lowpass, recipe.speech.highpass);
        if (seconds <= 0.0) {
            const double ring = recipe.reverb.mix > 0.0 || recipe.echo.mix > 0.0 ? 0.45 : 0.12;
            // For 1.5 s of speech the clip lasts 1.62 s dry, or 1.95 s with echo or reverb.
            seconds = static_cast<double>(speech.size()) / kSampleRate + ring;
        }
    }

    std::vector<Event> events;
    if (recipe.kind == RecipeKind::Music) {
        MusicEvents(recipe, &events);
    } else {
        EffectEvents(recipe, seconds, &events);  // a voice's layers too
    }

    const int channels = recipe.Channels();
    const size_t length = static_cast<size_t>(std::llround(seconds * kSampleRate));

    // A loop is rendered after `periods` earlier copies of itself so that everything that
    // spills over its end is already sounding at its start.
    size_t longest = 0;
    for (const Event& e : events) {
        longest = std::max(longest, static_cast<size_t>(e.start * kSampleRate) +
                                        NoteFrames(*e.voice, e.note));
    }
    size_t periods = 0;
    if (recipe.loop && length > 0) {
        // Rounds up to whole periods: a 2 s loop whose last note ends at 2.5 s, with a 3.5 s tail,
        // needs 6 / 2 = 3. The test above keeps a length of 0 from being divided by.
        periods = (longest + EffectTailFrames(recipe) + length - 1) / length;
    }
    const size_t preroll = periods * length;
    const size_t total = preroll + length;

    std::vector<std::vector<float>> dry(channels, std::vector<float>(total, 0.0f));
    std::vector<std::vector<float>> send(channels, std::vector<float>(total, 0.0f));
    std::vector<float> note;
    for (const Event& e : events) {
        RenderNote(*e.voice, e.note, note);
        std::vector<double> gains(channels, 1.0);
        if (channels == 2) {
            // Keeps the power equal across the pan range, as the squares of cosine and sine add up
            // to 1. Centre gives both sides about 0.707, and -1 gives 1 left and 0 right.
            const double angle = (e.pan + 1.0) * std::numbers::pi / 4.0;
            gains = {std::cos(angle), std::sin(angle)};
        }
        const size_t first = static_cast<size_t>(std::llround(e.start * kSampleRate));
        for (size_t copy = 0; copy <= periods; ++copy) {
            // Copy 0 lies in the last period, the one that is kept, and copy `periods` in the
            // first, so the subtraction cannot go below 0.
            const size_t at = first + preroll - copy * length;
            for (int c = 0; c < channels; ++c) {
                float* d = dry[c].data();
                float* s = send[c].data();
                const float g = static_cast<float>(gains[c]);
                const float gs = static_cast<float>(gains[c] * e.send);
                // Cuts a note off at the end of the buffer; if it would start there, the loop does
                // not run.
                const size_t end = std::min(total, at + note.size());
                for (size_t i = at; i < end; ++i) {
                    d[i] += note[i - at] * g;
                    s[i] += note[i - at] * gs;
                }
            }
        }
    }

    if (recipe.kind == RecipeKind::Voice) {
        // Speech is mono and never loops, so it simply starts the clip.
        for (size_t i = 0; i < std::min(length, speech.size()); ++i) {
            // Speech has no send or pan of its own, so it reaches echo and reverb at full level.
            dry[0][preroll + i] += speech[i];
            send[0][preroll + i] += speech[i];
        }
    }

    Pcm pcm;
    pcm.channels = channels;
    pcm.loop = recipe.loop;
    pcm.samples.assign(length * channels, 0.0f);
    for (int c = 0; c < channels; ++c) {
        std::vector<float> mix = dry[c];
        std::vector<float> wet = send[c];
        if (recipe.echo.mix > 0.0) {
            const auto delay = static_cast<size_t>(std::llround(recipe.echo.delay * kSampleRate));
            std::vector<float> echo = Echo(send[c], delay, recipe.echo.feedback);
            for (size_t i = 0; i < total; ++i) {
                const float e = static_cast<float>(echo[i] * recipe.echo.mix);
                // The repeats go into `wet` as well as the mix, so the reverb below also acts on
                // them. This is why echo has to come first.
                mix[i] += e;
                wet[i] += e;
            }
        }
        if (recipe.reverb.mix > 0.0) {
            std::vector<float> reverb =
                sound::Reverb(wet, recipe.reverb.size, recipe.reverb.damp, c == 1);
            for (size_t i = 0; i < total; ++i) {
                mix[i] += static_cast<float>(reverb[i] * recipe.reverb.mix);
            }
        }
        // Leaves out the lead-in, which was needed only so that notes and tails are already
        // ringing when the kept period begins.
        for (size_t i = 0; i < length; ++i) pcm.samples[i * channels + c] = mix[preroll + i];
    }

    if (!recipe.loop) {
        // A tail cut by the sound's length fades out over its last 10 ms.
        const size_t fade = std::min<size_t>(length, kSampleRate / 100);
        // i counts back from the end: the last frame gets 0 and the gain rises evenly further in.
        // Loops skip this, as it would leave a dip where the end meets the start.
        for (size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / fade;
            for (int c = 0; c < channels; ++c) pcm.samples[(length - 1 - i) * channels + c] *= g;
        }
    }

    // Measured after the fade and over all channels together, so their balance is kept. A mix
    // peaking at 0.5 with a recipe peak of 0.85 is scaled by 1.7; a silent one stays as it is,
    // since its peak of 0 cannot be divided by.
    const float peak = pcm.Peak();
    if (peak > 0.0f) {
        const float scale = static_cast<float>(recipe.peak) / peak;
        for (float& s : pcm.samples) s *= scale;
    }
    return pcm;
}

}  // namespace bake::sound
