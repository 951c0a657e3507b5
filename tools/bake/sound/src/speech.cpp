/*
 * Synthesises speech from spelled syllables by sending a buzz and noise through moving formant
 * filters. Build parses each syllable, lays keys for the tract on a Timeline and records a pitch
 * contour per syllable. RenderSpeech then walks the samples, interpolating the keys, driving the
 * excitation through four resonators and adding band-passed hiss beside them. SpeechSeconds runs
 * the same Build, so its length agrees with the rendered timing. Time has to run forward both when
 * keys are laid and when they are read.
 */
#include "tools/bake/sound/speech.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/dsp.h"

namespace bake::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Formant frequencies (Hz) of an adult voice; the synthesiser scales them by formantScale.
struct Formants {
    double f1 = 500.0, f2 = 1500.0, f3 = 2600.0;
};

struct VowelEntry {
    char letter;
    Formants formants;
};

constexpr std::array<VowelEntry, 6> kVowels = {{
    {'a', {800, 1300, 2600}},
    {'e', {530, 1950, 2700}},
    {'i', {320, 2550, 3200}},
    {'o', {520, 860, 2600}},
    {'u', {350, 760, 2500}},
    {'@', {560, 1500, 2600}},
}};

// Selects the length in OnsetSeconds and CodaSeconds and the pattern of keys in AddOnset and
// AddCoda, so those four have to be kept in step with this list.
enum class Manner { Stop, Fricative, Breath, Affricate, Nasal, Approximant };

// One consonant: how it is made, the formants the tract passes through while it sounds
// (stops: the locus the next vowel glides out of), the centre of its hiss, and whether
// the voice buzzes through it or a puff of breath follows it.
struct Consonant {
    std::string_view spelling;
    Manner manner;
    Formants formants;
    double hissHz = 0.0;
    bool voiced = false;
    bool aspirated = false;
};

// Longer spellings first: the reader takes the first that matches.
constexpr std::array<Consonant, 24> kConsonants = {{
    {"sh", Manner::Fricative, {400, 1800, 2500}, 3000, false, false},
    {"zh", Manner::Affricate, {400, 1800, 2500}, 3000, true, false},
    {"ch", Manner::Affricate, {400, 1800, 2500}, 3000, false, true},
    {"ng", Manner::Nasal, {280, 2000, 2600}, 0, true, false},
    {"b", Manner::Stop, {300, 900, 2300}, 1200, true, false},
    {"d", Manner::Stop, {300, 1700, 2700}, 4000, true, false},
    {"g", Manner::Stop, {300, 2000, 2200}, 2200, true, false},
    {"p", Manner::Stop, {300, 900, 2300}, 1200, false, true},
    {"t", Manner::Stop, {300, 1700, 2700}, 4000, false, true},
    {"k", Manner::Stop, {300, 2000, 2200}, 2200, false, true},
    {"m", Manner::Nasal, {280, 1100, 2400}, 0, true, false},
    {"n", Manner::Nasal, {280, 1700, 2600}, 0, true, false},
    {"l", Manner::Approximant, {350, 1200, 2700}, 0, true, false},
    {"r", Manner::Approximant, {350, 1150, 1700}, 0, true, false},
    {"w", Manner::Approximant, {300, 700, 2300}, 0, true, false},
    {"y", Manner::Approximant, {280, 2450, 3100}, 0, true, false},
    {"h", Manner::Breath, {}, 0, false, false},
    {"s", Manner::Fricative, {400, 1700, 2600}, 6500, false, false},
    {"f", Manner::Fricative, {400, 1300, 2500}, 5000, false, false},
    {"x", Manner::Fricative, {300, 2300, 3000}, 3400, false, false},
    {"z", Manner::Affricate, {400, 1700, 2600}, 6000, true, false},
    {"c", Manner::Affricate, {400, 1700, 2600}, 6000, false, true},
    {"j", Manner::Affricate, {300, 2300, 3000}, 3400, true, false},
    {"q", Manner::Affricate, {300, 2300, 3000}, 3400, false, true},
}};

