/*
 * Turns JSON sound recipes into checked Recipe structs, from a folder, one file or a text in
 * memory. LoadRecipeFolder hands each file to LoadRecipes and that to ParseRecipes, which runs
 * ReadRecipe on the list entries; this reads the common keys and passes on to the effect, music or
 * voice body. The helpers report through a Fields reader or a returned message, where an empty
 * string means success. Order matters: length and tempo come before what depends on them,
 * instruments before tracks, and RejectUnknown after the known keys. One bad recipe fails the
 * whole load.
 */
#include "tools/bake/sound/recipe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "fields.h"
#include "notation.h"

namespace bake::sound {

namespace {

using nlohmann::json;

// ReadVoice writes this limit out as 8 in its error text, and ReadFrequency does the same with 20
// and 20000, so a change here needs the messages changed too.
constexpr size_t kMaxPartials = 8;
constexpr double kMinFreq = 20.0;
constexpr double kMaxFreq = 20000.0;

// The name becomes the last part of ResourcePath, so slashes, dots, spaces and capitals are kept
// out, and an empty name is refused. For example, laser_2 passes while Laser-2 does not.
bool ValidName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A frequency given as Hz or as a note name ("E5").
std::optional<double> ReadFrequency(Fields& f, const json& value, std::string_view key) {
    // A plain number is taken as Hz and both limits are allowed: 20 and 20000 pass, 19.9 fails.
    if (value.is_number()) {
        const double hz = value.get<double>();
        if (hz >= kMinFreq && hz <= kMaxFreq) return hz;
        f.Fail("'" + std::string(key) + "' must be between 20 and 20000 Hz (got " +
               FormatNumber(hz) + ")");
        return std::nullopt;
    }
    // value.dump() prints the rejected text with its JSON quotes, so an empty or padded name stays
    // visible in the message.
    if (value.is_string()) {
        if (auto hz = NoteFrequency(value.get<std::string>())) return hz;
        f.Fail("'" + std::string(key) + "' has an unknown note name " + value.dump() +
               " (like \"A4\", \"C#5\", \"Bb3\")");
        return std::nullopt;
    }
    f.Fail("'" + std::string(key) + "' must be Hz or a note name (got " + value.dump() + ")");
    return std::nullopt;
}

// Reads an optional rate and depth pair. Without the key *lfo keeps the values it came with; with
// it, both numbers are required. The caller gives the upper limits, since vibrato and tremolo
// allow different ranges.
void ReadLfo(Fields& parent, std::string_view key, double maxRate, double maxDepth, Lfo* lfo) {
    const json* value = parent.Get(key);
    if (value == nullptr || !parent.Ok()) return;
    Fields f(*value, parent.Where() + ": '" + std::string(key) + "'");
    lfo->rate = f.RequiredNumber("rate", 0.0, maxRate);
    lfo->depth = f.RequiredNumber("depth", 0.0, maxDepth);
    f.RejectUnknown();
    // The nested reader was given the parent's location as the start of its own, so its error
    // begins with that text and ": ". Cutting this off leaves a message that starts at the key,
    // such as 'vibrato', and the location is not repeated when the parent fails with it.
    if (!f.Ok()) parent.Fail(f.Error().substr(parent.Where().size() + 2));
}

// Fields shared by effect layers and instruments.
void ReadVoice(Fields& f, Voice* voice) {
    const std::string waveName = f.String("wave", "sine");
    if (f.Ok() && !ParseWave(waveName, &voice->wave)) {
        f.Fail("unknown wave '" + waveName +
               "' (the oscillators are sine, triangle, square, saw, pulse and noise)");
        return;
    }
    voice->duty = f.Number("duty", 0.05, 0.95, 0.5);
    // The current members serve as defaults, so an omitted envelope key leaves what Envelope
    // itself starts with.
    Envelope& e = voice->envelope;
    e.attack = f.Number("attack", 0.0, 10.0, e.attack);
    e.decay = f.Number("decay", 0.0, 10.0, e.decay);
    e.sustain = f.Number("sustain", 0.0, 1.0, e.sustain);
    e.release = f.Number("release", 0.0, 10.0, e.release);
    voice->lowpass = f.Number("lowpass", 0.0, kMaxFreq, 0.0);
    voice->highpass = f.Number("highpass", 0.0, kMaxFreq, 0.0);
    voice->unison = f.Int("unison", 1, 4, 1);
    voice->detune = f.Number("detune", 0.0, 100.0, 0.0);
    voice->sweep = f.Number("sweep", -48.0, 48.0, 0.0);
    voice->sweepTime = f.Number("sweepTime", 0.0, 10.0, 0.0);
    voice->gain = f.Number("gain", 0.0, 4.0, 1.0);
    ReadLfo(f, "vibrato", 40.0, 12.0, &voice->vibrato);
    ReadLfo(f, "tremolo", 60.0, 1.0, &voice->tremolo);

    // An 'fm' object must state ratio and index; without the key voice->fm stays as it was
    // constructed.
    if (const json* fm = f.Get("fm"); fm != nullptr && f.Ok()) {
        Fields g(*fm, f.Where() + ": 'fm'");
        voice->fm.ratio = g.RequiredNumber("ratio", 0.1, 16.0);
        voice->fm.index = g.RequiredNumber("index", 0.0, 20.0);
        voice->fm.decay = g.Number("decay", 0.0, 10.0, 0.0);
        g.RejectUnknown();
        if (!g.Ok()) f.Fail(g.Error().substr(f.Where().size() + 2));
    }
    if (const json* partials = f.Get("partials"); partials != nullptr && f.Ok()) {
        // An empty list is accepted and adds no partials.
        if (!partials->is_array() || partials->size() > kMaxPartials) {
            f.Fail("'partials' must be a list of up to 8 [ratio, amplitude] pairs");
            return;
        }
        for (const json& pair : *partials) {
            // The type tests must stay ahead of the range tests: get<double>() on a string or list
            // would throw, and || stops at the first true test. [2, 0.5] passes, [0.2, 0.5] fails
            // on its ratio and [2] on its size.
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() ||
                !pair[1].is_number() || pair[0].get<double>() < 0.25 ||
                pair[0].get<double>() > 16.0 || pair[1].get<double>() < 0.0 ||
                pair[1].get<double>() > 1.0) {
                f.Fail("'partials' entries must be [ratio 0.25..16, amplitude 0..1] (got " +
                       pair.dump() + ")");
                return;
            }
            voice->partials.push_back({pair[0].get<double>(), pair[1].get<double>()});
        }
    }
    // The checks below compare several fields, so they wait until all of them have been read
    // without a problem.
    if (!f.Ok()) return;
    // An index of 0 counts as no FM and is accepted with any wave, and so is an empty partials
    // list.
    if (voice->wave != Wave::Sine && (voice->fm.index > 0.0 || !voice->partials.empty())) {
        f.Fail("'fm' and 'partials' need the sine wave (this one is " +
               std::string(WaveName(voice->wave)) + ")");
    }
    // The test goes one way: a 'sweepTime' with 'sweep' left at 0 passes.
    if (voice->sweep != 0.0 && voice->sweepTime <= 0.0) {
        f.Fail("'sweep' needs a 'sweepTime' above 0");
    }
}

// The recipe must already hold its kind and, for music, its tempo. Leaving out 'echo' or 'reverb'
// leaves that struct untouched; when one is given, its mix has no default and must be stated.
void ReadEffects(Fields& f, const Recipe& recipe, Echo* echo, ReverbSettings* reverb) {
    if (const json* value = f.Get("echo"); value != nullptr && f.Ok()) {
        Fields g(*value, f.Where() + ": 'echo'");
        // Music may state the delay in beats: 0.5 beats at tempo 120 gives 0.5 * 60 / 120 = 0.25
        // s. In other kinds, or when music gives both keys, the key that is not read here is left
        // for RejectUnknown to refuse.
        if (recipe.kind == RecipeKind::Music && g.Has("delayBeats")) {
            echo->delay = g.Number("delayBeats", 0.125, 4.0, 0.5) * 60.0 / recipe.tempo;
        } else {
            echo->delay = g.RequiredNumber("delay", 0.01, 2.0);
        }
        echo->feedback = g.Number("feedback", 0.0, 0.9, 0.3);
        echo->mix = g.RequiredNumber("mix", 0.0, 1.0);
        g.RejectUnknown();
        if (!g.Ok()) f.Fail(g.Error().substr(f.Where().size() + 2));
    }
    if (const json* value = f.Get("reverb"); value != nullptr && f.Ok()) {
        Fields g(*value, f.Where() + ": 'reverb'");
        reverb->size = g.Number("size", 0.0, 1.0, 0.5);
        reverb->damp = g.Number("damp", 0.0, 1.0, 0.5);
        reverb->mix = g.RequiredNumber("mix", 0.0, 1.0);
        g.RejectUnknown();
        if (!g.Ok()) f.Fail(g.Error().substr(f.Where().size() + 2));
    }
}

// Fills one layer and returns the problem text. recipe.length must be set beforehand, because the
// scatter window and the check of the start time use it; 0 there means that the length is not
// known yet.
std::string ReadLayer(const json& value, const std::string& where, const Recipe& recipe,
                      Layer* layer) {
    Fields f(value, where);
    ReadVoice(f, &layer->voice);
    layer->start = f.Number("start", 0.0, 60.0, 0.0);
    layer->hold = f.Number("hold", 0.0, 60.0, 0.1);
    layer->send = f.Number("send", 0.0, 1.0, 1.0);
    bool sweeping = false;
    if (const json* freq = f.Get("freq"); freq != nullptr && f.Ok()) {
        // A single value sets both ends to the same frequency, while a pair such as [880, 220]
        // makes a slide between them.
        if (freq->is_array()) {
            if (freq->size() != 2) {
                f.Fail("'freq' must be one frequency or a [from, to] pair");
            } else {
                auto from = ReadFrequency(f, (*freq)[0], "freq");
                // The second end is read only if the first succeeded, so a pair with two bad
                // values reports the first.
                auto to = from ? ReadFrequency(f, (*freq)[1], "freq") : std::nullopt;
                if (from && to) {
                    layer->freqFrom = *from;
                    layer->freqTo = *to;
                    sweeping = true;
                }
            }
        } else if (auto hz = ReadFrequency(f, *freq, "freq")) {
            layer->freqFrom = layer->freqTo = *hz;
        }
    } else if (f.Ok() && layer->voice.wave != Wave::Noise) {
        // Noise may go without a frequency, and the layer then keeps the values it was constructed
        // with.
        f.Fail("'freq' is missing (Hz, a note name like \"E5\", or a [from, to] pair)");
    }
    // A pair slides over the whole hold unless told otherwise: with a hold of 0.3 the default
    // glide is 0.3, and with a single frequency it is 0. That is why hold and freq are read first.
    layer->glide = f.Number("glide", 0.0, 60.0, sweeping ? layer->hold : 0.0);

    if (const json* arp = f.Get("arp"); arp != nullptr && f.Ok()) {
        Fields g(*arp, f.Where() + ": 'arp'");
        const json* steps = g.Get("steps");
        if (steps == nullptr || !steps->is_array() || steps->empty()) {
            g.Fail("'steps' must be a list of semitone offsets");
        } else {
            // Steps may be fractional. Entries added before a bad one do not matter, as the error
            // makes ReadEffectLayers return before it keeps the layer.
            for (const json& step : *steps) {
                if (!step.is_number() || std::abs(step.get<double>()) > 48.0) {
                    g.Fail("'steps' entries must be semitones between -48 and 48 (got " +
                           step.dump() + ")");
                    break;
                }
                layer->arpeggio.steps.push_back(step.get<double>());
            }
        }
        layer->arpeggio.every = g.RequiredNumber("every", 0.001, 5.0);
        layer->arpeggio.fade = g.Number("fade", 0.0, 2.0, 1.0);
        g.RejectUnknown();
        if (!g.Ok()) f.Fail(g.Error().substr(f.Where().size() + 2));
    }
    if (const json* scatter = f.Get("scatter"); scatter != nullptr && f.Ok()) {
        Fields g(*scatter, f.Where() + ": 'scatter'");
        Scatter& s = layer->scatter;
        s.count = g.Int("count", 1, 500, 1);
        // By default the copies spread from the layer's start to the end of the sound: length 2
        // and start 0.5 give 1.5 s. With an unknown length of 0 the subtraction could go negative,
        // so max makes the window 0 and the copies share one start.
        s.within = g.Number("within", 0.0, 60.0, std::max(0.0, recipe.length - layer->start));
        s.pitch = g.Number("pitch", 0.0, 24.0, 0.0);
        s.gain = g.Number("gain", 0.0, 1.0, 0.0);
        s.seed = g.Int("seed", 0, 1000000, 0);
        g.RejectUnknown();
        if (!g.Ok()) f.Fail(g.Error().substr(f.Where().size() + 2));
    }
    f.RejectUnknown();
    // A voice whose length follows its speech cannot tell yet; its layers end with the clip.
    const bool lengthKnown = recipe.length > 0.0;
    // A start equal to the length is refused as well, because no frame would be left for the layer
    // to sound in.
    if (f.Ok() && lengthKnown && layer->start >= recipe.length) {
        f.Fail("starts at " + FormatNumber(layer->start) + " s, after the sound's end (" +
               FormatNumber(recipe.length) + " s)");
    }
    return f.Error();
}

// An instrument's 'freq' is optional here. ReadTrack asks for it when a hit track uses the
// instrument, since note tracks take their pitch from the scale.
std::string ReadInstrument(const std::string& name, const json& value, const std::string& where,
                           Instrument* instrument) {
    Fields f(value, where);
    instrument->name = name;
    ReadVoice(f, &instrument->voice);
    if (const json* freq = f.Get("freq"); freq != nullptr && f.Ok()) {
        if (auto hz = ReadFrequency(f, *freq, "freq")) instrument->freq = *hz;
    }
    f.RejectUnknown();
    return f.Error();
}

// recipe->instruments must be complete before this runs. The track stores an index into that
// vector, so the vector must not be reordered afterwards.
std::string ReadTrack(const json& value, const std::string& where, std::span<const int> scale,
                      Recipe* recipe, Track* track) {
    Fields f(value, where);
    const std::string instrument = f.RequiredString("instrument");
    if (f.Ok()) {
        auto found = std::find_if(recipe->instruments.begin(), recipe->instruments.end(),
                                  [&](const Instrument& i) { return i.name == instrument; });
        if (found == recipe->instruments.end()) {
            f.Fail("unknown instrument '" + instrument + "'");
        } else {
            track->instrument = static_cast<int>(found - recipe->instruments.begin());
        }
    }
    track->octave = f.Int("octave", 1, 7, 4);
    track->stepsPerBeat = f.Int("stepsPerBeat", 1, 8, 2);
    track->gain = f.Number("gain", 0.0, 4.0, 1.0);
    track->pan = f.Number("pan", -1.0, 1.0, 0.0);
    track->send = f.Number("send", 0.0, 1.0, 1.0);
    track->legato = f.Number("legato", 0.05, 1.0, 0.9);
    const bool hasNotes = f.Has("notes");
    const bool hasHits = f.Has("hits");
    // The flags are equal when both keys are present and when neither is, so one comparison
    // catches both mistakes.
    if (f.Ok() && hasNotes == hasHits) f.Fail("needs either 'notes' or 'hits'");
    track->hits = hasHits;
    const std::string text = f.String(hasHits ? "hits" : "notes", {});
    if (f.Ok()) {
        // The enclosing test means that the lookup succeeded, so the index is valid here. A noise
        // instrument may lack a pitch; any other wave needs one, because hit text names no notes.
        if (hasHits && recipe->instruments[track->instrument].freq <= 0.0 &&
            recipe->instruments[track->instrument].voice.wave != Wave::Noise) {
            f.Fail("instrument '" + instrument + "' plays hits but has no 'freq'");
        }
    }
    if (f.Ok()) {
        std::string problem;
        // With 4 beats per bar and 2 steps per beat, a bar has 8 steps.
        const int barSteps = recipe->beatsPerBar * track->stepsPerBeat;
        auto notes = ParseTrackText(text, hasHits, scale, barSteps, &track->patternSteps, &problem);
        if (!notes) {
            f.Fail("'" + std::string(hasHits ? "hits" : "notes") + "': " + problem);
        } else {
            track->notes = std::move(*notes);
            const int totalSteps = recipe->bars * barSteps;
            // MusicEvents plays the pattern in whole repeats, so it must divide the piece. With 8
            // bars of 8 steps, a 16-step pattern fits the 64 steps four times, while a 24-step one
            // leaves 16 over and is refused.
            if (totalSteps % track->patternSteps != 0) {
                f.Fail("its " + std::to_string(track->patternSteps) +
                       " steps do not repeat evenly over the piece's " +
                       std::to_string(totalSteps) + " steps");
            }
        }
    }
    f.RejectUnknown();
    return f.Error();
}

std::string ReadEffectLayers(Fields& f, Recipe* recipe, bool required);

// Length comes first because ReadLayer measures each layer's start and scatter window against it.
std::string ReadEffectBody(Fields& f, Recipe* recipe) {
    recipe->length = f.RequiredNumber("length", 0.02, 60.0);
    ReadEffects(f, *recipe, &recipe->echo, &recipe->reverb);
    return ReadEffectLayers(f, recipe, true);
}

// The sequence follows the dependencies: the echo may need the tempo, and a track needs the bar
// size, the scale and the instruments. 'layers' is not asked for here, so a music recipe that has
// it is refused for an unknown key.
std::string ReadMusicBody(Fields& f, Recipe* recipe) {
    recipe->tempo = f.RequiredNumber("tempo", 40.0, 220.0);
    recipe->beatsPerBar = f.Int("beatsPerBar", 2, 8, 4);
    recipe->bars = f.Int("bars", 1, 64, 8);
    const std::string key = f.RequiredString("key");
    if (f.Ok()) {
        if (auto semitone = KeySemitone(key)) {
            recipe->key = *semitone;
        } else {
            f.Fail("unknown key '" + key + "' (like \"C\", \"F#\", \"Bb\")");
        }
    }
    const std::string scaleName = f.String("scale", "major");
    std::span<const int> scale;
    if (f.Ok()) {
        if (auto steps = ScaleSteps(scaleName)) {
            scale = *steps;
        } else {
            f.Fail("unknown scale '" + scaleName +
                   "' (major, minor, dorian, mixolydian, lydian, harmonicMinor)");
        }
    }
    // Music has no length key of its own; the length follows from the bars. 8 bars of 4 beats at
    // tempo 120 last 8 * 4 * 60 / 120 = 16 s.
    recipe->length = recipe->bars * recipe->beatsPerBar * 60.0 / recipe->tempo;
    ReadEffects(f, *recipe, &recipe->echo, &recipe->reverb);
    const json* instruments = f.Get("instruments");
    if (f.Ok() && (instruments == nullptr || !instruments->is_object() || instruments->empty())) {
        f.Fail("'instruments' must be an object of named instruments");
    }
    const json* tracks = f.Get("tracks");
    if (f.Ok() && (tracks == nullptr || !tracks->is_array() || tracks->empty())) {
        f.Fail("'tracks' must be a non-empty list");
    }
    // This return protects the loops below: a missing or wrongly typed 'instruments' or 'tracks'
    // has set a failure by now, so neither pointer is null past this point.
    if (!f.Ok()) return f.Error();
    // Tracks look instruments up by name, so the order in which the JSON object yields them does
    // not matter.
    for (const auto& item : instruments->items()) {
        Instrument instrument;
        std::string problem = ReadInstrument(
            item.key(), item.value(), f.Where() + ": instrument '" + item.key() + "'", &instrument);
        if (!problem.empty()) return problem;
        recipe->instruments.push_back(std::move(instrument));
    }
    for (size_t i = 0; i < tracks->size(); ++i) {
        Track track;
        std::string problem = ReadTrack((*tracks)[i], f.Where() + ": track " + std::to_string(i + 1),
                                        scale, recipe, &track);
        if (!problem.empty()) return problem;
        recipe->tracks.push_back(std::move(track));
    }
    return {};
}

// With `required` false a missing list is accepted, and the result is whatever problem f already
// holds. A list that is present must be non-empty in either case.
std::string ReadEffectLayers(Fields& f, Recipe* recipe, bool required) {
    const json* layers = f.Get("layers");
    if (layers == nullptr && !required) return f.Error();
    if (f.Ok() && (layers == nullptr || !layers->is_array() || layers->empty())) {
        f.Fail("'layers' must be a non-empty list");
    }
    if (!f.Ok()) return f.Error();
    for (size_t i = 0; i < layers->size(); ++i) {
        Layer layer;
        std::string problem = ReadLayer((*layers)[i], f.Where() + ": layer " + std::to_string(i + 1),
                                        *recipe, &layer);
        if (!problem.empty()) return problem;
        recipe->layers.push_back(std::move(layer));
    }
    return {};
}

// The espeak-ng voice of each voice folder: the second female variant, whose words the
// recogniser keeps hearing right across the widest range of pitches and rates.
std::string DefaultSpeechVoice(const std::string& folder) {
    // ValidFolder has let only the two voice folders through by now, so anything but the Chinese
    // one means English.
    return folder == "Voice/Chinese" ? "cmn-latn-pinyin+f2" : "en-us+f2";
}

// Layers are optional for a voice, since the speech alone makes a clip. The folder must be set
// first, as it picks the default speaker.
std::string ReadVoiceBody(Fields& f, Recipe* recipe) {
    Speech& speech = recipe->speech;
    const Speech defaults;  // the game's voice, unless the recipe says otherwise
    speech.line.text = f.RequiredString("say");
    // A text of nothing but spaces and tabs would give nothing to speak, so it is refused like an
    // empty one.
    if (f.Ok() && speech.line.text.find_first_not_of(" \t") == std::string::npos) {
        f.Fail("'say' is empty");
    }
    speech.line.voice = f.String("voice", DefaultSpeechVoice(recipe->folder));
    speech.line.rate = f.Int("rate", 80, 300, defaults.line.rate);
    speech.line.pitch = f.Int("pitch", 0, 100, defaults.line.pitch);
    speech.line.range = f.Int("range", 0, 100, defaults.line.range);
    speech.line.formantScale = f.Number("formantScale", 0.8, 1.4, defaults.line.formantScale);
    speech.lowpass = f.Number("lowpass", 0.0, kMaxFreq, defaults.lowpass);
    speech.highpass = f.Number("highpass", 0.0, kMaxFreq, defaults.highpass);
    ReadEffects(f, *recipe, &recipe->echo, &recipe->reverb);
    // The speech's own length is known once it is spoken; a set length cuts or pads it.
    recipe->length = f.Number("length", 0.1, 60.0, 0.0);
    return ReadEffectLayers(f, recipe, false);
}

// Effects and music share one list, so an effect may go in BgMusic and a piece of music in Effect.
// The match is exact, capitals included.
bool ValidFolder(RecipeKind kind, const std::string& folder) {
    if (kind == RecipeKind::Voice) return folder == "Voice/English" || folder == "Voice/Chinese";
    return folder == "Effect" || folder == "BgMusic";
}

// On failure *recipe may be half filled, so the caller has to discard it.
std::string ReadRecipe(const json& value, const std::string& source, size_t index,
                       Recipe* recipe) {
    recipe->source = source;
    std::string where = source + ": recipe " + std::to_string(index + 1);
    // The name makes a better label than the position, but it has to be fetched before the Fields
    // reader is built, which takes the label. The is_object test comes first because an entry may
    // be any JSON value. Without a usable name the position stands, counted from 1.
    if (value.is_object() && value.contains("name") && value["name"].is_string()) {
        where = source + ": recipe '" + value["name"].get<std::string>() + "'";
    }
    Fields f(value, where);
    recipe->name = f.RequiredString("name");
    if (f.Ok() && !ValidName(recipe->name)) {
        f.Fail("the name may hold only a-z, 0-9 and _");
    }
    recipe->about = f.RequiredString("about");
    const std::string kind = f.String("kind", "effect");
    if (f.Ok() && kind != "effect" && kind != "music" && kind != "voice") {
        f.Fail("unknown kind '" + kind + "' (effect, music or voice)");
    }
    // An unknown kind becomes Effect for the moment; the failure recorded above ends the function
    // before a body is read.
    recipe->kind = kind == "music"   ? RecipeKind::Music
                   : kind == "voice" ? RecipeKind::Voice
                                     : RecipeKind::Effect;
    const bool voice = recipe->kind == RecipeKind::Voice;
    if (f.Ok() && voice && !f.Has("folder")) {
        f.Fail("a voice needs its 'folder' (Voice/English or Voice/Chinese)");
    }
    // The Effect default does not serve voices, which have failed already if their folder is
    // missing.
    recipe->folder = f.String("folder", recipe->kind == RecipeKind::Music ? "BgMusic" : "Effect");
    if (f.Ok() && !ValidFolder(recipe->kind, recipe->folder)) {
        f.Fail("unknown folder '" + recipe->folder + "' for a " + kind +
               (voice ? " (Voice/English or Voice/Chinese)" : " (Effect or BgMusic)"));
    }
    recipe->loop = f.Bool("loop", recipe->kind == RecipeKind::Music);
    // Render lays the speech down once from the start of the clip and does not wrap it round, so a
    // looping voice is refused.
    if (f.Ok() && voice && recipe->loop) f.Fail("a voice cannot loop");
    recipe->peak = f.Number("peak", 0.1, 0.95, recipe->kind == RecipeKind::Music ? 0.7 : 0.85);
    // Stops here so that no body runs with a name, kind or folder that was refused.
    if (!f.Ok()) return f.Error();

    std::string problem = recipe->kind == RecipeKind::Music   ? ReadMusicBody(f, recipe)
                          : recipe->kind == RecipeKind::Voice ? ReadVoiceBody(f, recipe)
                                                              : ReadEffectBody(f, recipe);
    if (!problem.empty()) return problem;
    // Only now have both the common keys and those of the kind been asked for; called earlier,
    // this would refuse valid ones.
    f.RejectUnknown();
    // The stored text is the parsed value printed again, so spacing and line breaks in the file do
    // not affect it.
    recipe->text = value.dump();
    return f.Error();
}

// A caller that passes an error string gets the message there and nothing is logged; with null it
// goes to the log instead.
bool ReportRecipeProblem(std::string message, std::string* error) {
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        engine::Log::Error(message);
    }
    return false;
}

}  // namespace

