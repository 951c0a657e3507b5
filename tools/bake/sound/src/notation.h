#pragma once
// Pitch names and the note text of music tracks.
//
// Note text is space-separated tokens, one per grid step:
//   1..7      a degree of the recipe's scale; # or b before it raises or lowers a semitone;
//             ' after it goes an octave up, , an octave down (several allowed: 1'' or 5,,)
//   1/3/5     several degrees at once (a chord)
//   @4 @57    the scale's triad on degree 4; a trailing 7 adds the seventh (@5 7 is "@57")
//   -         holds the note before for one more step
//   .         a rest
//   |         a bar line: optional, but where present every bar must have the bar's steps
// A note token may end in ! (accent, 1.25 x) or ? (soft, 0.6 x).
// Hit text (drum tracks) has x (hit), X (accent), o (soft), - (hold), . and |.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/sound/recipe.h"

namespace bake::sound {

// "A4" -> 440, "C#5", "Bb3": Hz, equal temperament with A4 = 440 Hz.
std::optional<double> NoteFrequency(std::string_view name);

// "C", "F#", "Bb" -> semitones above C (0..11).
std::optional<int> KeySemitone(std::string_view name);

// "major", "minor", "dorian", "mixolydian", "lydian", "harmonicMinor": semitones of its seven
// degrees above the tonic.
std::optional<std::span<const int>> ScaleSteps(std::string_view name);

// Hz of a note `semitones` above the tonic (`key`, `octave`).
double TrackFrequency(int key, int octave, int semitones);

// Parses a track's text. `barSteps` is the steps of one bar. On failure returns nullopt with
// the problem (which token, which bar) in `*error`.
std::optional<std::vector<TrackNote>> ParseTrackText(std::string_view text, bool hits,
                                                     std::span<const int> scale, int barSteps,
                                                     int* patternSteps, std::string* error);

}  // namespace bake::sound
