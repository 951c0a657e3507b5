// The start-up pages on their real layouts: the parental gate, the consent page, the start
// page's privacy page and links, and the settings page's language change.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

#include "game/context/game_context.h"
#include "game/records/game_data.h"
#include "game/records/game_setting.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/pages/game_setting_con.h"
#include "game/pages/gate_guard.h"
#include "game/language/language_manager.h"
#include "game/pages/maker_links.h"
#include "game/pages/parental_gate.h"
#include "game/start/ui_start.h"
#include "game/start/ui_start_animation.h"

// The fixture: the start-up pages on a manual engine: the real layouts of assets/layouts (their sprites
// answered by one stand-in), the game's own texts of assets/texts, a
// fresh preference store, the wall clock in 2025, and the outward services recorded (opened
// addresses, quits, the gate's opening).
#include <memory>
#include <string>
#include <vector>

#include "tests/game/audio/audio_test_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/prefs/prefs.h"

namespace ui::test {

// Gate, Consent, StartPage, Settings and Sharing are aliases of this class, which gives each group
// its own suite name. GoogleTest builds a new object for each test, so the counters, the opened
// addresses and `child` start over.
class StartupTest : public AudioTest {
  protected:
    StartupTest();
    ~StartupTest() override;

    // Instantiates assets/layouts/<file> under a fresh "Canvas" root of the test scene.
    engine::Node* Page(const std::string& file);
    // Clicks the button at `path` below `root` (through its click, as a tap does).
    void Click(engine::Node* root, const std::string& path);
    // Types the digits of `text` on the gate's pad below `gate`.
    void Type(engine::Node* gate, const std::string& text);
    std::string TextAt(engine::Node* root, const std::string& path);
    // The effect sounds heard since the last call, by bare clip name ("button", "wrong").
    std::vector<std::string> Effects();
    // The live gates below the canvas.
    int Gates() const;

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so both resets of the player record happen while this store is in place.
    engine::ScopedPrefsStore prefs;
    // Not owned: the engine holds the clock, and the pointer is good only while that clock stays
    // installed.
    engine::ManualWallClock* wall = nullptr;
    engine::Node* canvas = nullptr;
    std::vector<std::string> opened;  // addresses handed to the browser
    int quits = 0;
    // Read through a captured `this` whenever a page asks, so a test can switch between a child's
    // and a grown-up's game by assigning it.
    bool child = true;
};

}  // namespace ui::test



#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/records/game_data.h"
#include "engine/assets/layout_loader.h"
#include "engine/core/instantiate.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/language/language_manager.h"
#include "game/language/language_table.h"
#include "game/pages/open_web_page.h"
#include "game/pages/parental_gate.h"
#include "game/pages/startup_services.h"

