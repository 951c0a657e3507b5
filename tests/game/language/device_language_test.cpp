// Locales as the desktop writes them, to the language the device reports.
#include <gtest/gtest.h>

#include "game/language/device_language.h"

namespace ui::test {
namespace {

TEST(DeviceLanguageTest, LocaleToLanguageName) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},
        {"de", "German"},
        {"fr_FR@euro", "French"},
        {"pt-BR", "Portuguese"},
        {"NL_nl", "Dutch"},
        {"en_GB.UTF-8", "English"},
        // Chinese: the script decides first, then the region.
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh_Hant_CN", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"zh_XX", "Chinese"},
        {"sv_SE", "Unknown"},
        {"C", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"_", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageNameOfLocale(locale), name) << locale;
}

}  // namespace
}  // namespace ui::test
