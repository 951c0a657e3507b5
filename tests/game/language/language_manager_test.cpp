// The language tables: the start language, switching, the text widget and
// what damaged data shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "language_test_support.h"
#include "game/language/device_language.h"
#include "game/language/language_manager.h"

namespace ui::test {
namespace {

using engine::LogCapture;

// The desktop's locale for one test (SDL reads LANG, then LANGUAGE), and
// no override; both put back afterwards.
class LocaleScope {
  public:
    // Both old values are saved in the initialiser list, before the body changes the environment.
    explicit LocaleScope(const char* lang) : lang_(Get("LANG")), language_(Get("LANGUAGE")) {
        setenv("LANG", lang, 1);
        // Without this the machine's own LANGUAGE could still have a say in the language found.
        unsetenv("LANGUAGE");
        DeviceLanguage::SetOverride("");
    }
    ~LocaleScope() {
        Put("LANG", lang_);
        Put("LANGUAGE", language_);
        // An override set inside the test must not reach the next one.
        DeviceLanguage::SetOverride("");
    }

  private:
    // Returns a copy, since the pointer from getenv may become invalid once setenv changes the
    // variable. An unset variable gives nullopt, which is not the same as one set to empty text.
    static std::optional<std::string> Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    // A variable that was unset before is removed again rather than left behind as empty text.
    static void Put(const char* name, const std::optional<std::string>& v) {
        if (v) setenv(name, v->c_str(), 1);
        else unsetenv(name);
    }
    std::optional<std::string> lang_, language_;
};

TEST(LanguageManagerTest, StartLanguageFollowsTheDesktopLocale) {
    struct Case {
        const char* locale;
        const char* name;
        const char* font;
        bool isChina;
        const char* voiceFolder;
        const char* claim;
    };
    // Both Chinese tables share the simplified font and the Chinese voice folder. A plain "zh"
    // names no script or region, so it matches neither table and starts in English, as the
    // unlisted Swedish does.
    const Case cases[] = {
        {"de_DE.UTF-8", "German", "Font/English", false, "English/", "Abholen"},
        {"sv_SE.UTF-8", "English", "Font/English", false, "English/", "Claim"},
        {"zh_CN.UTF-8", "ChineseSimplified", "Font/ChineseSimplified", true, "Chinese/", "领取"},
        {"zh-Hans", "ChineseSimplified", "Font/ChineseSimplified", true, "Chinese/", "领取"},
        {"zh_TW.UTF-8", "ChineseTraditional", "Font/ChineseSimplified", true, "Chinese/", "領取"},
        {"zh_HK", "ChineseTraditional", "Font/ChineseSimplified", true, "Chinese/", "領取"},
        {"zh-Hant", "ChineseTraditional", "Font/ChineseSimplified", true, "Chinese/", "領取"},
        {"zh", "English", "Font/English", false, "English/", "Claim"},
        {"ja_JP.UTF-8", "Japanese", "Font/Japanese", false, "English/", "受け取る"},
        {"ru_RU.UTF-8", "Russian", "Font/Russian", false, "English/", "Забрать"},
        {"ko_KR.UTF-8", "Korean", "Font/Korean", false, "English/", "받기"},
        {"C", "English", "Font/English", false, "English/", "Claim"},
        {"tlh_XX", "English", "Font/English", false, "English/", "Claim"},
    };
    for (const Case& c : cases) {
        // Must come before the manager, which picks its start language while it is constructed.
        // Both live for one pass of the loop, so each case starts afresh.
        LocaleScope locale(c.locale);
        LanguageManager m(Fixture("twelve"));
        EXPECT_EQ(m.CurrentLanguageName, c.name) << c.locale;
        EXPECT_EQ(m.GetFont(), c.font) << c.locale;
        EXPECT_EQ(m.GetisChina(), c.isChina) << c.locale;
        EXPECT_EQ(m.GetVoiceFolder(), c.voiceFolder) << c.locale;
        EXPECT_EQ(m.GetTargetStr("Claim"), c.claim) << c.locale;
    }
}

TEST(LanguageManagerTest, TheRunsOverrideWinsOverTheDesktop) {
    LocaleScope locale("de_DE.UTF-8");
    // Set before the manager is built, because the override is read when the start language is
    // chosen. The German locale stays in force throughout, so Japanese can come only from the
    // override.
    LanguageManager::SetLanguageOverride("Japanese");
    LanguageManager japanese(Fixture("twelve"));
    EXPECT_EQ(japanese.GetLanguageName(), "Japanese");
    EXPECT_EQ(japanese.GetFont(), "Font/Japanese");
    EXPECT_EQ(japanese.GetTargetStr("Claim"), "受け取る");

    // An override that names none of the twelve starts in English, as any
    // unknown device language does.
    LanguageManager::SetLanguageOverride("Klingon");
    LanguageManager unknown(Fixture("twelve"));
    EXPECT_EQ(unknown.GetLanguageName(), "English");

    LanguageManager::SetLanguageOverride("");
    LanguageManager device(Fixture("twelve"));
    EXPECT_EQ(device.GetLanguageName(), "German");
}

// A manager that starts in English whatever the machine says.
class SwitchTest : public ::testing::Test {
  protected:
    // Members are initialised in the order of their declaration, so locale_ has to stay above m:
    // the other way round, the manager would choose its language from the machine's own locale.
    SwitchTest() : locale_("en_US.UTF-8"), m(Fixture("twelve")) {}
    LocaleScope locale_;
    LanguageManager m;
};

TEST_F(SwitchTest, KoreanTextAndFontWhileEnglishAndChineseStayTheirs) {
    engine::Node label("txt");
    engine::Text* text = label.AddComponent<engine::Text>();
    m.setLangeuage("Korean");
    m.SetTxt(&label, "Claim");
    EXPECT_EQ(text->GetText(), "받기");
    EXPECT_EQ(text->font, "Font/Korean");
    // These two read their own tables whatever the current language is. GetChineseStr gives the
    // simplified text.
    EXPECT_EQ(m.GetEnglishStr("Claim"), "Claim");
    EXPECT_EQ(m.GetChineseStr("Claim"), "领取");
    EXPECT_EQ(m.GetEnglishLanguage().at("OK"), "English OK");
    EXPECT_EQ(m.GetUILanguage().at("OK"), "Korean OK");
    EXPECT_FALSE(m.GetisChina());

    // Texts already set stay as they are until set again.
    m.setLangeuage("ChineseTraditional");
    // SetTxt writes text and font once and keeps no link to the widget, so a page that is open
    // during a switch has to set its texts again.
    EXPECT_EQ(text->GetText(), "받기");
    m.SetTxt(&label, "Claim");
    EXPECT_EQ(text->GetText(), "領取");
    EXPECT_EQ(text->font, "Font/ChineseSimplified");
    EXPECT_TRUE(m.GetisChina());
}

TEST_F(SwitchTest, SetTxtLeavesANodeWithoutTextWidgetAlone) {
    engine::Node plain("bg");
    m.SetTxt(&plain, "Claim");
    // SetTxt must not add a text widget of its own to a node that has none.
    EXPECT_EQ(plain.GetComponentCount(), 0u);
    // A null node is accepted. There is nothing to compare here: the test passes if the call
    // returns.
    m.SetTxt(nullptr, "Claim");
}

TEST_F(SwitchTest, AnUnlistedNameChangesOnlyTheName) {
    // Starts from Chinese rather than the English default, so that a table kept by the unlisted
    // name can be told from a fall back to English.
    m.setLangeuage("ChineseSimplified");
    m.setLangeuage("Klingon");
    EXPECT_EQ(m.GetLanguageName(), "Klingon");
    EXPECT_EQ(m.GetTargetStr("Claim"), "领取");
    EXPECT_EQ(m.GetFont(), "Font/ChineseSimplified");
    EXPECT_TRUE(m.GetisChina());
    // The voice folder follows the name, not the table.
    EXPECT_EQ(m.GetVoiceFolder(), "English/");
}

TEST_F(SwitchTest, VoiceFolderByLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"ChineseSimplified", "Chinese/"},
        {"ChineseTraditional", "Chinese/"},
        {"Japanese", "English/"},
        {"English", "English/"},
    };
    // The manager is not rebuilt between cases, so the folder has to follow each switch, also from
    // Chinese back to English.
    for (const auto& [language, folder] : cases) {
        m.setLangeuage(language);
        EXPECT_EQ(m.GetVoiceFolder(), folder) << language;
    }
}

