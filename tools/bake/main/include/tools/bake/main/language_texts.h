#pragma once
// The texts of the twelve languages (assets/texts/<Language>.json, each a flat object text id ->
// text) and the single language document the game loads, Resources/Language/UI_Language.json:
//
//   {"Language": [ {"English": [ {"Claim": "Claim", ...} ], "ChineseSimplified": [ {...} ], ...} ]}
//
// languages in the order of kLanguages, text ids in file order of each language's file.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct LanguageInfo {
    const char* name;  // as the game names it ("ChineseSimplified")
    const char* font;  // its font resource below Resources/Font ("ChineseSimplified")
};

// The languages the game speaks and the font each one shows its texts in.
inline constexpr LanguageInfo kLanguages[] = {
    {"English", "English"},       {"ChineseSimplified", "ChineseSimplified"},
    {"ChineseTraditional", "ChineseSimplified"},
    {"German", "English"},        {"French", "English"},   {"Spanish", "English"},
    {"Portuguese", "English"},    {"Italian", "English"},  {"Dutch", "English"},
    {"Russian", "Russian"},       {"Japanese", "Japanese"}, {"Korean", "Korean"},
};

struct LanguageTable {
    std::string language;
    std::string file;  // "texts/English.json", for messages
    std::vector<std::pair<std::string, std::string>> texts;  // in file order
};

// Reads every language's file from `folder` (labelled `labelFolder`/<Language>.json). Errors
// name the file and the text id: a missing or unreadable file, a text that is not a non-empty
// string, a text id that one language has and another lacks.
std::optional<std::vector<LanguageTable>> LoadLanguageTables(const std::filesystem::path& folder,
                                                             const std::string& labelFolder,
                                                             std::vector<std::string>& errors);

// The language document (compact JSON, UTF-8).
std::string LanguageDocument(const std::vector<LanguageTable>& tables);

// Every text checked against the font of its language: errors name the file, the text id and
// the missing character. `fontFiles` maps a font resource name to (file, face index).
void CheckTextGlyphs(const std::vector<LanguageTable>& tables,
                     const std::map<std::string, std::pair<std::string, int>>& fontFiles,
                     std::vector<std::string>& errors);

}  // namespace bake