namespace ui::test {
namespace {

// Puts a copy of a language manager of our choosing in the test engine's game context (in place
// of the default one the audio fixture made), and makes the player record anew.
struct LanguageSlot {
    // The context takes ownership of what it is given, so it receives a copy. A test that switches
    // to French changes its own copy, and the shared manager stays as it was loaded.
    static void Put(const LanguageManager* manager) {
        game::GameContext::Current().Install(std::make_unique<LanguageManager>(*manager));
    }
};
struct GameDataSlot {
    static void Reset() { game::GameContext::Current().Remove<records::GameData>(); }
};

// Declared ahead of its definition because ShippedTexts needs it first.
std::string SourceFile(const std::string& rel);

// A resources folder holding the language document made from the game's own texts
// (assets/texts/<Language>.json), as the bake writes it.
std::string ShippedTexts() {
    // The process id keeps test processes that run side by side from writing into, or removing,
    // each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("coral-startup-texts-" + std::to_string(getpid()));
    nlohmann::json tables = nlohmann::json::array();
    nlohmann::json entry = nlohmann::json::object();
    for (const LanguageEntry& language : Languages()) {
        std::ifstream in(SourceFile("assets/texts/" + std::string(language.name) + ".json"));
        // The last two arguments turn exceptions off and allow comments in the JSON. A broken file
        // therefore comes back as a discarded value, which is reported below with the name of its
        // language.
        nlohmann::json table = nlohmann::json::parse(in, nullptr, false, true);
        if (table.is_discarded()) ADD_FAILURE() << "unreadable texts of " << language.name;
        entry[std::string(language.name)] = nlohmann::json::array({table});
    }
    tables.push_back(entry);
    std::filesystem::create_directories(root / "Language");
    // The document has the shape {"Language": [{"English": [{...}], "French": [{...}]}]}, with
    // each table in an array of one. The stream is a temporary, so it is flushed and closed at the
    // end of this statement, before a reader opens the file.
    std::ofstream(root / "Language" / "UI_Language.json") << nlohmann::json{{"Language", tables}}.dump();
    return root.string();
}

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source tree without rebuilding it.
std::string SourceFile(const std::string& rel) {
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    return std::string(src ? src : CORAL_TEST_SOURCE_DIR) + "/" + rel;
}

}  // namespace

StartupTest::StartupTest() {
    // Being static, the texts are parsed once per process, by the first test that runs, and the
    // manager lives until the process ends. Its folder can go at once because the constructor has
    // already read the document.
    static LanguageManager* texts = [] {
        const std::string root = ShippedTexts();
        auto* manager = new LanguageManager(root);  // reads the document at once
        // With an error code, remove_all reports a failed clean-up there instead of throwing out
        // of the fixture's constructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        return manager;
    }();
    LanguageSlot::Put(texts);
    // Comes after Put, since Instance() must already return this test's copy. The tests compare
    // texts by English keys and expect to start from this language.
    LanguageManager::Instance().setLangeuage("English");
    GameDataSlot::Reset();
    // The year sets the gate's limits: 2025 - 100 = 1925 is the earliest year of birth that passes
    // and 2025 - 16 = 2009 the latest. The start page's stamp comes from this clock too.
    auto clock = std::make_unique<engine::ManualWallClock>(*engine::DateTime::FromFields(2025, 6, 1, 10));
    // Taken before the move, which leaves `clock` empty.
    wall = clock.get();
    f.engine.SetWallClock(std::move(clock));
    // One 8 by 8 sprite answers each name a layout asks for, so the pages load without the picture
    // files. The resolver's copy of the pointer keeps it alive until the destructor clears the
    // resolver.
    auto stand = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(8, 8, "stand-in"));
    engine::Sprite::SetResolver([stand](std::string_view) { return stand; });
    canvas = f.scene->CreateRoot("Canvas");
    // These services are shared by the whole process, and the functions put here capture `this`.
    // The destructor must take them out again, or a later call would reach a fixture that is gone.
    StartupServices& s = StartupServices::Get();
    s.isChild = [this] { return child; };
    s.bundleID = [] { return std::string("com.example.cove"); };
    s.quitGame = [this] { ++quits; };
    // Page makes the gate below the canvas, and it is then moved under the node that the caller
    // names. That is why the gate's path differs from page to page.
    s.showParentalGate = [this](engine::Node* under) {
        engine::Node* gate = Page("launch/ParentalGate.json");
        gate->SetParent(under, false);
        return gate;
    };
    s.showGameSetting = [this](engine::Node* under) {
        engine::Node* page = Page("launch/GameSetting.json");
        page->SetParent(under, false);
        return page;
    };
    OpenWebPage::instance().opener = [this](const std::string& url) { opened.push_back(url); };
}

StartupTest::~StartupTest() {
    StartupServices::Reset();
    OpenWebPage::instance().opener = nullptr;
    engine::Sprite::SetResolver(nullptr);
    // Drops the record while this test's preference store still exists, so the next user of
    // GameData makes a new one instead of meeting this test's values.
    GameDataSlot::Reset();
}

// Layout errors are reported as test failures, yet a layout that is still usable is shown. If
// there is none, an empty node named "missing" is returned, so callers get a failed lookup by path
// instead of a null pointer.
engine::Node* StartupTest::Page(const std::string& file) {
    engine::LayoutResult layout = engine::LoadLayoutFile(SourceFile("assets/layouts/" + file));
    for (const std::string& e : layout.errors) ADD_FAILURE() << e;
    if (!layout.IsOk()) return canvas->CreateChild("missing");
    return engine::Instantiate(*layout.root, canvas);
}