// Compared with the whole rest of a syllable, so the order is free here. Each entry must also be a
// spelling in kConsonants, where Parse looks it up, and the list is repeated in Parse's error
// message.
constexpr std::array<std::string_view, 9> kCodas = {"ng", "n", "m", "t", "k", "p", "d", "l", "s"};

const Consonant* MatchConsonant(std::string_view text) {
    for (const Consonant& c : kConsonants) {
        if (text.starts_with(c.spelling)) return &c;
    }
    return nullptr;
}

const VowelEntry* MatchVowel(char letter) {
    for (const VowelEntry& v : kVowels) {
        if (v.letter == letter) return &v;
    }
    return nullptr;
}

// The pointers refer to entries of kConsonants, which last as long as the program, so nothing here
// owns them. A null coda means that the syllable ends in its vowel.
struct Spelling {
    std::vector<const Consonant*> onset;
    std::vector<Formants> vowels;
    const Consonant* coda = nullptr;
};

// Reads "huan" as h + u a + n. Returns the problem as a sentence, empty when it reads.
std::string Parse(std::string_view say, Spelling* out) {
    size_t i = 0;
    // Each match consumes its whole spelling: "shang" takes "sh" at 0, then the vowel at 2, and
    // leaves "ng" for the coda.
    while (i < say.size() && !MatchVowel(say[i])) {
        const Consonant* c = MatchConsonant(say.substr(i));
        if (c == nullptr) return "'" + std::string(say.substr(i, 1)) + "' is not a sound";
        out->onset.push_back(c);
        i += c->spelling.size();
    }
    while (i < say.size()) {
        const VowelEntry* v = MatchVowel(say[i]);
        if (v == nullptr) break;
        out->vowels.push_back(v->formants);
        ++i;
    }
    if (out->vowels.empty()) return "it has no vowel (a e i o u @)";
    if (i < say.size()) {
        const std::string_view rest = say.substr(i);
        const auto coda = std::find(kCodas.begin(), kCodas.end(), rest);
        if (coda == kCodas.end()) {
            return "'" + std::string(rest) + "' cannot end a syllable (codas: ng n m t k p d l s)";
        }
        out->coda = MatchConsonant(rest);
    }
    return {};
}

// The tract's settings at one moment; the renderer interpolates linearly between them.
struct Key {
    double t = 0.0;
    Formants formants;
    double voice = 0.0;   // glottal buzz, 0..1
    double breath = 0.0;  // breath noise through the formants
    double hiss = 0.0;    // noise through the consonant's own band
    double hissHz = 4000.0;
};

