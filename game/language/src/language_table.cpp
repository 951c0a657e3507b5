#include "game/language/language_table.h"

namespace ui {
namespace {

// ChineseTraditional shows its texts in the simplified-Chinese font on
// purpose: that face also holds the traditional forms.
constexpr LanguageEntry kLanguages[] = {
    {"English", "Font/English", false, "English/"},
    {"ChineseSimplified", "Font/ChineseSimplified", true, "Chinese/"},
    {"ChineseTraditional", "Font/ChineseSimplified", true, "Chinese/"},
    {"German", "Font/English", false, "English/"},
    {"French", "Font/English", false, "English/"},
    {"Spanish", "Font/English", false, "English/"},
    {"Portuguese", "Font/English", false, "English/"},
    {"Italian", "Font/English", false, "English/"},
    {"Dutch", "Font/English", false, "English/"},
    {"Russian", "Font/Russian", false, "English/"},
    {"Japanese", "Font/Japanese", false, "English/"},
    {"Korean", "Font/Korean", false, "English/"},
};

}  // namespace

std::span<const LanguageEntry> Languages() { return kLanguages; }

const LanguageEntry* FindLanguage(std::string_view name) {
    for (const LanguageEntry& e : kLanguages)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace ui
