#pragma once
// A voice is one synthesised instrument: an oscillator (or noise), an ADSR envelope, optional
// pitch sweep, vibrato, tremolo, FM, detuned unison, extra partials and a filter. A note plays a
// voice at a pitch for a while; RenderNote turns the pair into mono samples at kSampleRate.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace bake::sound {

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };

// "sine", "triangle", ... -> the wave; false when the name is unknown.
bool ParseWave(std::string_view name, Wave* wave);
const char* WaveName(Wave wave);

// Seconds for the times, 0..1 for the sustain level. The attack rises linearly, the decay
// and release fall along squared curves that land exactly on their target, so a note always
// ends at silence.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};

struct Lfo {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // vibrato: semitones either way; tremolo: 0..1 of the level
};

// Phase modulation of a sine carrier by a sine at `ratio` times the note's frequency; the
// index (radians) falls off with time constant `decay` seconds (0 keeps it steady).
struct Fm {
    double ratio = 0.0;
    double index = 0.0;
    double decay = 0.0;
};

struct Partial {
    double ratio = 1.0;
    double amplitude = 1.0;
};

struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;               // pulse only
    std::vector<Partial> partials;   // sine only: extra sines at ratio x frequency
    Envelope envelope;
    double lowpass = 0.0;            // Hz, 0 = open
    double highpass = 0.0;           // Hz, 0 = open
    Lfo vibrato;
    Lfo tremolo;
    Fm fm;
    int unison = 1;                  // oscillators per note
    double detune = 0.0;             // cents between the outermost unison oscillators
    double sweep = 0.0;              // semitones above the note at its start...
    double sweepTime = 0.0;          // ...falling to the note over this many seconds
    double gain = 1.0;
};

struct Note {
    double freqFrom = 440.0;  // Hz at the start
    double freqTo = 440.0;    // Hz reached after `glide` seconds (exponential, even in pitch)
    double glide = 0.0;
    double hold = 0.1;        // seconds from the start to the release
    double gain = 1.0;
    uint64_t seed = 1;        // noise and unison phases
};

// Frames the note sounds for: hold plus release plus a short settling tail.
size_t NoteFrames(const Voice& voice, const Note& note);

// Envelope level at `t` seconds for a note released at `hold`.
double EnvelopeLevel(const Envelope& envelope, double t, double hold);

// Renders the note into `out` (resized to NoteFrames), filters included.
void RenderNote(const Voice& voice, const Note& note, std::vector<float>& out);

}  // namespace bake::sound