// An ASSERT leaves only this function, so the calling test goes on after a missing button with the
// failure recorded. The frame run after the press lets its queued work happen, such as the removal
// of a destroyed page.
void StartupTest::Click(engine::Node* root, const std::string& path) {
    engine::Node* node = root->Find(path);
    ASSERT_NE(node, nullptr) << path;
    auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
    Run(1.0 / 60);
}

// "1980" presses btn_1, btn_9, btn_8 and btn_0, with one frame after each. An empty text presses
// nothing.
void StartupTest::Type(engine::Node* gate, const std::string& text) {
    for (char c : text) Click(gate, std::string("number/btn_") + c);
}

// A wrong path yields a marker holding that path, so a failed comparison names the missing text
// instead of crashing on a null node.
std::string StartupTest::TextAt(engine::Node* root, const std::string& path) {
    engine::Node* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<no text at " + path + ">";
}

std::vector<std::string> StartupTest::Effects() {
    std::vector<std::string> out;
    for (const std::string& line : Heard()) {
        const auto slash = line.rfind('/');
        // Only lines for started sounds count, and the clip's folder is cut off at the last slash:
        // "play some/folder/wrong" becomes "wrong". Other audio events are dropped.
        if ((line.starts_with("play ") || line.starts_with("oneshot ")) && slash != std::string::npos) out.push_back(line.substr(slash + 1));
    }
    return out;
}

int StartupTest::Gates() const {
    std::vector<ParentalGate*> gates;
    // The second argument includes inactive nodes, so a hidden gate is counted as well.
    canvas->GetComponentsInChildren(gates, true);
    int n = 0;
    for (ParentalGate* g : gates)
        if (!g->GetNode()->IsDestroyQueued()) ++n;
    // A gate that has been told to close stays in the tree until the frame ends, so those queued
    // for destruction are left out of the count.
    return n;
}

}  // namespace ui::test

namespace ui::test {
namespace {

using Gate = StartupTest;

struct YearCase {
    const char* typed;
    bool agree;         // onParentAgree raised
    const char* shown;  // the entry afterwards
    bool wrong;         // "wrong" played
};

// The rows sit on both sides of each limit: 1925 and 2009 pass, 1924 and 2010 do not. A wrong year
// clears the entry and plays "wrong" but does not raise onParentNotAgree, so the player can try
// again.
TEST_F(Gate, YearOfBirthPassesFromSixteenToAHundredYearsBeforeTheWallClocksYear) {
    const YearCase cases[] = {
        {"1925", true, "1925", false}, {"2009", true, "2009", false}, {"1980", true, "1980", false},
        {"1924", false, "", true},     {"2010", false, "", true},     {"0", false, "", true},
        {"", false, "", false},  // check with nothing typed does nothing beyond the click
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.typed);
        engine::Node* page = Page("launch/ParentalGate.json");
        // One frame lets the page start before its texts are refreshed and its buttons pressed.
        Run(1.0 / 60);
        auto* gate = page->GetComponent<ParentalGate>();
        gate->RefreshText();
        int agreed = 0, refused = 0;
        gate->onParentAgree.Add([&] { ++agreed; });
        gate->onParentNotAgree.Add([&] { ++refused; });
        Type(page, c.typed);
        // Throws away the sounds of typing, so that what is heard below comes from the check
        // button alone. Its own click may be among them, hence the count of "wrong" by name.
        Effects();
        Click(page, "number/btn_check");
        EXPECT_EQ(agreed, c.agree ? 1 : 0);
        EXPECT_EQ(refused, 0);
        EXPECT_EQ(TextAt(page, "number/txt_date"), c.shown);
        const std::vector<std::string> heard = Effects();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "wrong"), c.wrong ? 1 : 0);
        EXPECT_EQ(page->IsDestroyQueued(), false) << "the gate never closes itself";
    }
}

