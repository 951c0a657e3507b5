#pragma once
// Line breaking and glyph placement for interface texts, apart from any
// font so the rules can be tested on their own.
//
// Breaking (with a width limit):
//   - "\n" always ends a line;
//   - spaced scripts wrap between words: a line may end after a space (the
//     spaces at the end of a line take no room);
//   - Chinese, Japanese kana and ideographs may break between any two
//     characters, except before closing punctuation (、。，．！？」』）】
//     and the like) and after opening punctuation;
//   - a line may end after a hyphen that joins two letters ("E-Mail");
//   - a word longer than the whole line is handled as the rules say: left
//     whole (the line runs wider than the limit, for best fit to notice),
//     hyphenated at one of its dictionary points (the line ends with a
//     hyphen), or, as the last resort, broken between characters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 to code points; malformed bytes become U+FFFD (engine::Utf8ToCodePoints, the one
// decoder of the engine).
std::u32string DecodeUtf8(std::string_view text);

// Characters that may be broken around like ideographs.
bool IsBreakAnywhere(char32_t c);
bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);
inline bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// A letter of a word that may be hyphenated (Latin, Greek, Cyrillic and the like; not CJK).
bool IsWordLetter(char32_t c);

// The sign drawn at the end of a line that ends inside a hyphenated word.
inline constexpr char32_t kHyphenSign = U'-';

struct TextLine {
    size_t begin = 0, end = 0;  // [begin, end) of the code points, without the break
    float width = 0;            // trailing spaces not counted, the hyphen sign counted
    bool hyphen = false;        // ends inside a word: drawn with kHyphenSign after `end`
};

// What becomes of a word too long for a line of its own.
enum class LongWords {
    KeepWhole,  // the line runs wider than the limit
    Hyphenate,  // ends the line at a dictionary point that fits, with a hyphen (else whole)
    Cut,        // breaks between any two characters
};

// The points where a word may be hyphenated: `points` gets each i (0 < i < word.size())
// such that the word may end a line before word[i]. `word` holds letters only.
using HyphenPoints = std::function<void(std::u32string_view word, std::vector<size_t>& points)>;

struct BreakRules {
    LongWords longWords = LongWords::Cut;
    HyphenPoints hyphenPoints;  // used by LongWords::Hyphenate
};

// Breaks `text` into lines no wider than `maxWidth` (a negative width:
// no wrapping, only "\n"). `advance(prev, c)` is the room a character
// takes after `prev` (0 at a line start), kerning included.
std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth,
                                 const std::function<float(char32_t prev, char32_t c)>& advance,
                                 const BreakRules& rules = {});

}  // namespace engine
