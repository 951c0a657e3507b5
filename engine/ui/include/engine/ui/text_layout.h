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
//   - a word longer than the whole line is broken between characters.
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

struct TextLine {
    size_t begin = 0, end = 0;  // [begin, end) of the code points, without the break
    float width = 0;            // trailing spaces not counted
};

// Breaks `text` into lines no wider than `maxWidth` (a negative width:
// no wrapping, only "\n"). `advance(prev, c)` is the room a character
// takes after `prev` (0 at a line start), kerning included.
std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth,
                                 const std::function<float(char32_t prev, char32_t c)>& advance);

}  // namespace engine
