#include "engine/ui/text_layout.h"

#include "engine/text/utf16.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view s) { return Utf8ToCodePoints(s); }

bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||   // radicals
           (c >= 0x3000 && c <= 0x303F) ||   // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) ||   // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) ||   // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||   // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // ideographs, supplementary planes
}

bool IsClosingPunctuation(char32_t c) {
    switch (c) {
        case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：':
        case U'；': case U'」': case U'』': case U'）': case U'】': case U'〕': case U'》':
        case U'〉': case U'ー': case U'…': case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ':
        case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ': case U'ァ': case U'ィ':
        case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ':
        case U'!': case U'?': case U',': case U'.': case U':': case U';': case U')':
            return true;
        default:
            return false;
    }
}

bool IsOpeningPunctuation(char32_t c) {
    switch (c) {
        case U'「': case U'『': case U'（': case U'【': case U'〔': case U'《': case U'〈': case U'(':
            return true;
        default:
            return false;
    }
}

namespace {

// Whether a line may break between a and b (b starting the next line).
bool BreakBetween(char32_t a, char32_t b) {
    if (IsSpace(a)) return !IsSpace(b);
    if (IsClosingPunctuation(b) || IsOpeningPunctuation(a)) return false;
    return IsBreakAnywhere(a) || IsBreakAnywhere(b);
}

}  // namespace

std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth,
                                 const std::function<float(char32_t, char32_t)>& advance) {
    std::vector<TextLine> lines;
    const bool wrap = maxWidth >= 0;
    auto trim = [&text](TextLine& line) {
        // The spaces at the end of a line are dropped.
        while (line.end > line.begin && IsSpace(text[line.end - 1])) --line.end;
    };
    size_t begin = 0;
    for (;;) {
        TextLine line{begin, begin, 0};
        float x = 0;           // pen after the last character
        float inkWidth = 0;    // width without trailing spaces
        size_t breakAt = 0;    // where the next line would start (0: no chance yet)
        float breakWidth = 0;  // the line's width if it ended there
        char32_t prev = 0;
        size_t next = text.size();  // where the following line starts
        bool more = false;          // another line follows
        size_t i = begin;
        for (; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'\n') {
                line.end = i;
                line.width = inkWidth;
                next = i + 1;
                more = true;
                break;
            }
            if (i > begin && BreakBetween(text[i - 1], c)) {
                breakAt = i;
                breakWidth = inkWidth;
            }
            const float w = advance(prev, c);
            if (wrap && !IsSpace(c) && x + w > maxWidth && i > begin) {
                const bool atChance = breakAt > begin;
                line.end = atChance ? breakAt : i;
                line.width = atChance ? breakWidth : inkWidth;
                next = line.end;
                while (next < text.size() && IsSpace(text[next])) ++next;
                more = next < text.size();
                break;
            }
            x += w;
            if (!IsSpace(c)) inkWidth = x;
            prev = c;
        }
        if (i == text.size()) {
            line.end = i;
            line.width = inkWidth;
        }
        trim(line);
        lines.push_back(line);
        if (!more) break;
        begin = next;
    }
    return lines;
}

}  // namespace engine