TEST_F(SwitchTest, EscapesAndSurrogatePairsDecodeToUtf8) {
    // The first four bytes are a single code point that JSON escapes as two surrogates. They have
    // to be joined before encoding: encoded one by one they would give two ill-formed sequences of
    // three bytes.
    EXPECT_EQ(m.GetTargetStr("Escaped"), "\xF0\x9F\x90\x9F caf\xC3\xA9");
}

TEST_F(SwitchTest, AMissingIdShowsTheIdAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(m.GetTargetStr("nosuchid"), "nosuchid");
    EXPECT_EQ(m.GetTargetStr("nosuchid"), "nosuchid");
    EXPECT_EQ(m.GetEnglishStr("nosuchid"), "nosuchid");
    // Three lookups through two getters leave one line, so a page that asks for a missing id again
    // and again can't flood the log.
    EXPECT_EQ(log.Count("\"nosuchid\""), 1);
    engine::Node label("txt");
    engine::Text* text = label.AddComponent<engine::Text>();
    m.SetTxt(&label, "alsomissing");
    EXPECT_EQ(text->GetText(), "alsomissing");
}

TEST_F(SwitchTest, LoadLanguageChoosesTheStartLanguageAgain) {
    m.setLangeuage("Korean");
    // The locale of the fixture is still in force, so the choice falls on English again and the
    // switch to Korean is dropped.
    m.LoadLanguage();
    EXPECT_EQ(m.GetLanguageName(), "English");
    EXPECT_EQ(m.GetTargetStr("Claim"), "Claim");
}

