#pragma once
// A sound recipe says how to synthesise one sound the game plays by name. Recipe files
// (assets/sound/effects/*.json, assets/sound/music/*.json) read
//
//   { "about": "what the file holds", "recipes": [ RECIPE, ... ] }
//
// and a recipe is either an effect, a few layers of notes placed in time:
//
//   { "name": "button", "about": "a soft pop", "length": 0.12,
//     "layers": [ { "wave": "sine", "freq": ["A5", "E5"], "hold": 0.03,
//                   "attack": 0.002, "decay": 0.05, "sustain": 0, "release": 0.05 } ] }
//
// or a piece of music, tracks of notes on a grid (see notation.h):
//
//   { "name": "bgm_ui", "kind": "music", "about": "...", "tempo": 100, "bars": 12,
//     "key": "F", "scale": "major",
//     "instruments": { "bell": { "wave": "sine", "fm": { "ratio": 3.5, "index": 1.2 } } },
//     "tracks": [ { "instrument": "bell", "octave": 5, "notes": "1 3 5 3 | ..." } ] }
//
// or a voice clip, a line for the speech engine (see speak.h) in the game's friendly voice,
// softened by a gentle filter, with optional effect layers under it:
//
//   { "name": "great", "kind": "voice", "folder": "Voice/English", "about": "...",
//     "say": "Great!", "pitch": 90, "rate": 135 }
//
// Every field is checked when the file is read: unknown fields, numbers out of range, unknown
// waves, scales, instruments and notes fail with one sentence naming the file and the recipe.
// See docs/sound.md for the full list of fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/sound/speak.h"
#include "tools/bake/sound/voice.h"

namespace bake::sound {

enum class RecipeKind { Effect, Music, Voice };

// Copies of a layer's notes at `every` seconds, each `steps` semitones off the base pitch
// and `fade` times as loud as the one before.
struct Arpeggio {
    std::vector<double> steps;
    double every = 0.0;
    double fade = 1.0;
};

// `count` copies at random starts within `within` seconds, each up to `pitch` semitones either
// way and up to `gain` (0..1) quieter; drawn from a generator seeded by the recipe's name,
// the layer's position and `seed`, so a recipe always scatters the same way.
struct Scatter {
    int count = 0;
    double within = 0.0;
    double pitch = 0.0;
    double gain = 0.0;
    int seed = 0;
};

struct Layer {
    Voice voice;
    double freqFrom = 440.0;
    double freqTo = 440.0;
    double glide = 0.0;  // seconds from freqFrom to freqTo
    double start = 0.0;
    double hold = 0.1;
    double send = 1.0;  // share sent to the echo and reverb
    Arpeggio arpeggio;
    Scatter scatter;
};

struct Echo {
    double delay = 0.0;  // seconds
    double feedback = 0.0;
    double mix = 0.0;  // 0 = no echo
};

struct ReverbSettings {
    double size = 0.5;
    double damp = 0.5;
    double mix = 0.0;  // 0 = no reverb
};

struct Instrument {
    std::string name;
    Voice voice;
    double freq = 0.0;  // pitch of unpitched hits (drums); notes set their own
};

// One parsed note of a track: where it starts and how long it lasts, in grid steps; its
// pitches in semitones above the track's tonic (several for a chord); its loudness factor.
struct TrackNote {
    int step = 0;
    int length = 1;
    std::vector<int> semitones;
    double velocity = 1.0;
};

struct Track {
    int instrument = 0;  // index into Recipe::instruments
    int octave = 4;      // octave of the tonic (4: the octave of middle C)
    int stepsPerBeat = 2;
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. 1 right
    double send = 1.0;
    double legato = 0.9;  // share of a note's steps it is held before its release
    bool hits = false;    // unpitched pattern ("x . x .") rather than notes
    int patternSteps = 0; // the pattern repeats every this many steps
    std::vector<TrackNote> notes;
};

// A voice clip's speech: the line the engine says, then a gentle band pass that takes the edge
// off the synthetic highs and the rumble below the voice. The defaults are the game's voice.
struct Speech {
    SpokenLine line;
    double lowpass = 7000.0;  // Hz, 0 = open
    double highpass = 90.0;   // Hz, 0 = open
};

struct Recipe {
    std::string name;
    std::string about;
    std::string source;  // file it came from, for messages
    // Where below "Sound/" the game looks for it: "Effect", "BgMusic", "Voice/English" or
    // "Voice/Chinese". Names are unique within a folder; the voice folders share names.
    std::string folder;
    std::string text;    // the recipe's JSON, compact, for change detection
    RecipeKind kind = RecipeKind::Effect;
    bool loop = false;   // rendered so that its end flows into its start
    double length = 0.0; // seconds (music: bars x beats x 60 / tempo; voices: 0 = the speech
                         // and room for its echo or reverb to ring)
    double peak = 0.85;  // the rendered sound is scaled to this peak (full scale = 1)
    Echo echo;
    ReverbSettings reverb;

    std::vector<Layer> layers;  // effects; voices may add some under the speech

    Speech speech;  // voices

    double tempo = 100.0;  // music: beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    int key = 0;  // semitones of the tonic above C
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    int Channels() const { return kind == RecipeKind::Music ? 2 : 1; }
};

// "<source>: recipe '<name>'": how messages name a recipe.
std::string RecipeLabel(const Recipe& recipe);

// "Sound/Effect/button": the resource path the game plays the recipe's sound by.
std::string ResourcePath(const Recipe& recipe);

// Reads the recipes of one file's text; `source` names the file in messages. On failure
// returns nullopt and puts one sentence naming the file and the recipe into `*error` (or logs
// it as an error line when `error` is null).
std::optional<std::vector<Recipe>> ParseRecipes(std::string_view text, std::string_view source,
                                                std::string* error = nullptr);
std::optional<std::vector<Recipe>> LoadRecipes(const std::string& path,
                                               std::string* error = nullptr);

// Every recipe file under `folder`/effects, `folder`/music and `folder`/voices (sorted by
// path); names must be unique within each output folder across the files.
std::optional<std::vector<Recipe>> LoadRecipeFolder(const std::string& folder,
                                                    std::string* error = nullptr);

}  // namespace bake::sound
