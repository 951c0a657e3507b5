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

bool IsWordLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    if (c == 0xD7 || c == 0xF7) return false;     // the multiplication and division signs
    return (c >= 0xC0 && c <= 0x24F) ||           // Latin-1 letters, Latin Extended-A and -B
           (c >= 0x370 && c <= 0x3FF) ||          // Greek
           (c >= 0x400 && c <= 0x52F) ||          // Cyrillic
           (c >= 0x1E00 && c <= 0x1EFF);          // Latin Extended Additional
}

namespace {

// Whether a line may break before text[i] (i > 0; text[i] starting the next line).
bool BreakBefore(const std::u32string& text, size_t i) {
    const char32_t a = text[i - 1], b = text[i];
    if (IsSpace(a)) return !IsSpace(b);
    if (a == U'-' && i >= 2 && IsWordLetter(text[i - 2]) && IsWordLetter(b)) return true;
    if (IsClosingPunctuation(b) || IsOpeningPunctuation(a)) return false;
    return IsBreakAnywhere(a) || IsBreakAnywhere(b);
}

float WidthOf(const std::u32string& text, size_t from, size_t to,
              const std::function<float(char32_t, char32_t)>& advance) {
    float x = 0;
    char32_t prev = 0;
    for (size_t k = from; k < to; ++k) {
        x += advance(prev, text[k]);
        prev = text[k];
    }
    return x;
}

// Ends `line` (starting at line.begin) inside the word it starts with, at the last dictionary
// point where the part and a hyphen fit `maxWidth`. The word runs to the next space; its runs of
// letters are hyphenated each ("d’utilisation": "utilisation"; "(Datenschutz)": "Datenschutz").
// False when no point fits.
bool Hyphenate(const std::u32string& text, float maxWidth,
               const std::function<float(char32_t, char32_t)>& advance, const HyphenPoints& points,
               TextLine& line) {
    if (!points) return false;
    size_t wordEnd = line.begin;
    while (wordEnd < text.size() && !IsSpace(text[wordEnd]) && text[wordEnd] != U'\n') ++wordEnd;
    std::vector<size_t> at, found;  // found: positions in `text`, increasing
    for (size_t first = line.begin; first < wordEnd;) {
        if (!IsWordLetter(text[first])) {
            ++first;
            continue;
        }
        size_t last = first;
        while (last < wordEnd && IsWordLetter(text[last])) ++last;
        if (last - first >= 2) {
            at.clear();
            points(std::u32string_view(text).substr(first, last - first), at);
            for (size_t p : at)
                if (p > 0 && p < last - first) found.push_back(first + p);
        }
        first = last;
    }
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const size_t end = *it;
        if (end <= line.begin) continue;
        const float width = WidthOf(text, line.begin, end, advance) + advance(text[end - 1], kHyphenSign);
        if (width > maxWidth) continue;
        line.end = end;
        line.width = width;
        line.hyphen = true;
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextLine> BreakLines(const std::u32string& text, float maxWidth,
                                 const std::function<float(char32_t, char32_t)>& advance,
                                 const BreakRules& rules) {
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
        bool overlong = false;      // the line's first word is kept whole past the limit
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
            if (i > begin && BreakBefore(text, i)) {
                breakAt = i;
                breakWidth = inkWidth;
            }
            const float w = advance(prev, c);
            if (wrap && !IsSpace(c) && x + w > maxWidth && i > begin) {
                const bool atChance = breakAt > begin;
                bool ended = true;
                if (atChance) {
                    line.end = breakAt;
                    line.width = breakWidth;
                } else if (overlong || rules.longWords == LongWords::KeepWhole) {
                    ended = false;
                    overlong = true;
                } else if (rules.longWords == LongWords::Hyphenate) {
                    ended = Hyphenate(text, maxWidth, advance, rules.hyphenPoints, line);
                    overlong = !ended;
                } else {
                    line.end = i;
                    line.width = inkWidth;
                }
                if (ended) {
                    next = line.end;
                    while (next < text.size() && IsSpace(text[next])) ++next;
                    more = next < text.size();
                    break;
                }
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