TEST_F(Gate, PadKeepsFourDigitsDeletesTheLastAndShowsItsTexts) {
    engine::Node* page = Page("launch/ParentalGate.json");
    Run(1.0 / 60);
    page->GetComponent<ParentalGate>()->RefreshText();
    EXPECT_EQ(TextAt(page, "number/txt_msg1"), LanguageManager::Instance().GetTargetStr("Are you a grown-up?"));
    Type(page, "12345");
    // The fifth digit is ignored; it does not push out the first.
    EXPECT_EQ(TextAt(page, "number/txt_date"), "1234");
    Click(page, "number/btn_delete");
    EXPECT_EQ(TextAt(page, "number/txt_date"), "123");
    // Three digits are left, so the fourth press meets an empty entry and must leave it empty.
    for (int i = 0; i < 4; ++i) Click(page, "number/btn_delete");
    EXPECT_EQ(TextAt(page, "number/txt_date"), "");
}

// The store page from the start page and the three links of the settings page: at once for a
// grown-up's game, behind the gate for a child's: 1980 opens the address and closes the gate,
// quit closes only the gate.
TEST_F(Gate, LinksGoAtOnceOrThroughTheGate) {
    const MakerLinks& links = MakerLinks::Get();
    // The address is the store prefix followed by the bundle id, which the fixture answers with
    // "com.example.cove".
    const std::string store = links.storePageUrl + "com.example.cove";
    EXPECT_EQ(store, "https://play.google.com/store/apps/details?id=com.example.cove");
    struct Link {
        const char* page;
        const char* button;
        std::string url;
    };
    const Link cases[] = {
        {"start/UI.json", "EvaluteBtn", store},
        {"launch/GameSetting.json", "setting/setting/btn_evaluation", store},
        {"launch/GameSetting.json", "setting/setting/btn_serviceTerms", links.serviceTermsUrl},
        {"launch/GameSetting.json", "setting/setting/btn_privacypolicy", links.privacyPolicyUrl},
    };
    for (const Link& c : cases) {
        // "none" stands for a grown-up's game, where no gate may appear. The other two run as a
        // child's game and give the gate a passing year or its quit button.
        for (const char* answer : {"none", "1980", "quit"}) {
            SCOPED_TRACE(std::string(c.button) + " " + answer);
            child = std::string(answer) != "none";
            opened.clear();
            engine::Node* page = Page(c.page);
            Run(1.0 / 60);
            Click(page, c.button);
            if (!child) {
                EXPECT_EQ(opened, std::vector<std::string>{c.url});
                EXPECT_EQ(Gates(), 0);
            } else {
                ASSERT_EQ(Gates(), 1);
                // While the gate is up the address must still be held back; it goes to the browser
                // only after a passing year.
                EXPECT_TRUE(opened.empty());
                // The start page has the gate placed under its own root, "UI", while the settings
                // page has it placed directly under the canvas.
                engine::Node* gate = canvas->Find(std::string(c.page) == "start/UI.json" ? "UI/ParentalGate"
                                                                                         : "ParentalGate");
                ASSERT_NE(gate, nullptr);
                auto* g = gate->GetComponent<ParentalGate>();
                const bool grownUp = std::string(answer) == "1980";
                if (grownUp) Type(gate, "1980");
                // Pressed within one frame, so the gate is still there to look at.
                gate->Find(grownUp ? "number/btn_check" : "number/btn_quit")->GetComponent<engine::Button>()->Press();
                // The subscriptions go during the press itself, before the gate is destroyed.
                // Another press on the dying gate in the same frame therefore finds no listener
                // and cannot open the address twice.
                EXPECT_EQ(g->onParentAgree.Count(), 0u) << "both subscriptions are removed";
                EXPECT_EQ(g->onParentNotAgree.Count(), 0u);
                EXPECT_TRUE(gate->IsDestroyQueued());
                if (grownUp) EXPECT_EQ(opened, std::vector<std::string>{c.url});
                else EXPECT_TRUE(opened.empty());
                Run(1.0 / 60);
                EXPECT_EQ(Gates(), 0);
                EXPECT_FALSE(page->IsDestroyQueued()) << "only the gate closes";
            }
            // Each round looks its gate up by name from the canvas, so the old page has to be gone
            // before the next one is made, or Find could meet a node of the earlier round.
            engine::Destroy(page);
            Run(1.0 / 60);
        }
    }
}

using Consent = StartupTest;

