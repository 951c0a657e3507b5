// The texts the game ships (assets/texts, one file a language), loaded the
// way the game loads them: every text id the game uses has a text in every
// language, so no page ever shows a bare id.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/engine/audio/audio_test_support.h"
#include "game/language/device_language.h"
#include "game/language/language_manager.h"
#include "game/language/language_table.h"

namespace ui::test {
namespace {

// The ids the game's pages look up, and those built from a word and a number.
std::vector<std::string> GameTextIds() {
    // An id is a lookup key and has to match the tables letter for letter, so spellings such as
    // "Evalute" and "Contine" can't be changed here alone.
    std::vector<std::string> ids = {
        "Are you a grown-up?", "Please enter your year of birth.", "Message", "OK", "No",
        "Evalute", "Rate Us", "Privacy Policy", "Service Terms", "Language", "agree", "refuse",
        "begintip", "readtip", "tipinfo", "Free", "notenough", "Claim", "claimdaily", "claimed",
        "claimall", "Congratulations", "threetimes", "nothanks", "Contine", "gameover",
        "DailyBonus", "rewardmore", "daily", "dailyreward", "choosecard", "collect",
        "cominggift", "freecollect", "freegift", "suitad", "puton", "bought", "placed",
        "creatures", "hatching", "speed", "levelup", "onetwist", "tentwist", "suits", "camera",
        "login", "minigames", "luckydraw", "sponge", "store", "makeup", "coins", "babyfish",
        "decorate", "secretfish", "dressup", "freegifts", "baby", "contactus", "yes", "sell",
        "noreset", "cleanreward", "makebaby", "makeababy", "feedbaby", "findprince",
        "choosezodiac", "choosepersonality", "checknow", "getnow", "timeleft", "start", "stop",
        "startover"};
    // The four loops add 7 + 40 + 12 + 12 = 71 numbered ids. A new day, fish, zodiac or
    // personality needs its upper bound raised here, or its text goes unchecked.
    for (int n = 1; n <= 7; ++n) ids.push_back("Day" + std::to_string(n));
    for (int n = 1; n <= 40; ++n) ids.push_back("fish" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) ids.push_back("zodiac" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) ids.push_back("personality" + std::to_string(n));
    return ids;
}

TEST(ShippedTextsTest, EveryIdTheGameUsesHasATextInEveryLanguage) {
    const std::string source = std::string(CORAL_TEST_SOURCE_DIR) + "/assets/texts/";
    nlohmann::json languages = nlohmann::json::object();
    for (const LanguageEntry& l : Languages()) {
        std::ifstream in(source + std::string(l.name) + ".json");
        ASSERT_TRUE(in) << l.name;
        // With exceptions off, a syntax error yields a discarded value. That is no object either,
        // so the next check catches both broken JSON and a wrong shape.
        nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << l.name;
        // Each language's table is wrapped in a list of one, the form in which the document holds
        // it.
        languages[std::string(l.name)] = nlohmann::json::array({table});
    }
    engine::test::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "Language");
    // The stream is a temporary, closed at the end of the statement, so the document is complete
    // on disk before the manager reads it.
    std::ofstream(resources.Path() / "Language/UI_Language.json")
        << nlohmann::json{{"Language", nlohmann::json::array({languages})}}.dump();

    // Fixes the start language, so the machine's locale has no part in the result.
    DeviceLanguage::SetOverride("English");
    // Made before the manager, so that complaints from loading are caught as well.
    engine::LogCapture log;
    LanguageManager m(resources.Path().string());
    for (const LanguageEntry& l : Languages()) {
        m.setLangeuage(l.name);
        for (const std::string& id : GameTextIds()) {
            const std::string text = m.GetTargetStr(id);
            // This finds only texts that are present but empty. A missing id comes back as the id
            // itself and passes here; the log line it leaves fails the test at the end.
            EXPECT_FALSE(text.empty()) << l.name << " " << id;
        }
    }
    DeviceLanguage::SetOverride("");
    // Each captured line becomes a failure of its own that shows its text, so one run lists
    // everything that is missing.
    for (const engine::LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace ui::test
