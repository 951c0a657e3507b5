#pragma once
// The twelve languages the game speaks. Their names are the texts used
// everywhere: members of the language document, the chooser's buttons,
// sprite names ("logo_" + name).
#include <span>
#include <string_view>

namespace ui {

struct LanguageEntry {
    std::string_view name;         // "ChineseTraditional"
    std::string_view font;         // font resource path: "Font/ChineseSimplified"
    bool isChina;                  // one of the two Chinese languages
    std::string_view voiceFolder;  // below "Sound/Voice/": "Chinese/" or "English/"
    // Hyphenation dictionary resource path ("Hyphen/German"); empty for the scripts that
    // break between characters instead (Chinese, Japanese, Korean).
    std::string_view hyphenation;
};

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChineseSimplified = "ChineseSimplified";

// In the order of the language chooser.
std::span<const LanguageEntry> Languages();
// The entry of one of the twelve names (exact, case-sensitive); nullptr otherwise.
const LanguageEntry* FindLanguage(std::string_view name);

}  // namespace ui