TEST_F(Consent, RefuseHidesThePageForHalfASecondAndAgreeIsStoredAndFillsTheBar) {
    engine::Node* page = Page("launch/launch.json");
    Run(1.0 / 60);
    engine::Node* tip = page->Find("tipPage");
    ASSERT_TRUE(tip->IsActiveSelf());
    EXPECT_EQ(TextAt(tip, "yesBtn/txt"), LanguageManager::Instance().GetTargetStr("agree"));
    EXPECT_EQ(TextAt(tip, "txt"), LanguageManager::Instance().GetTargetStr("begintip"));
    Click(tip, "noBtn");
    EXPECT_FALSE(tip->IsActiveSelf());
    // The click has already run one frame, so this ends about 0.42 seconds after the refusal,
    // short of the half second. The next 0.15 brings it to about 0.57, and the page is back.
    Run(0.4);
    EXPECT_FALSE(tip->IsActiveSelf());
    Run(0.15);
    EXPECT_TRUE(tip->IsActiveSelf());
    // Refusing stores nothing, so the question is still open.
    EXPECT_EQ(engine::Prefs::GetInt("AgreeService", 0), 0);

    Click(tip, "yesBtn");
    EXPECT_FALSE(tip->IsActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("AgreeService", 0), 1);
    // Agreement must reach both the stored preference and the record in memory, since code that
    // reads the record does not look at the preference again.
    EXPECT_EQ(records::GameData::Instance().AgreeService, 1);
    Run(1.0);
    auto* fill = page->Find("bg/progress/fill")->GetComponent<engine::Image>();
    auto* star = page->Find("bg/progress/star")->GetComponent<engine::RectTransform>();
    // About 1.02 of the two seconds have passed, counting the click's own frame, which makes
    // roughly 0.51 and explains the tolerance. After 1.1 more the time is over and the bar must
    // stop at exactly 1.
    EXPECT_NEAR(fill->GetFillAmount(), 0.5f, 0.03f) << "linear over two seconds";
    Run(1.1);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(star->anchoredPosition.x, 250.0f);
    EXPECT_FALSE(tip->IsActiveSelf()) << "a refusal's re-show is cancelled by agreeing";
}

TEST_F(Consent, AnAgreedPlayerOrAGameWithoutTheTipSeesNoConsentPage) {
    for (bool agreed : {true, false}) {
        SCOPED_TRACE(agreed);
        engine::Prefs::SetInt("AgreeService", agreed ? 1 : 0);
        // In the second round the record already exists with the first round's 1, so changing the
        // preference alone would not be enough; both are set to the same answer.
        records::GameData::Instance().AgreeService = agreed ? 1 : 0;
        engine::Node* page = Page("launch/launch.json");
        // Switched off before the page's first frame, so that it already holds when the page
        // decides whether to show the tip.
        if (!agreed) page->GetComponent<UI_startAnimation>()->isshowTip = false;
        Run(1.0 / 60);
        EXPECT_FALSE(page->Find("tipPage")->IsActiveSelf());
        engine::Node* loading = page->Find("loading");
        Run(3.1);
        EXPECT_FLOAT_EQ(loading->GetLocalPosition().x, 600.0f);
        engine::Destroy(page);
        Run(1.0 / 60);
    }
}

using StartPage = StartupTest;

TEST_F(StartPage, ThePrivacyPageShowsUntilConfirmedOnceAndItsTextOpensAndCloses) {
    engine::Node* page = Page("start/UI.json");
    Run(1.0 / 60);
    // The first frame of the start page stamps the record with the wall clock's time, in the same
    // format that the stamp is later read in.
    EXPECT_EQ(records::GameData::Instance().onlineTimeStr, "2025/06/01 10:00:00");
    engine::Node* privacy = page->Find("privacyPage");
    ASSERT_TRUE(privacy->IsActiveSelf());
    Click(page, "privacyPage/privacyBtn");
    EXPECT_TRUE(page->Find("privacyPage/privacyTxt")->IsActiveSelf());
    Click(page, "privacyPage/privacyTxt/confirmBtn");
    EXPECT_FALSE(page->Find("privacyPage/privacyTxt")->IsActiveSelf());
    Click(page, "privacyPage/noBtn");
    // The recorded service only counts the quit, so the page is still there and the same test can
    // go on to confirm it.
    EXPECT_EQ(quits, 1);
    Click(page, "privacyPage/yesBtn");
    EXPECT_FALSE(privacy->IsActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("PrivacyConfirm", 0), 1);

    // A second start page is made while the first still exists. It hides its privacy page because
    // of the stored confirmation, and it is reached through its own pointer since both roots carry
    // the same name.
    engine::Node* again = Page("start/UI.json");
    Run(1.0 / 60);
    EXPECT_FALSE(again->Find("privacyPage")->IsActiveSelf());
}