class Timeline {
public:
    void Add(double t, const Formants& f, double voice, double breath = 0.0, double hiss = 0.0,
             double hissHz = 0.0) {
        // A key asked for before the last one is moved up to it, which keeps the times in order.
        // Three vowels in 0.06 s put the last vowel's middle at 0.05, so the hold key asked for at
        // 0.03 lands at 0.05 too. A hissHz of 0 keeps the previous key's band, so the filter does
        // not sweep away while the hiss is off.
        Key key{std::max(t, keys_.empty() ? 0.0 : keys_.back().t), f, voice, breath, hiss,
                hissHz > 0.0 ? hissHz : (keys_.empty() ? 4000.0 : keys_.back().hissHz)};
        keys_.push_back(key);
    }
    const Formants& LastFormants() const {
        static const Formants kNeutral{};
        return keys_.empty() ? kNeutral : keys_.back().formants;
    }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

// Seconds an onset consonant takes before its vowel is reached.
double OnsetSeconds(const Consonant& c) {
    // Each length has to cover the last offset AddOnset uses for that manner, such as 0.08 within
    // the 0.09 of an aspirated stop. Otherwise Timeline::Add would push the first keys of the next
    // sound late.
    switch (c.manner) {
        case Manner::Stop: return c.aspirated ? 0.09 : 0.05;
        case Manner::Fricative: return 0.09;
        case Manner::Breath: return 0.06;
        case Manner::Affricate: return c.aspirated ? 0.1 : 0.08;
        case Manner::Nasal: return 0.06;
        case Manner::Approximant: return 0.05;
    }
    return 0.0;
}

// AddCoda places some keys from the coda's start and others back from its end: a nasal's 0.09 s
// puts them at 0.035, 0.07 and 0.09. A much shorter time would make them collide.
double CodaSeconds(const Consonant& c) {
    switch (c.manner) {
        case Manner::Nasal: return 0.09;
        case Manner::Approximant: return 0.06;
        case Manner::Fricative: return 0.1;
        default: return 0.06;
    }
}

// Lays one onset consonant from `t`; `next` is what follows it.
void AddOnset(Timeline& line, const Consonant& c, double t, const Formants& next) {
    switch (c.manner) {
        case Manner::Stop: {
            const double bar = c.voiced ? 0.12 : 0.0;  // the low buzz of a voiced closure
            line.Add(t, c.formants, 0.0);
            line.Add(t + 0.005, c.formants, bar);
            line.Add(t + 0.03, c.formants, bar);
            // One millisecond after the closure's last key, so that the burst starts abruptly.
            // Without the key at 0.03 the hiss would swell up through the closure.
            line.Add(t + 0.031, c.formants, 0.0, 0.0, 0.8, c.hissHz);
            line.Add(t + 0.042, c.formants, 0.0, 0.0, 0.0, c.hissHz);
            // The puff of breath grows while the formants move to `next`, then fades into the
            // following key as the voice comes in.
            if (c.aspirated) line.Add(t + 0.08, next, 0.0, 0.45);
            break;
        }
        case Manner::Fricative:
            // The tract already takes the shape of what follows, so it is in place when the hiss
            // ends. The consonant itself is heard through the hiss band.
            line.Add(t, next, c.voiced ? 0.3 : 0.0, 0.0, 0.0, c.hissHz);
            line.Add(t + 0.015, next, c.voiced ? 0.3 : 0.0, 0.0, 0.55, c.hissHz);
            line.Add(t + 0.075, next, c.voiced ? 0.3 : 0.0, 0.0, 0.55, c.hissHz);
            line.Add(t + 0.09, next, 0.0, 0.0, 0.0, c.hissHz);
            break;
        case Manner::Breath:
            line.Add(t, next, 0.0, 0.0);
            line.Add(t + 0.015, next, 0.0, 0.6);
            line.Add(t + 0.05, next, 0.2, 0.5);
            break;
        case Manner::Affricate:
            line.Add(t, c.formants, 0.0);
            line.Add(t + 0.025, c.formants, c.voiced ? 0.1 : 0.0);
            line.Add(t + 0.03, c.formants, 0.0, 0.0, 0.7, c.hissHz);
            line.Add(t + (c.aspirated ? 0.09 : 0.07), next, 0.0, 0.0, 0.4, c.hissHz);
            line.Add(t + OnsetSeconds(c), next, 0.0, 0.0, 0.0, c.hissHz);
            break;
        case Manner::Nasal:
            line.Add(t, c.formants, 0.0);
            line.Add(t + 0.015, c.formants, 0.45);
            line.Add(t + 0.055, c.formants, 0.45);
            break;
        case Manner::Approximant:
            line.Add(t, c.formants, 0.0);
            line.Add(t + 0.02, c.formants, 0.75);
            line.Add(t + 0.04, c.formants, 0.8);
            break;
    }
}

// Lays the coda from `t` (the vowel's end) to `end`.
void AddCoda(Timeline& line, const Consonant& c, double t, double end) {
    // Read before any coda key is laid, while the last key is still the vowel's. A fricative coda
    // holds this shape under its hiss.
    const Formants vowel = line.LastFormants();
    switch (c.manner) {
        case Manner::Nasal:
            line.Add(t + 0.035, c.formants, 0.45);
            line.Add(end - 0.02, c.formants, 0.4);
            line.Add(end, c.formants, 0.0);
            break;
        case Manner::Approximant:
            line.Add(t + 0.04, c.formants, 0.7);
            line.Add(end, c.formants, 0.0);
            break;
        case Manner::Fricative:
            line.Add(t + 0.02, vowel, 0.0, 0.0, 0.45, c.hissHz);
            line.Add(end - 0.02, vowel, 0.0, 0.0, 0.4, c.hissHz);
            line.Add(end, vowel, 0.0, 0.0, 0.0, c.hissHz);
            break;
        default:  // a stop: the voice closes off, then a small release
            line.Add(t + 0.015, c.formants, 0.0);
            line.Add(end - 0.015, c.formants, 0.0);
            line.Add(end - 0.014, c.formants, 0.0, 0.0, 0.3, c.hissHz);
            line.Add(end, c.formants, 0.0, 0.0, 0.0, c.hissHz);
            break;
    }
}

// One syllable's contour in semitones relative to the voice's pitch, its points spread evenly from
// `from` to `to`. The gap after the syllable is not included.
struct PitchSpan {
    double from = 0.0, to = 0.0;
    std::vector<double> points;
};

void Build(const SpeechVoice& voice, Timeline* line, std::vector<PitchSpan>* pitch) {
    double t = 0.0;
    for (const Syllable& syllable : voice.syllables) {
        Spelling spelling;
        if (!Parse(syllable.say, &spelling).empty()) continue;  // recipes are checked on load
        double onset = 0.0;
        for (const Consonant* c : spelling.onset) onset += OnsetSeconds(*c);
        const double coda = spelling.coda != nullptr ? CodaSeconds(*spelling.coda) : 0.0;
        // The vowel gets what the consonants leave of the hold, but at least 0.06 s. "tan" with a
        // hold of 0.3 leaves 0.3 - 0.09 - 0.09 = 0.12. With a hold of 0.2 just 0.02 would remain,
        // so the syllable grows to 0.24 s and later ones move back.
        const double vowelTime = std::max(0.06, syllable.hold - onset - coda);
        const double end = t + onset + vowelTime + coda;
        pitch->push_back({t, end, syllable.pitch});

        double at = t;
        for (size_t i = 0; i < spelling.onset.size(); ++i) {
            const Formants& next = i + 1 < spelling.onset.size()
                                       ? spelling.onset[i + 1]->formants
                                       : spelling.vowels.front();
            AddOnset(*line, *spelling.onset[i], at, next);
            at += OnsetSeconds(*spelling.onset[i]);
        }
        // The vowels: the first is reached after a short glide out of the consonant, later
        // ones are aimed at the middle of their share, the last is held to the vowel's end.
        const double g = syllable.gain;
        const size_t n = spelling.vowels.size();
        // Parse rejects a syllable without a vowel, so n is at least 1. Two vowels in 0.2 s have a
        // share of 0.1: the first is reached at 0.02, the second at 0.15, and it is held from
        // there to 0.17.
        const double share = vowelTime / n;
        const double vowelEnd = at + vowelTime;
        line->Add(at + std::min(0.02, share * 0.3), spelling.vowels[0], g * 0.9);
        for (size_t i = 1; i < n; ++i) {
            line->Add(at + share * (i + 0.5), spelling.vowels[i], g);
        }
        line->Add(vowelEnd - 0.03, spelling.vowels.back(), g);
        if (spelling.coda != nullptr) {
            line->Add(vowelEnd, spelling.vowels.back(), g * 0.8);
            AddCoda(*line, *spelling.coda, vowelEnd, end);
        } else {
            // With no coda the voice fades over the last 30 ms. The codas also end on a silent
            // key, so the gap between syllables interpolates from silence.
            line->Add(vowelEnd, spelling.vowels.back(), 0.0);
        }
        t = end + syllable.gap;
    }
}

double PitchAt(const std::vector<PitchSpan>& spans, double t) {
    if (spans.empty()) return 0.0;
    const PitchSpan* span = &spans.front();
    // The last span that has begun wins, so a gap keeps the final pitch of the syllable before it.
    for (const PitchSpan& s : spans) {
        if (s.from <= t) span = &s;
    }
    const auto& p = span->points;
    if (p.empty()) return 0.0;
    if (p.size() == 1) return p.front();
    // Position along the points: with points 0, 4, 2, three quarters of the span gives x = 1.5 and
    // so 4 + (2 - 4) * 0.5 = 3. At the very end i is held at the last pair, which yields the last
    // point without reading past it.
    const double x = std::clamp((t - span->from) / std::max(1e-6, span->to - span->from), 0.0, 1.0) *
                     static_cast<double>(p.size() - 1);
    const size_t i = std::min(static_cast<size_t>(x), p.size() - 2);
    return p[i] + (p[i + 1] - p[i]) * (x - i);
}

// A Klatt resonator: a two-pole filter with unity gain at 0 Hz, so that a cascade of them
// shapes the spectrum without changing the loudness of the low end.
class Resonator {
public:
    // Changes the coefficients but keeps y1_ and y2_, so the filter can be retuned in the middle
    // of a sound without a restart. A positive bandwidth keeps r below 1 and the filter stable.
    void Set(double hz, double bandwidth) {
        const double r = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
        c_ = -r * r;
        b_ = 2.0 * r * std::cos(kTwoPi * hz / kSampleRate);
        a_ = 1.0 - b_ - c_;
    }
    double Process(double x) {
        const double y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a_ = 1.0, b_ = 0.0, c_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// A band pass with 0 dB at its centre (the hiss of s, sh, bursts).
class BandPass {
public:
    void Set(double hz, double q) {
        // The cap keeps the centre below half the sample rate, where sin(w) is positive and the
        // filter stays stable.
        const double w = kTwoPi * std::min(hz, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        const double y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0.0, a1_ = 0.0, a2_ = 0.0, x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// `index` remembers the current key between calls, which saves a search but means that t must not
// go backwards. `keys` must not be empty. Before the first key and after the last one, that key is
// returned unchanged.
Key Interpolate(const std::vector<Key>& keys, size_t* index, double t) {
    while (*index + 1 < keys.size() && keys[*index + 1].t <= t) ++*index;
    const Key& a = keys[*index];
    if (*index + 1 >= keys.size() || t <= a.t) return a;
    const Key& b = keys[*index + 1];
    const double x = (t - a.t) / std::max(1e-9, b.t - a.t);
    auto mix = [x](double p, double q) { return p + (q - p) * x; };
    Key k;
    k.t = t;
    k.formants = {mix(a.formants.f1, b.formants.f1), mix(a.formants.f2, b.formants.f2),
                  mix(a.formants.f3, b.formants.f3)};
    k.voice = mix(a.voice, b.voice);
    k.breath = mix(a.breath, b.breath);
    k.hiss = mix(a.hiss, b.hiss);
    k.hissHz = mix(a.hissHz, b.hissHz);
    return k;
}

}  // namespace

std::string CheckSpelling(std::string_view say) {
    // Parse would report a missing vowel here, so the empty case has its own message. Other
    // spellings go through the same Parse as in Build, which skips a syllable that fails it.
    if (say.empty()) return "it is empty";
    Spelling spelling;
    return Parse(say, &spelling);
}

double SpeechSeconds(const SpeechVoice& voice) {
    Timeline line;
    std::vector<PitchSpan> pitch;
    Build(voice, &line, &pitch);
    // The earlier gaps are already in the key times; the last one has no key after it and is added
    // here.
    double end = line.Keys().empty() ? 0.0 : line.Keys().back().t;
    if (!voice.syllables.empty()) end += voice.syllables.back().gap;
    return end;
}

std::vector<float> RenderSpeech(const SpeechVoice& voice, size_t frames, uint64_t seed) {
    Timeline line;
    std::vector<PitchSpan> pitch;
    Build(voice, &line, &pitch);
    // The result has exactly `frames` samples: speech that is longer is cut, and a shorter one is
    // followed by silence.
    std::vector<float> out(frames, 0.0f);
    const std::vector<Key>& keys = line.Keys();
    if (keys.empty()) return out;

    // Coefficients follow the timeline every kControl samples (0.36 ms): smooth enough for
    // formant glides, and a sixteenth of the cost of updating them every sample.
    constexpr size_t kControl = 16;
    constexpr std::array<double, 4> kBandwidth = {90.0, 110.0, 170.0, 250.0};
    constexpr double kFourth = 3700.0;
    constexpr double kTopHarmonicHz = 5500.0;

    Noise noise(seed);
    std::array<Resonator, 4> tract;
    BandPass hissFilter;
    size_t index = 0;
    Key key = keys.front();
    double phase = 0.0;
    const double scale = voice.formantScale;

    for (size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        if (n % kControl == 0) {
            key = Interpolate(keys, &index, t);
            tract[0].Set(key.formants.f1 * scale, kBandwidth[0]);
            tract[1].Set(key.formants.f2 * scale, kBandwidth[1]);
            tract[2].Set(key.formants.f3 * scale, kBandwidth[2]);
            tract[3].Set(kFourth * scale, kBandwidth[3]);
            hissFilter.Set(key.hissHz, 1.6);
        }
        // Pitch: the syllable's contour, a gentle vibrato and a slow wander so that held
        // vowels do not sound like a machine.
        const double semitones = PitchAt(pitch, t) +
                                 voice.vibrato * std::sin(kTwoPi * 5.5 * t) +
                                 0.12 * std::sin(kTwoPi * 0.7 * t + 1.0);
        // Twelve semitones double the frequency, so a contour point of 12 turns a pitch of 200 Hz
        // into 400 Hz, before vibrato and wander.
        const double f0 = voice.pitch * std::pow(2.0, semitones / 12.0);
        // The phase is summed in cycles rather than computed from t, so a changing pitch bends the
        // wave without a jump. Wrapping it to 0..1 keeps its precision in long renders.
        phase += f0 / kSampleRate;
        phase -= std::floor(phase);

        // The glottal buzz: harmonics falling as 1/k up to kTopHarmonicHz (band-limited, so
        // high voices do not alias), built by the sine-sum recurrence from one sin and cos.
        double buzz = 0.0;
        if (key.voice > 0.0) {
            // At 220 Hz this gives 25 harmonics. The lower limit of 1 keeps the fundamental for a
            // pitch above kTopHarmonicHz.
            const int harmonics = std::max(1, static_cast<int>(kTopHarmonicHz / f0));
            const double s1 = std::sin(kTwoPi * phase), c1 = std::cos(kTwoPi * phase);
            double sk = s1, ck = c1;
            for (int k = 1; k <= harmonics; ++k) {
                buzz += sk / k;
                // Held in `next` because the cosine's update still needs the old sine.
                const double next = sk * c1 + ck * s1;
                ck = ck * c1 - sk * s1;
                sk = next;
            }
        }
        const double white = noise.Signed();
        // voice.breath trades buzz for noise inside the voiced part: at 0.3 it is 0.7 of the buzz
        // plus 0.6 of the noise. key.breath adds noise that needs no voice, as in h.
        const double excitation = key.voice * (buzz * (1.0 - voice.breath) +
                                               white * voice.breath * 2.0) +
                                  key.breath * white * 0.6;
        double y = excitation;
        for (Resonator& r : tract) y = r.Process(y);
        // With the hiss off the filter is still fed zeros, so its ringing dies away instead of
        // being kept and released at the next consonant. The hiss is added after the tract, so
        // formantScale does not move it.
        const double hiss = key.hiss > 0.0 ? hissFilter.Process(noise.Signed()) * key.hiss * 0.25
                                           : hissFilter.Process(0.0);
        out[n] = static_cast<float>(y * 0.02 + hiss);
    }
    FilterBuffer(out, 0.0, 70.0);
    return out;
}

}  // namespace bake::sound