// Has the same form as the location in ReadRecipe, so problems found after parsing read like those
// found during it.
std::string RecipeLabel(const Recipe& recipe) {
    return recipe.source + ": recipe '" + recipe.name + "'";
}

// The path has no file extension. LoadRecipeFolder uses it as the key for finding clashes, so
// recipes with equal folder and name count as the same resource.
std::string ResourcePath(const Recipe& recipe) {
    return "Sound/" + recipe.folder + "/" + recipe.name;
}

std::optional<std::vector<Recipe>> ParseRecipes(std::string_view text, std::string_view source,
                                                std::string* error) {
    const std::string file(source);
    // The false turns exceptions off: bad JSON comes back as a discarded value, which the next
    // test catches.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        ReportRecipeProblem(file + ": not valid JSON", error);
        return std::nullopt;
    }
    Fields top(document, file);
    // The result is dropped on purpose: asking for 'about' makes it a known key, so RejectUnknown
    // accepts it.
    top.String("about", {});
    const json* list = top.Get("recipes");
    if (top.Ok() && (list == nullptr || !list->is_array())) top.Fail("'recipes' must be a list");
    top.RejectUnknown();
    if (!top.Ok()) {
        ReportRecipeProblem(top.Error(), error);
        return std::nullopt;
    }
    std::vector<Recipe> recipes;
    for (size_t i = 0; i < list->size(); ++i) {
        Recipe recipe;
        std::string problem = ReadRecipe((*list)[i], file, i, &recipe);
        if (problem.empty()) {
            // Kind is not compared, because an effect and a piece of music with the same name and
            // folder would still share one resource path. The same name in two folders is allowed.
            for (const Recipe& other : recipes) {
                if (other.name == recipe.name && other.folder == recipe.folder) {
                    problem = RecipeLabel(recipe) + ": the name is used twice in the file";
                }
            }
        }
        if (!problem.empty()) {
            ReportRecipeProblem(problem, error);
            return std::nullopt;
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

std::optional<std::vector<Recipe>> LoadRecipes(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportRecipeProblem(path + ": cannot be read", error);
        return std::nullopt;
    }
    // An empty file gives an empty string here, which ParseRecipes then reports as not valid JSON.
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipes(text.str(), path, error);
}

std::optional<std::vector<Recipe>> LoadRecipeFolder(const std::string& folder,
                                                    std::string* error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const char* sub : {"effects", "music", "voices"}) {
        // With an error code is_directory does not throw, so a missing subfolder is skipped and
        // the folder need not have all three. Files deeper down are not searched for.
        std::error_code ec;
        const fs::path dir = fs::path(folder) / sub;
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified. Sorting fixes the order of the recipes and decides which
    // file of a clashing pair is reported.
    std::sort(files.begin(), files.end());
    // Finding nothing is an error, so a wrong folder path does not pass as an empty set of sounds.
    if (files.empty()) {
        ReportRecipeProblem(folder + ": no recipe files in effects/, music/ or voices/", error);
        return std::nullopt;
    }
    std::vector<Recipe> all;
    std::map<std::string, std::string> seen;  // resource path -> file
    for (const fs::path& file : files) {
        auto recipes = LoadRecipes(file.string(), error);
        if (!recipes) return std::nullopt;
        for (Recipe& recipe : *recipes) {
            // ParseRecipes has caught repeats within one file; this finds those between files.
            if (auto it = seen.find(ResourcePath(recipe)); it != seen.end()) {
                ReportRecipeProblem(RecipeLabel(recipe) + ": " + ResourcePath(recipe) + " is also made in " +
                           it->second,
                       error);
                return std::nullopt;
            }
            // Must come before the move below, which may leave the recipe's strings empty.
            seen.emplace(ResourcePath(recipe), recipe.source);
            all.push_back(std::move(recipe));
        }
    }
    return all;
}

}  // namespace bake::sound
