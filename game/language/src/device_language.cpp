/*
 * Turns the desktop's locale, or an override, into a language name. SystemLanguageName asks for
 * the override first and otherwise passes DesktopLocale through LanguageNameOfLocale, which splits
 * the locale into subtags and matches the first against a code table, with Chinese decided by the
 * later ones. The override lives in the current game context, so setting and reading it must
 * happen under the same context.
 */
#include "game/language/device_language.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "game/context/game_context.h"

namespace ui {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The returned views point into the caller's characters, which must outlive them. A missing '.' or
// '@' gives npos, the largest value, so the minimum cuts at whichever comes first or keeps the
// whole text.
std::vector<std::string_view> Subtags(std::string_view locale) {
    // "de_DE.UTF-8@euro" -> "de_DE"
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    std::vector<std::string_view> tags;
    size_t start = 0;
    while (start <= locale.size()) {
        const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        // Empty pieces are dropped, so "zh__TW" still gives "zh" and "TW".
        if (end > start) tags.push_back(locale.substr(start, end - start));
        start = end + 1;
    }
    return tags;
}

std::string_view ChineseName(const std::vector<std::string_view>& tags) {
    std::string script, region;
    for (size_t i = 1; i < tags.size(); ++i) {
        const std::string tag = Lower(tags[i]);
        // A four-letter tag is taken as the script and the first other tag as the region.
        // "zh-Hant-CN" gives "hant" and "cn", and the script wins: ChineseTraditional.
        if (tag.size() == 4 && script.empty()) script = tag;
        else if (region.empty()) region = tag;
    }
    if (script == "hans") return "ChineseSimplified";
    if (script == "hant") return "ChineseTraditional";
    if (region == "cn" || region == "sg") return "ChineseSimplified";
    if (region == "tw" || region == "hk" || region == "mo") return "ChineseTraditional";
    return kPlainChinese;
}

struct Code {
    std::string_view code;
    std::string_view name;
};
constexpr Code kCodes[] = {
    {"en", "English"},    {"de", "German"},  {"fr", "French"},   {"es", "Spanish"},
    {"pt", "Portuguese"}, {"it", "Italian"}, {"nl", "Dutch"},    {"ru", "Russian"},
    {"ja", "Japanese"},   {"ko", "Korean"},
};

}  // namespace

std::string LanguageNameOfLocale(std::string_view locale) {
    const std::vector<std::string_view> tags = Subtags(locale);
    if (tags.empty()) return std::string(kUnknownLanguage);
    const std::string language = Lower(tags[0]);
    if (language == "zh") return std::string(ChineseName(tags));
    for (const Code& c : kCodes)
        if (c.code == language) return std::string(c.name);
    return std::string(kUnknownLanguage);
}

std::string DeviceLanguage::DesktopLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string out;
    // SDL ends the list with an entry whose language is null, so an empty list is caught here as
    // well as a failed call.
    if (locales && locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("_") + locales[0].country;
    }
    // The strings belong to this one allocation, so they must be copied into `out` before it is
    // freed.
    SDL_free(locales);
    return out;
}

std::string DeviceLanguage::SystemLanguageName() {
    if (const auto& name = Override()) return *name;
    return LanguageNameOfLocale(DesktopLocale());
}

void DeviceLanguage::SetOverride(std::string name) {
    if (name.empty()) OverrideSlot().reset();
    else OverrideSlot() = std::move(name);
}

const std::optional<std::string>& DeviceLanguage::Override() { return OverrideSlot(); }

namespace {

// The language the command line gave for this run (kept in the game context).
struct LanguageOverride {
    std::optional<std::string> name;
};

}  // namespace

std::optional<std::string>& DeviceLanguage::OverrideSlot() {
    return game::GameContext::Current().Get<LanguageOverride>().name;
}

}  // namespace ui
