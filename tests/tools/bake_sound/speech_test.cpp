// The formant voice: which spellings read, and that the sound follows the syllables: their
// timing, their pitch and their vowels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sound_test_support.h"
#include "tools/bake/sound/dsp.h"
#include "tools/bake/sound/speech.h"

namespace bake::sound::test {
namespace {

struct SpellingCase {
    const char* say;
    const char* problem;  // empty when it reads
};

const SpellingCase kSpellings[] = {
    {"a", ""},        {"huan", ""},      {"ying", ""},       {"greit", ""},
    {"zhuang", ""},   {"k@m", ""},       {"chi", ""},        {"trai", ""},
    {"", "it is empty"},
    {"xq", "it has no vowel (a e i o u @)"},
    {"hav", "'v' cannot end a syllable (codas: ng n m t k p d l s)"},
    {"vai", "'v' is not a sound"},
    {"hanx", "'nx' cannot end a syllable (codas: ng n m t k p d l s)"},
};

TEST(BakeSoundSpeech, SpellingsReadOrNameTheirProblem) {
    for (const SpellingCase& c : kSpellings) {
        EXPECT_EQ(CheckSpelling(c.say), c.problem) << "'" << c.say << "'";
    }
}

Pcm Speak(SpeechVoice voice) {
    const double seconds = SpeechSeconds(voice) + 0.05;
    Pcm pcm;
    pcm.samples = RenderSpeech(voice, static_cast<size_t>(seconds * kSampleRate), 11);
    return pcm;
}

// The lag (in frames) of the strongest repetition between 2.5 and 10 ms: one pitch period.
double PeriodFrames(const Pcm& pcm, double from, double to) {
    const size_t a = static_cast<size_t>(from * kSampleRate);
    const size_t b = static_cast<size_t>(to * kSampleRate);
    double bestScore = -1.0;
    size_t best = 0;
    for (size_t lag = kSampleRate / 400; lag <= kSampleRate / 100; ++lag) {
        double score = 0.0;
        for (size_t i = a; i + lag < b; ++i) score += pcm.samples[i] * pcm.samples[i + lag];
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return static_cast<double>(best);
}

// Loudness of the changes between samples against the loudness of the samples: higher
// when more of the energy sits in high frequencies.
double Brightness(const Pcm& pcm, double from, double to) {
    const size_t a = static_cast<size_t>(from * kSampleRate);
    const size_t b = static_cast<size_t>(to * kSampleRate);
    double level = 0.0, change = 0.0;
    for (size_t i = a + 1; i < b; ++i) {
        level += pcm.samples[i] * pcm.samples[i];
        const double d = pcm.samples[i] - pcm.samples[i - 1];
        change += d * d;
    }
    return std::sqrt(change / level);
}

// Share of a stretch's energy between two frequencies (a Hann-windowed Goertzel scan).
double BandShare(const Pcm& pcm, double from, double to, double lowHz, double highHz) {
    const size_t a = static_cast<size_t>(from * kSampleRate);
    const size_t n = static_cast<size_t>((to - from) * kSampleRate);
    std::vector<double> x(n);
    double total = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (n - 1));
        x[i] = pcm.samples[a + i] * w;
        total += x[i] * x[i];
    }
    auto power = [&](double hz) {
        const double k = 2.0 * std::cos(2.0 * M_PI * hz / kSampleRate);
        double s1 = 0.0, s2 = 0.0;
        for (double v : x) {
            const double s = v + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        return s1 * s1 + s2 * s2 - k * s1 * s2;
    };
    // Bins 1 / (to - from) apart cover the band once; Parseval makes the sum a share.
    const double bin = 1.0 / (to - from);
    double band = 0.0;
    for (double hz = lowHz; hz < highHz; hz += bin) band += power(hz);
    return 2.0 * band / (static_cast<double>(n) * total);
}

TEST(BakeSoundSpeech, SyllablesSoundWhereTheyAreAndGapsAreSilent) {
    SpeechVoice voice;
    voice.syllables = {{"ma", 0.3, {0}, 1.0, 0.3}, {"ma", 0.3, {0}, 1.0, 0.0}};
    EXPECT_NEAR(SpeechSeconds(voice), 0.9, 1e-9);
    const Pcm pcm = Speak(voice);
    const double first = Rms(pcm, 0, 0.1, 0.25);
    const double gap = Rms(pcm, 0, 0.35, 0.55);
    const double second = Rms(pcm, 0, 0.7, 0.85);
    EXPECT_GT(first, 0.01);
    EXPECT_GT(second, 0.01);
    EXPECT_LT(gap, first * 0.02);
    EXPECT_LT(std::abs(pcm.samples.back()), 1e-4f);
}

TEST(BakeSoundSpeech, ThePitchFollowsTheBaseAndTheContour) {
    SpeechVoice voice;
    voice.vibrato = 0.0;
    voice.pitch = 200.0;
    voice.syllables = {{"a", 0.5, {0}, 1.0, 0.0}, {"a", 0.5, {12}, 1.0, 0.0}};
    const Pcm pcm = Speak(voice);
    // 200 Hz is 220.5 frames; an octave up (12 semitones) is half that. The slow wander of
    // the voice stays within a fifth of a semitone.
    EXPECT_NEAR(PeriodFrames(pcm, 0.15, 0.35), 220.5, 3.0);
    EXPECT_NEAR(PeriodFrames(pcm, 0.65, 0.85), 110.25, 2.0);
}

TEST(BakeSoundSpeech, VowelsAndHissesHaveTheirOwnColour) {
    SpeechVoice voice;
    voice.syllables = {{"u", 0.4, {0}, 1.0, 0.1}, {"i", 0.4, {0}, 1.0, 0.1},
                       {"sa", 0.4, {0}, 1.0, 0.0}};
    const Pcm pcm = Speak(voice);
    // 'i' carries its second formant near 2.9 kHz, 'u' near 0.9 kHz.
    const double uHigh = BandShare(pcm, 0.1, 0.3, 2400, 3400);
    const double iHigh = BandShare(pcm, 0.6, 0.8, 2400, 3400);
    const double uLow = BandShare(pcm, 0.1, 0.3, 700, 1100);
    const double iLow = BandShare(pcm, 0.6, 0.8, 700, 1100);
    EXPECT_GT(iHigh, uHigh * 4);
    EXPECT_GT(uLow, iLow * 4);
    // The hiss at the start of "sa" is far brighter than any vowel.
    EXPECT_GT(Brightness(pcm, 1.02, 1.07), 3 * Brightness(pcm, 0.6, 0.8));
}

TEST(BakeSoundSpeech, TheSameVoiceAndSeedGiveTheSameSamples) {
    SpeechVoice voice;
    voice.syllables = {{"shao", 0.3, {0, 4}, 1.0, 0.0}};
    EXPECT_EQ(RenderSpeech(voice, 20000, 5), RenderSpeech(voice, 20000, 5));
    EXPECT_NE(RenderSpeech(voice, 20000, 5), RenderSpeech(voice, 20000, 6));
}

}  // namespace
}  // namespace bake::sound::test