// Damaged data: one log line for the cause, never a crash, English where it
// exists, the id itself where there is no text.
TEST(LanguageManagerFaultTest, DamagedDocumentsShowIdsAndLogOnce) {
    struct Case {
        const char* fixture;
        const char* logged;
    };
    // The text expected in the log tells the causes apart. Ill-formed UTF-8 counts as invalid
    // JSON, while a document that parses but has the wrong shape gets a message of its own.
    const Case cases[] = {
        {"absent", "cannot read the language document"},
        {"malformed", "is not valid JSON"},
        {"bad_utf8", "is not valid JSON"},
        // 10 000 nested arrays: refused by the depth limit before nlohmann's recursion.
        {"deep_nesting", "nested deeper than 256 levels"},
        {"wrong_shape", "has no \"Language\" list"},
    };
    LocaleScope locale("ko_KR.UTF-8");
    for (const Case& c : cases) {
        // A new capture for each case, made before the manager, so that lines logged while loading
        // are counted and those of the case before are not.
        LogCapture log;
        LanguageManager m(Fixture(c.fixture));
        // The language name comes from the locale alone and stands even when no table could be
        // read.
        EXPECT_EQ(m.GetLanguageName(), "Korean") << c.fixture;
        EXPECT_EQ(m.GetTargetStr("Claim"), "Claim") << c.fixture;
        EXPECT_EQ(m.GetEnglishStr("Claim"), "Claim") << c.fixture;
        EXPECT_EQ(m.GetChineseStr("OK"), "OK") << c.fixture;
        m.setLangeuage("German");
        // The id itself comes back. A table that had loaded would give "German OK".
        EXPECT_EQ(m.GetTargetStr("OK"), "OK") << c.fixture;
        EXPECT_TRUE(m.GetEnglishLanguage().empty()) << c.fixture;
        // Neither the lookups nor the switch to German may add a line to the one logged for the
        // cause.
        EXPECT_EQ(log.Lines().size(), 1u) << c.fixture;
        EXPECT_EQ(log.Count(c.logged), 1) << c.fixture;
    }
}

TEST(LanguageManagerFaultTest, AMissingTableShowsEnglishInTheEnglishFont) {
    LocaleScope locale("ko_KR.UTF-8");
    LogCapture log;
    LanguageManager m(Fixture("no_korean"));
    EXPECT_EQ(m.GetLanguageName(), "Korean");
    // English text and bare id look the same for "Claim". The check on "OK" further down tells
    // them apart, since only the English table gives "English OK".
    EXPECT_EQ(m.GetTargetStr("Claim"), "Claim");
    EXPECT_EQ(m.GetFont(), "Font/English");
    m.setLangeuage("German");
    EXPECT_EQ(m.GetTargetStr("Claim"), "Abholen");
    // Going back to the missing table falls back to English once more but isn't logged again, so
    // the count below stays at 1.
    m.setLangeuage("Korean");
    EXPECT_EQ(m.GetTargetStr("OK"), "English OK");
    EXPECT_EQ(log.Count("no table for Korean"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(LanguageManagerFaultTest, WithoutEnglishAMissingTableShowsIds) {
    LocaleScope locale("de_DE.UTF-8");
    LogCapture log;
    LanguageManager m(Fixture("no_english"));
    EXPECT_EQ(m.GetLanguageName(), "German");
    // With neither a German nor an English table the id is all that is left to show, yet GetFont
    // still names the English font.
    EXPECT_EQ(m.GetTargetStr("Claim"), "Claim");
    EXPECT_EQ(m.GetFont(), "Font/English");
    EXPECT_EQ(m.GetEnglishStr("OK"), "OK");
    m.setLangeuage("Korean");
    // The one table present still works after the failed start.
    EXPECT_EQ(m.GetTargetStr("Claim"), "받기");
    EXPECT_EQ(log.Count("no table for German"), 1);
    EXPECT_EQ(log.Count("no table for English"), 1);
    // One line for each missing table, German and English, however often they were needed.
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace ui::test
