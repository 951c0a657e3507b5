#pragma once
// The device's language, as the game's start-up reads it: a language name
// of the table in language_table.h, "Chinese" for Chinese without a script
// or region that decides between the two, or "Unknown".
//
// On the desktop the device language is the first of the desktop's
// preferred locales (SDL_GetPreferredLocales; on Linux from LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). A program option may replace it for one run
// (--lang NAME); the name is then reported as given.
#include <optional>
#include <string>
#include <string_view>

namespace ui {

inline constexpr std::string_view kUnknownLanguage = "Unknown";
inline constexpr std::string_view kPlainChinese = "Chinese";

// A locale such as "de_DE.UTF-8", "zh-Hans", "zh_TW", "pt-BR" or "C" to
// the name the device reports. The encoding (".UTF-8") and modifier ("@euro")
// are ignored; '_' and '-' separate the subtags. For Chinese a script
// (Hans, Hant) decides first, then the region (CN, SG: simplified; TW, HK,
// MO: traditional).
std::string LanguageNameOfLocale(std::string_view locale);

class DeviceLanguage {
  public:
    // The language the device reports: the override when one is set, else
    // the desktop's first preferred locale mapped as above ("Unknown" when
    // the desktop names none).
    static std::string SystemLanguageName();
    // The desktop's first preferred locale as "language_COUNTRY" ("de_DE",
    // "zh", ""), without the override.
    static std::string DesktopLocale();

    // Set by the program before the language manager is made; an empty
    // name removes the override.
    static void SetOverride(std::string name);
    static const std::optional<std::string>& Override();

  private:
    static std::optional<std::string>& OverrideSlot();
};

}  // namespace ui
