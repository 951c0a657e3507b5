#pragma once
// A small formant synthesiser for the game's voice clips: syllables written in a simple
// spelling ("wel", "k@m", "huan") are turned into a timeline of vocal-tract settings and
// rendered as a band-limited glottal buzz through a cascade of formant resonators, with
// noise for breath and hissing consonants. It gives friendly, child-like "voice-like"
// syllables with the vowels and pitch contour of a word; it is not intelligible speech.
//
// Spelling of one syllable: onset consonants, one or more vowels, optional coda.
//   onsets  b d g p t k m n l r w y h s sh f x z zh j q ch c
//   vowels  a e i o u @ (schwa); several glide into one another ("ai", "uan")
//   codas   n ng m t k p d l s
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

struct Syllable {
    std::string say;
    double hold = 0.25;            // seconds, onset to end of the coda
    std::vector<double> pitch;     // contour in semitones above the voice's base, spread evenly
                                   // over the syllable (one value: level)
    double gain = 1.0;
    double gap = 0.0;              // silence after it, seconds
};

struct SpeechVoice {
    double pitch = 300.0;        // Hz of the base pitch
    double formantScale = 1.15;  // 1 = adult; above 1 a smaller, younger vocal tract
    double breath = 0.04;        // share of breath noise in the voiced sound, 0..1
    double vibrato = 0.25;       // semitones either way, at 5.5 Hz
    std::vector<Syllable> syllables;
};

// Checks one syllable's spelling: empty when it reads, else a sentence naming the sound
// that does not ("'q' cannot end a syllable").
std::string CheckSpelling(std::string_view say);

// Seconds until the last syllable's end (gaps included).
double SpeechSeconds(const SpeechVoice& voice);

// Mono samples at kSampleRate, `frames` long (at least SpeechSeconds); deterministic: the
// breath noise is seeded with `seed`.
std::vector<float> RenderSpeech(const SpeechVoice& voice, size_t frames, uint64_t seed);

}  // namespace bake::sound