using Settings = StartupTest;

TEST_F(Settings, ChoosingALanguageChangesThePageAtOnceAndTellsTheListeners) {
    engine::Node* start = Page("start/UI.json");
    Run(1.0 / 60);
    // The settings page is made by the fixture's showGameSetting, which puts it under the start
    // page; hence the search from `start`.
    Click(start, "SettingBtn");
    engine::Node* page = start->Find("GameSetting");
    ASSERT_NE(page, nullptr);
    Run(1.0 / 60);
    const std::string englishRate = TextAt(page, "setting/setting/btn_evaluation/txt_evaluation");
    EXPECT_EQ(englishRate, LanguageManager::Instance().GetTargetStr("Rate Us"));
    int raised = 0;
    records::GameSetting::onLanguageChanged().Add([&] { ++raised; }, page->GetComponent<GameSettingCon>());

    // The chooser marks the chosen language, and only it, each time it opens.
    const auto marked = [page] {
        // The chooser's children are named after their languages. Those without a "chosen" tick
        // are skipped, so returning a list shows a second mark as well as a missing one.
        std::vector<std::string> out;
        engine::Node* chooser = page->Find("setting/setting/chooseLanguage");
        for (size_t i = 0; i < chooser->GetChildCount(); ++i)
            if (engine::Node* tick = chooser->GetChild(i)->FindChild("chosen"); tick && tick->IsActiveSelf())
                out.push_back(chooser->GetChild(i)->GetName());
        return out;
    };
    const std::string before = LanguageManager::Instance().CurrentLanguageName;
    Click(page, "setting/setting/btn_chooselanguage");
    EXPECT_TRUE(page->Find("setting/setting/chooseLanguage")->IsActiveSelf());
    EXPECT_EQ(marked(), std::vector<std::string>{before});
    Click(page, "setting/setting/chooseLanguage/French");
    EXPECT_EQ(LanguageManager::Instance().CurrentLanguageName, "French");
    EXPECT_FALSE(page->Find("setting/setting/chooseLanguage")->IsActiveSelf());
    // One choice raises the event exactly once, although several texts change with it.
    EXPECT_EQ(raised, 1);
    Click(page, "setting/setting/btn_chooselanguage");
    EXPECT_EQ(marked(), std::vector<std::string>{"French"});
    Click(page, "setting/setting/btn_chooselanguage");
    for (const char* path :
         {"setting/setting/btn_evaluation/txt_evaluation", "setting/setting/btn_serviceTerms/txt_serviceTerms",
          "setting/setting/btn_privacypolicy/txt_privacypolicy", "setting/setting/btn_chooselanguage/txt_chooselanguage"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(TextAt(page, path), "");
    }
    EXPECT_NE(TextAt(page, "setting/setting/btn_evaluation/txt_evaluation"), englishRate);
    // The expected text is looked up after the change, so it is the French one. The start page
    // lies under the settings page and was not reopened.
    EXPECT_EQ(TextAt(start, "EvaluteBtn/txt"), LanguageManager::Instance().GetTargetStr("Rate Us"))
        << "the start page's texts follow at once";

    Click(page, "setting/btn_close");
    Run(1.0 / 60);
    EXPECT_EQ(start->Find("GameSetting"), nullptr);
}

TEST_F(Settings, SwitchesShowTheCurrentStateWithoutASoundAndChangeItWithOne) {
    // With an argument OnVoice sets the switch, without one it reads it. Turning voice off first
    // means a page that showed each toggle as on, whatever the state, would fail below.
    AudioPlayer::Instance().OnVoice(false);
    engine::Node* page = Page("launch/GameSetting.json");
    Run(1.0 / 60);
    // Bringing the toggles to the current state must not count as the player's tap, which would
    // click as the page opens.
    EXPECT_TRUE(Effects().empty()) << "opening the page plays nothing";
    auto toggle = [&](const char* name) {
        return page->Find(std::string("setting/setting/") + name)->GetComponent<engine::Toggle>();
    };
    EXPECT_TRUE(toggle("toggle_music")->GetIsOn());
    EXPECT_FALSE(toggle("toggle_voice")->GetIsOn());
    toggle("toggle_sound")->SetIsOn(false);
    EXPECT_FALSE(AudioPlayer::Instance().OnSound());
    toggle("toggle_voice")->SetIsOn(true);
    EXPECT_TRUE(AudioPlayer::Instance().OnVoice());
    toggle("toggle_music")->SetIsOn(false);
    EXPECT_FALSE(AudioPlayer::Instance().OnBgMusic());
    // The switches belong to the shared audio player, not to the page, so all three are put back
    // on at the end.
    toggle("toggle_music")->SetIsOn(true);
    AudioPlayer::Instance().OnVoice(true);
    AudioPlayer::Instance().OnSound(true);
}

}  // namespace
}  // namespace ui::test

