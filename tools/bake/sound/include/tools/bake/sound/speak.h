#pragma once
// Voice lines spoken by espeak-ng (its library, the voices of the espeak-ng-data package) and
// shaped into the game's friendly, child-directed voice: a female voice raised in pitch over a
// wide range, a rate slower than the engine's own, and a slightly smaller vocal tract (every
// formant raised by `formantScale`, by speaking at the rate divided by the scale and playing
// the result faster by the scale). The defaults below are that voice.
//
// Each line is spoken in a child process forked for it: espeak-ng keeps synthesis state between
// utterances of one process (the same text spoken twice differs in its last bits), while the
// first utterance of a fresh process is always the same, so forking keeps the bake reproducible
// whatever was spoken before.
#include <optional>
#include <string>
#include <vector>

namespace bake::sound {

struct SpokenLine {
    // What is said: English words ("Try again!"), or for Mandarin pinyin with tone numbers
    // ("zai4 lai2 yi2 ci4"), which the pinyin voice reads more reliably than characters.
    std::string text;
    // espeak-ng voice name with a variant: "en-us+f2", "cmn-latn-pinyin+f2".
    std::string voice;
    int rate = 150;             // words per minute as heard (espeak-ng's own is 175)
    int pitch = 90;             // espeak-ng base pitch, 0..100 (50 is its default)
    int range = 90;             // espeak-ng pitch range, 0 monotone .. 100 lively
    double formantScale = 1.05; // 1 keeps the voice's vocal tract; above 1 a smaller one
};

// Mono samples at kSampleRate, leading and trailing silence trimmed to 10 ms. On failure
// (an unknown voice, empty text, no speech engine data) nullopt and one sentence in `*error`.
std::optional<std::vector<float>> Speak(const SpokenLine& line, std::string* error);

// "espeak-ng 1.51": part of every voice's fingerprint, so a new engine remakes the voices.
std::string SpeechEngineVersion();

}  // namespace bake::sound
