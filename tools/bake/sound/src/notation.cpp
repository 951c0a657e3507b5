/*
 * Parses the text notation for tracks and note names, and converts pitches to frequencies.
 * ParseTrackText splits the text at whitespace and walks the tokens as a grid of equal steps,
 * handing melodic ones to ParseNoteToken, which reads chords or degrees against the given scale.
 * Notes come out as semitones relative to the key, so the same text can be played in any key;
 * TrackFrequency adds key and octave later. Each parser rejects a token it cannot use up
 * completely.
 */
#include "notation.h"

#include <array>
#include <cctype>
#include <cmath>

namespace bake::sound {

namespace {

struct ScaleEntry {
    std::string_view name;
    std::array<int, 7> steps;
};

// Semitones above the key note for degrees 1 to 7. ScaleSteps returns views into this table, which
// stay valid as it has static lifetime.
constexpr std::array<ScaleEntry, 6> kScales = {{
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    {"harmonicMinor", {0, 2, 3, 5, 7, 8, 11}},
}};

// Counted from C, because octave numbers change at C; the index is the letter minus 'A', so A
// comes first with 9.
constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

// Parses "C", "F#", "Bb" at the front of `text`; returns the characters used, 0 when none.
size_t ParsePitchClass(std::string_view text, int* semitone) {
    if (text.empty()) return 0;
    const char letter = text[0];
    if (letter < 'A' || letter > 'G') return 0;
    // May leave the range 0 to 11: Cb gives -1 and B# gives 12. NoteFrequency relies on this, so
    // that Cb4 lands on B3, while KeySemitone wraps it.
    int value = kLetterSemitones[letter - 'A'];
    size_t used = 1;
    if (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        value += text[used] == '#' ? 1 : -1;
        ++used;
    }
    *semitone = value;
    return used;
}

std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // Trailing whitespace leaves an empty run, which must not become a token. The views point
        // into `text`, which has to outlive them.
        if (j > i) tokens.push_back(text.substr(i, j - i));
        i = j;
    }
    return tokens;
}

int DegreeSemitones(std::span<const int> scale, int degree) {
    // degree counts from 0 here; degrees past the seventh climb into the next octave.
    return scale[degree % 7] + 12 * (degree / 7);
}

// One degree with its accidental and octave marks: "#4'", "b7,", "5".
bool ParseDegree(std::string_view token, std::span<const int> scale, int* semitones) {
    // The accidental comes first, then one digit, then any number of octave marks. In major, "#4'"
    // is 5 + 1 + 12 = 18 and "b7," is 11 - 1 - 12 = -2.
    size_t i = 0;
    int accidental = 0;
    if (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
        accidental = token[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= token.size() || token[i] < '1' || token[i] > '7') return false;
    const int degree = token[i] - '1';
    ++i;
    int octave = 0;
    for (; i < token.size(); ++i) {
        if (token[i] == '\'') {
            ++octave;
        } else if (token[i] == ',') {
            --octave;
        } else {
            return false;
        }
    }
    *semitones = DegreeSemitones(scale, degree) + accidental + 12 * octave;
    return true;
}

// "@4", "@57", "@6,": the diatonic triad (or seventh chord) on a degree.
bool ParseChord(std::string_view token, std::span<const int> scale, std::vector<int>* out) {
    if (token.size() < 2 || token[0] != '@' || token[1] < '1' || token[1] > '7') return false;
    const int root = token[1] - '1';
    size_t i = 2;
    bool seventh = false;
    // A 7 straight after the degree asks for a seventh chord, so "@57" is degree 5 with its
    // seventh.
    if (i < token.size() && token[i] == '7') {
        seventh = true;
        ++i;
    }
    int octave = 0;
    for (; i < token.size(); ++i) {
        if (token[i] == '\'') {
            ++octave;
        } else if (token[i] == ',') {
            --octave;
        } else {
            return false;
        }
    }
    out->clear();
    for (int third = 0; third < (seventh ? 4 : 3); ++third) {
        // Stacks every other scale degree, which keeps the chord in the scale. In major, "@4"
        // takes degrees 3, 5 and 7 counted from 0, giving 5, 9 and 12.
        out->push_back(DegreeSemitones(scale, root + 2 * third) + 12 * octave);
    }
    return true;
}

bool ParseNoteToken(std::string_view token, std::span<const int> scale, std::vector<int>* out) {
    if (!token.empty() && token[0] == '@') return ParseChord(token, scale, out);
    out->clear();
    size_t begin = 0;
    // The `<=` lets a trailing slash or an empty token produce an empty part, which ParseDegree
    // rejects. After the last part, begin is past the size and the loop ends.
    while (begin <= token.size()) {
        size_t end = token.find('/', begin);
        if (end == std::string_view::npos) end = token.size();
        int semitones = 0;
        if (!ParseDegree(token.substr(begin, end - begin), scale, &semitones)) return false;
        out->push_back(semitones);
        begin = end + 1;
    }
    return !out->empty();
}

}  // namespace

