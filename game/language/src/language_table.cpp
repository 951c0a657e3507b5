/*
 * Holds the fixed list of languages with their fonts, voice folders and hyphenation dictionaries,
 * and finds an entry by name. Both functions expose the same constant array, so spans and entry
 * pointers stay valid for the whole run.
 */
#include "game/language/language_table.h"

namespace ui {
namespace {

// ChineseTraditional shows its texts in the simplified-Chinese font on
// purpose: that face also holds the traditional forms.
constexpr LanguageEntry kLanguages[] = {
    {"English", "Font/English", false, "English/", "Hyphen/English"},
    {"ChineseSimplified", "Font/ChineseSimplified", true, "Chinese/", ""},
    {"ChineseTraditional", "Font/ChineseSimplified", true, "Chinese/", ""},
    {"German", "Font/English", false, "English/", "Hyphen/German"},
    {"French", "Font/English", false, "English/", "Hyphen/French"},
    {"Spanish", "Font/English", false, "English/", "Hyphen/Spanish"},
    {"Portuguese", "Font/English", false, "English/", "Hyphen/Portuguese"},
    {"Italian", "Font/English", false, "English/", "Hyphen/Italian"},
    {"Dutch", "Font/English", false, "English/", "Hyphen/Dutch"},
    {"Russian", "Font/Russian", false, "English/", "Hyphen/Russian"},
    {"Japanese", "Font/Japanese", false, "English/", ""},
    {"Korean", "Font/Korean", false, "English/", ""},
};

}  // namespace

// The row order above is what callers iterate, so moving a row changes the chooser's order.
std::span<const LanguageEntry> Languages() { return kLanguages; }

const LanguageEntry* FindLanguage(std::string_view name) {
    for (const LanguageEntry& e : kLanguages)
        if (e.name == name) return &e;
    // Near matches fail too: "english" and plain "Chinese" both give nullptr, and callers must
    // check for it.
    return nullptr;
}

}  // namespace ui