namespace ui::test {
namespace {

using Sharing = StartupTest;

// The picture lands as "temp.png" in the game's own share folder and that file is opened; a
// link planted at the fixed name is replaced, never written through.
TEST_F(Sharing, ShareToAllWritesTempPngInTheGamesOwnFolderAndOpensIt) {
    // The data folder is a setting of the whole process, so the old value is kept here and put
    // back at the end for the tests that follow.
    const std::string before = engine::Paths::PersistentData();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("coral-share-" + std::to_string(getpid()));
    std::filesystem::create_directories(data / "Share");
    engine::Paths::SetPersistentData(data.string());
    const std::filesystem::path outside = data / "outside.png";
    std::ofstream(outside) << "keep";
    // The link has the very name the picture will get and leads to a file outside the share
    // folder. Writing through it would replace "keep" in that file, which is read back below.
    std::filesystem::create_symlink(outside, data / "Share" / "temp.png");

    OpenWebPage::instance().ShareToAll(std::make_shared<engine::Texture>(4, 3, "shot", engine::Rgba8{10, 20, 30, 255}));
    const std::filesystem::path file = data / "Share" / "temp.png";
    // is_symlink looks at the entry itself without following it, so this tells a real file from a
    // link that still stands there.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + file.string()});
    // Loading the file back proves that it holds a readable picture of the right width, not just
    // that something was written.
    auto back = engine::Texture::LoadFile(file.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 4);
    std::ifstream kept(outside);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");

    opened.clear();
    OpenWebPage::instance().ShareToAll(nullptr);
    OpenWebPage::instance().OpenPage("");
    EXPECT_TRUE(opened.empty()) << "nothing to share, no address: nothing opens";

    engine::Paths::SetPersistentData(before);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

TEST(MakerLinksTest, OnlyHttpsAddressesReplaceTheDefaults) {
    // Built without any JSON, so it holds the built-in addresses to compare with.
    const MakerLinks defaults;
    // One value of each kind: an https address is taken, a plain http one is refused, and a number
    // where text belongs is passed over. A refused entry falls back on its own and does not spoil
    // the others.
    const MakerLinks read = MakerLinks::FromJson(
        R"({"privacyPolicyUrl": "https://example.org/p", "serviceTermsUrl": "http://example.org/t",
            "storePageUrl": 7})");
    EXPECT_EQ(read.privacyPolicyUrl, "https://example.org/p");
    EXPECT_EQ(read.serviceTermsUrl, defaults.serviceTermsUrl);
    EXPECT_EQ(read.storePageUrl, defaults.storePageUrl);
    // Text that cannot be parsed at all gives the defaults instead of an exception or empty
    // addresses.
    EXPECT_EQ(MakerLinks::FromJson("not json").privacyPolicyUrl, defaults.privacyPolicyUrl);
    for (const std::string& url : {defaults.privacyPolicyUrl, defaults.serviceTermsUrl, defaults.storePageUrl})
        EXPECT_TRUE(url.starts_with("https://")) << url;
}

}  // namespace
}  // namespace ui::test