// Needs a pitch and exactly one octave digit. A4 gives 12 * 5 + 9 = 69, the MIDI note tuned to 440
// Hz, and each semitone multiplies by the twelfth root of 2.
std::optional<double> NoteFrequency(std::string_view name) {
    int semitone = 0;
    const size_t used = ParsePitchClass(name, &semitone);
    if (used == 0 || used >= name.size()) return std::nullopt;
    const std::string_view octaveText = name.substr(used);
    if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '9') return std::nullopt;
    const int octave = octaveText[0] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<int> KeySemitone(std::string_view name) {
    int semitone = 0;
    // An empty name uses 0 characters and so matches its own length, which is why it needs its own
    // test.
    if (ParsePitchClass(name, &semitone) != name.size() || name.empty()) return std::nullopt;
    // Adding 12 first keeps Cb from going negative: -1 becomes 11, and B# becomes 0.
    return (semitone + 12) % 12;
}

std::optional<std::span<const int>> ScaleSteps(std::string_view name) {
    for (const ScaleEntry& entry : kScales) {
        if (entry.name == name) return std::span<const int>(entry.steps);
    }
    return std::nullopt;
}

double TrackFrequency(int key, int octave, int semitones) {
    const int midi = 12 * (octave + 1) + key + semitones;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<std::vector<TrackNote>> ParseTrackText(std::string_view text, bool hits,
                                                     std::span<const int> scale, int barSteps,
                                                     int* patternSteps, std::string* error) {
    std::vector<TrackNote> notes;
    int step = 0;
    int bar = 1;
    int barStart = 0;
    bool sawBarLine = false;
    bool open = false;  // the last step sounded (or held) a note that "-" may extend
    // Error must not be null, as it is written without a check. *patternSteps is set only on
    // success.
    auto fail = [&](std::string message) {
        *error = std::move(message);
        return std::nullopt;
    };
    for (std::string_view token : SplitTokens(text)) {
        const std::string quoted = "'" + std::string(token) + "'";
        if (token == "|") {
            // A bar line closes the bar before it, so a line at the very start counts as a bar of
            // 0 steps. It takes no step and leaves `open` alone, so a note can be held across it.
            if (step - barStart != barSteps) {
                return fail("bar " + std::to_string(bar) + " has " +
                            std::to_string(step - barStart) + " steps, a bar has " +
                            std::to_string(barSteps));
            }
            sawBarLine = true;
            barStart = step;
            ++bar;
            continue;
        }
        if (token == ".") {
            open = false;
            ++step;
            continue;
        }
        if (token == "-") {
            // Since `open` is set only after a note is added, passing this test also means that
            // notes is not empty.
            if (!open) return fail("'-' in bar " + std::to_string(bar) + " holds no note");
            ++notes.back().length;
            ++step;
            continue;
        }
        TrackNote note;
        note.step = step;
        if (hits) {
            if (token == "x") {
                note.velocity = 1.0;
            } else if (token == "X") {
                note.velocity = 1.25;
            } else if (token == "o") {
                note.velocity = 0.55;
            } else {
                return fail("unknown hit " + quoted + " in bar " + std::to_string(bar) +
                            " (hits are x, X, o, -, . and |)");
            }
            // Hits have no pitch of their own, so they get a single offset of 0.
            note.semitones = {0};
        } else {
            std::string_view body = token;
            // The length test keeps a lone "!" or "?" whole, so it is reported as an unknown note.
            if (body.size() > 1 && (body.back() == '!' || body.back() == '?')) {
                note.velocity = body.back() == '!' ? 1.25 : 0.6;
                body.remove_suffix(1);
            }
            if (!ParseNoteToken(body, scale, &note.semitones)) {
                return fail("unknown note " + quoted + " in bar " + std::to_string(bar) +
                            " (notes are degrees 1-7 with #, b, ', , or chords like 1/3/5 "
                            "and @4)");
            }
        }
        notes.push_back(std::move(note));
        open = true;
        ++step;
    }
    if (step == 0) return fail("has no steps");
    // The closing bar line may be left out, but the last bar must still be full: with 4 steps to a
    // bar, "1 2 3 4 | 5 6" fails in bar 2. Text without bar lines may have any length.
    if (sawBarLine && step != barStart && step - barStart != barSteps) {
        return fail("bar " + std::to_string(bar) + " has " + std::to_string(step - barStart) +
                    " steps, a bar has " + std::to_string(barSteps));
    }
    *patternSteps = step;
    return notes;
}

}  // namespace bake::sound
