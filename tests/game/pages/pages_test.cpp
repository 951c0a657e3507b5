// The shared pop-up pages on their real layouts of assets/layouts (sprites answered by one
// stand-in, texts from the baked resources): UIManager's page operations and effects, the
// gold-short page against the advert facade, the rate-us check on a manual wall clock, and the
// hand hints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/audio/audio_test_fixture.h"
#include "game/records/pref_stamps.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/layout_loader.h"
#include "engine/core/clock.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/context/game_context.h"
#include "game/pages/ad_page_ui.h"
#include "game/language/language_manager.h"
#include "game/pages/lock_page.h"
#include "game/pages/open_web_page.h"
#include "game/pages/parental_gate.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_evalute_con.h"
#include "game/pages/ui_manager.h"
#include "game/pages/ui_tip_page.h"

namespace ui::test {
namespace {

// Puts a copy of a language manager of our choosing in the test engine's game context.
struct LanguageSlot {
    static void Put(const LanguageManager* manager) {
        // The context owns the copy, so a language set on it later leaves the caller's manager as
        // it was.
        game::GameContext::Current().Install(std::make_unique<LanguageManager>(*manager));
    }
};

std::string BuiltResources() {
    const char* build = std::getenv("CORAL_BUILD_DIR");
    // Without the variable the path is relative to the working directory: ./app/Resources.
    return std::string(build ? build : ".") + "/app/Resources";
}

std::filesystem::path Layouts() {
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    // Without the variable the source folder fixed at build time is used.
    return std::filesystem::path(src ? src : CORAL_TEST_SOURCE_DIR) / "assets" / "layouts";
}

// A template of the common bundle: the shipped layout when there is one, otherwise (pages other
// folders own, or whose component lives in a library above this one: the daily bonus, in
// game/rewards, played in tests/scenes) a bare stretched page of that name.
shell::ObjectPtr CommonTemplate(const std::string& name) {
    auto object = std::make_shared<shell::BundleObject>();
    object->name = name;
    for (const char* group : {"common", "launch"}) {
        // Leaves the loop before any file is looked for, so this name gets the bare page below
        // even if a layout for it exists.
        if (name == "dailybonus") break;
        const std::filesystem::path file = Layouts() / group / (name + ".json");
        if (!std::filesystem::exists(file)) continue;
        engine::LayoutResult layout = engine::LoadLayoutFile(file);
        // Each layout error is reported as a test failure without stopping, so one run shows them
        // all. Only a layout that is not OK yields no template.
        for (const std::string& e : layout.errors) ADD_FAILURE() << e;
        if (!layout.IsOk()) return nullptr;
        // The loaded tree moves into shared ownership as a const node, so pages can be copied from
        // it but not alter it.
        object->nodeTemplate = std::shared_ptr<const engine::Node>(std::move(layout.root));
        return object;
    }
    // A name set aside for the test that needs a failed lookup.
    if (name == "missing") return nullptr;
    auto root = std::make_shared<engine::Node>(name);
    root->AddComponent<engine::RectTransform>();
    // Inactive like a stored template, so a page operation has to switch its copy on; the table
    // test checks that it does.
    root->SetActive(false);
    object->nodeTemplate = root;
    return object;
}

// Gives each test an English text manager, a clock that moves only by hand, a canvas and an advert
// facade, and points the page singletons at them. Those singletons outlive the fixture, so the
// destructor has to undo the hooks.
class PagesTest : public AudioTest {
  protected:
    PagesTest() {
        // Read from the resources once for the whole run and kept for good. Each test installs its
        // own copy, and the language is then set on that copy.
        static LanguageManager* texts = new LanguageManager(BuiltResources());
        LanguageSlot::Put(texts);
        LanguageManager::Instance().setLangeuage("English");
        auto clock = std::make_unique<engine::ManualWallClock>(*engine::DateTime::FromFields(2025, 6, 1, 10));
        // The raw pointer is taken before the engine becomes the owner; the tests move time
        // through it.
        wall = clock.get();
        f.engine.SetWallClock(std::move(clock));
        auto stand = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(8, 8, "stand-in"));
        // The lambda holds a share of the sprite, which keeps it alive until the destructor clears
        // the resolver.
        engine::Sprite::SetResolver([stand](std::string_view) { return stand; });
        canvas = f.scene->CreateRoot("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        ads = f.scene->CreateRoot(platform::PluginManagerAD::kNodeName)->AddComponent<platform::PluginManagerAD>();
        UIManager::Instance().Reset();
        UIManager::Instance().commonLookup = &CommonTemplate;
        // Records the address instead of opening it. The lambda holds this fixture's pointer, so
        // it must be cleared before the fixture goes.
        OpenWebPage::instance().opener = [this](const std::string& url) { opened.push_back(url); };
        Tipmanager::Instance().go = nullptr;
        // With the hand forgotten, the first hint of each test makes a new one in that test's own
        // scene.
        Tipmanager::Instance().tipprefab = {};
    }
    ~PagesTest() override {
        UIManager::Instance().Reset();
        OpenWebPage::instance().opener = nullptr;
        engine::Sprite::SetResolver(nullptr);
        Tipmanager::Instance().go = nullptr;
    }

    UIManager& ui() { return UIManager::Instance(); }
    // A failed assertion here leaves only this helper, and the test goes on. The frame after the
    // press lets queued destruction finish, so callers hold handles to pages that may close.
    void Click(engine::Node* root, const std::string& path) {
        engine::Node* node = root->Find(path);
        ASSERT_NE(node, nullptr) << path;
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
        Run(1.0 / 60);
    }
    std::string TextAt(engine::Node* root, const std::string& path) {
        engine::Node* node = root->Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // The marker text names the path, so a failed comparison shows which node had no text.
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    // The live child of the canvas named `name` (none when gone or queued to go).
    engine::Node* Live(const std::string& name) const {
        engine::Node* n = canvas->FindChild(name);
        return n && !n->IsDestroyQueued() ? n : nullptr;
    }
    static bool Gone(engine::Handle<engine::Node> h) { return !h.Get() || h.Get()->IsDestroyQueued(); }

    engine::ScopedPrefsStore prefs;
    engine::ManualWallClock* wall = nullptr;
    engine::Node* canvas = nullptr;
    platform::PluginManagerAD* ads = nullptr;
    std::vector<std::string> opened;
};

// --- page operations ---------------------------------------------------------------------------

struct PageCase {
    const char* what;
    // Called with a null canvas as well as a real one; it returns the opened page, or null when
    // nothing opened.
    std::function<engine::Node*(UIManager&, engine::Node*)> open;
    const char* copyName;
    bool centred;
};

TEST_F(PagesTest, EachPageOperationOpensItsTemplateStretchedUnderTheCanvas) {
    // Turns the component some operations return into its node, passing null through. ShowLockPage
    // and ShowShot are used without a return value, so their lambdas find the page by its name
    // under the canvas.
    auto nodeOf = [](auto* component) { return component ? component->GetNode() : nullptr; };
    const std::vector<PageCase> cases = {
        {"ShowLockPage", [&](UIManager& m, engine::Node* c) { m.ShowLockPage(c, 1); return c ? c->FindChild("LockPage") : nullptr; }, "LockPage", true},
        {"showAdPage", [&](UIManager& m, engine::Node* c) { return nodeOf(m.showAdPage(c)); }, "ADPage", true},
        {"ShowParentalGate", [&](UIManager& m, engine::Node* c) { return nodeOf(m.ShowParentalGate(c)); }, "ParentalGate", false},
        {"ShowGameSetting", [](UIManager& m, engine::Node* c) { return m.ShowGameSetting(c); }, "GameSetting", false},
        {"ShowEvalute", [](UIManager& m, engine::Node* c) { return m.ShowEvalute(c); }, "Evalute", true},
        {"ShowDaily", [](UIManager& m, engine::Node* c) { return m.ShowDaily(c); }, "dailybonus", true},
        {"ShowTipPage", [&](UIManager& m, engine::Node* c) { return nodeOf(m.ShowTipPage(c)); }, "TipPage", true},
        {"ShowShot", [&](UIManager& m, engine::Node* c) { m.ShowShot(c); return c ? c->FindChild("shot") : nullptr; }, "shot", true},
        {"ShowJumpGiftPage", [](UIManager& m, engine::Node* c) { return m.ShowJumpGiftPage(c, 2); }, "jumpgiftPage", true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = canvas->GetChildCount();
        // Without a canvas an operation must return null and leave the real canvas with as many
        // children as before.
        EXPECT_EQ(c.open(ui(), nullptr), nullptr);
        EXPECT_EQ(canvas->GetChildCount(), before);

        engine::Node* page = c.open(ui(), canvas);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetParent(), canvas);
        EXPECT_EQ(page->GetName(), c.copyName);
        EXPECT_TRUE(page->IsActiveInHierarchy());
        EXPECT_EQ(page->GetLocalScale().x, 1.0f);
        auto* rt = engine::RectTransform::Of(page);
        ASSERT_NE(rt, nullptr);
        // Zero offsets at the left and top put those edges on the edges of the page's anchors, so
        // no margin from the template is left over.
        EXPECT_EQ(rt->GetOffsetMin().x, 0.0f);
        EXPECT_EQ(rt->GetOffsetMax().y, 0.0f);
        if (c.centred) {
            EXPECT_EQ(rt->anchoredPosition.x, 0.0f);
        }
        // Removed at once and not queued, so that the next round counts the children of an empty
        // canvas.
        engine::DestroyImmediate(page);
    }
}

TEST_F(PagesTest, LevelUpGoesUnderItsParentAndAMissingTemplateOpensNothing) {
    engine::Node* page = ui().ShowLevelUpInCanvas(canvas);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetParent(), canvas);
    // Whatever page is asked for, the lookup now answers as for "missing", so both operations
    // below must cope with a null template.
    ui().commonLookup = [](const std::string&) { return CommonTemplate("missing"); };
    EXPECT_EQ(ui().showAdPage(canvas), nullptr);
    EXPECT_EQ(ui().ShowEvalute(canvas), nullptr);
}

TEST_F(PagesTest, LockPageGoesAfterItsWait) {
    ui().ShowLockPage(canvas, 1.5f);
    // A handle, because the page is expected to be destroyed while the test still asks about it.
    engine::Handle<engine::Node> lock = canvas->FindChild("LockPage")->GetHandle();
    // 1.4 seconds is just short of the 1.5 asked for; the next 0.2 brings the total to 1.6, just
    // past it.
    Run(1.4);
    EXPECT_FALSE(Gone(lock));
    Run(0.2);
    EXPECT_TRUE(Gone(lock));
}

TEST_F(PagesTest, CameraFlashFadesOutThenGoes) {
    ui().ShowShot(canvas);
    engine::Node* shot = canvas->FindChild("shot");
    ASSERT_NE(shot, nullptr);
    engine::Handle<engine::Node> handle = shot->GetHandle();
    // Caught in the middle of the fade, where alpha is strictly between 0 and 1. After 0.55
    // seconds in all the flash has gone.
    Run(0.25);
    const float alpha = shot->GetComponent<engine::Image>()->GetColor().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    Run(0.3);
    EXPECT_TRUE(Gone(handle));
}

// --- the gold-short page -----------------------------------------------------------------------

TEST_F(PagesTest, GoldShortPageGrantsOnlyForItsOwnTagAndOnlyOnce) {
    struct Case {
        const char* tag;
        bool grants;
    };
    // Both rounds end with one grant. "GoldAD" pays nothing and leaves the page open, so the
    // "ADGold" sent later pays for the first time. In the other round the first delivery pays and
    // closes the page, and the later one must add nothing.
    for (const Case& c : {Case{"GoldAD", false}, Case{"ADGold", true}}) {
        SCOPED_TRACE(c.tag);
        std::vector<int> granted;
        ADPageUI* page = ui().showAdPage(canvas);
        ASSERT_NE(page, nullptr);
        page->onADPageClosed = [&](int amount) { granted.push_back(amount); };
        engine::Handle<engine::Node> node = page->GetNode()->GetHandle();
        Run(1.0 / 60);  // the page starts: it listens, pulses and sets its texts
        EXPECT_EQ(TextAt(node.Get(), "ADBtn/txt"), "Free");
        EXPECT_EQ(TextAt(node.Get(), "txt"), "Not enough coins!");

        ads->currentName = c.tag;
        // Sends the reward directly, so no advert has to be played.
        ads->RewardRewarded("");
        Run(1.0 / 60);
        EXPECT_EQ(granted, c.grants ? std::vector<int>{ADPageUI::kRewardGold} : std::vector<int>{});
        EXPECT_EQ(Gone(node), c.grants);

        // A second delivery of the same tag never pays again.
        ads->currentName = "ADGold";
        ads->RewardRewarded("");
        Run(1.0 / 60);
        EXPECT_EQ(granted, std::vector<int>{ADPageUI::kRewardGold});
        EXPECT_TRUE(Gone(node));
    }
}

TEST_F(PagesTest, GoldShortPageAsksForItsTagAndCloseLeavesWithoutReward) {
    std::vector<int> granted;
    ADPageUI* page = ui().showAdPage(canvas);
    page->onADPageClosed = [&](int amount) { granted.push_back(amount); };
    engine::Handle<engine::Node> node = page->GetNode()->GetHandle();
    Run(1.0 / 60);
    // The result is dropped on purpose: sounds from opening the page should not be among the two
    // counted below.
    Heard();
    Click(node.Get(), "ADBtn");
    EXPECT_EQ(ads->currentName, "ADGold");
    Click(node.Get(), "CloseBtn");  // the page destroys itself inside its own handler
    EXPECT_TRUE(Gone(node));
    // The tag is still "ADGold" from the click, so a page that kept listening after closing would
    // pay here.
    ads->RewardRewarded("");
    Run(1.0 / 60);
    EXPECT_TRUE(granted.empty());
    int buttonSounds = 0;
    // The comparison adds 1 for each line that ends in /button and 0 otherwise; the two clicks
    // should make 2.
    for (const std::string& line : Heard()) buttonSounds += line.ends_with("/button");
    EXPECT_EQ(buttonSounds, 2);
}

// --- the rate-us and terms pages ---------------------------------------------------------------

TEST_F(PagesTest, RateUsYesOpensTheStoreAndStaysNoAndCloseDestroy) {
    for (const char* leave : {"bg/bg_no", "bg/CloseBtn"}) {
        SCOPED_TRACE(leave);
        // Both rounds share the list of opened addresses, so it is emptied for the count of one
        // below.
        opened.clear();
        engine::Handle<engine::Node> page = ui().ShowEvalute(canvas)->GetHandle();
        Run(1.0 / 60);
        EXPECT_EQ(TextAt(page.Get(), "bg/txt_msg"), "Do you like our game? Please rate us!");
        Click(page.Get(), "bg/bg_yes");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
        // Saying yes leaves the page up, so the same page can then be used to try the way out.
        EXPECT_FALSE(Gone(page));
        Click(page.Get(), leave);
        EXPECT_TRUE(Gone(page));
    }
}

TEST_F(PagesTest, TermsTipPageLinksAndNextAsksOnceAndGoes) {
    UI_TipPage* tip = ui().ShowTipPage(canvas);
    int asked = 0;
    // Stands in for the permission request and counts how often the page makes it.
    tip->onAskPermission = [&] { ++asked; };
    engine::Handle<engine::Node> page = tip->GetNode()->GetHandle();
    Run(1.0 / 60);
    EXPECT_TRUE(TextAt(page.Get(), "tiptxt").starts_with("Next, the game will ask")) << TextAt(page.Get(), "tiptxt");
    Click(page.Get(), "ServiceBtn");
    Click(page.Get(), "PrivacyBtn");
    ASSERT_EQ(opened.size(), 2u);
    // Only that the two buttons lead to different places is checked, not which places they are.
    EXPECT_NE(opened[0], opened[1]);
    Click(page.Get(), "NextBtn");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Gone(page));
}

TEST_F(PagesTest, RateUsCheckPromptsOnTheFourthCheckOnceADay) {
    struct Case {
        const char* what;
        int hoursAgo;  // < 0: never prompted
        int evalute;
        bool opens;
    };
    // The limit is elapsed time, not the calendar date. The clock starts at 10:00, so a prompt 23
    // hours ago fell at 11:00 the day before and still blocks, while one 25 hours ago does not.
    const std::vector<Case> cases = {
        {"never prompted", -1, 0, true},
        {"23 hours ago", 23, 0, false},
        {"25 hours ago", 25, 0, true},
        {"rated already", -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter belongs to the singleton and would carry over from the round before.
        ui().GameTime = 0;
        engine::Prefs::SetInt("Evalute", c.evalute);
        engine::Prefs::DeleteKey("EvaluteTime");
        if (c.hoursAgo >= 0) {
            // The clock goes back, the stamp is written in the game's own format, and the clock
            // returns by the same amount. For 23 hours that is 82800 seconds each way, so later
            // rounds start from the same time.
            wall->Advance(static_cast<int64_t>(-c.hoursAgo) * 3600);
            engine::Prefs::SetString("EvaluteTime", records::NowStamp());
            wall->Advance(static_cast<int64_t>(c.hoursAgo) * 3600);
        }
        // Kept so that a blocked check can be shown to leave the stamp alone. With the key deleted
        // it is whatever GetString gives for an absent key.
        const std::string before = engine::Prefs::GetString("EvaluteTime");
        for (int check = 1; check <= 3; ++check) {
            ui().isShowEvalute(canvas);
            EXPECT_EQ(Live("Evalute"), nullptr);
        }
        // Three allowed checks count to 3 and the fourth opens the page and sets the counter back
        // to 0. Blocked checks are not counted at all, so the counter is 0 both here and after the
        // fourth.
        EXPECT_EQ(ui().GameTime, c.opens ? 3 : 0) << "a stopped check changes nothing";
        ui().isShowEvalute(canvas);
        EXPECT_EQ(Live("Evalute") != nullptr, c.opens);
        // Opening the prompt writes the present time, which starts the next waiting period.
        EXPECT_EQ(engine::Prefs::GetString("EvaluteTime"), c.opens ? records::NowStamp() : before);
        EXPECT_EQ(ui().GameTime, 0);
        if (engine::Node* page = Live("Evalute")) engine::DestroyImmediate(page);
    }
}

// --- effects -----------------------------------------------------------------------------------

class EffectsTest : public PagesTest {
  protected:
    EffectsTest() {
        // Set after the base constructor has reset UIManager. Each path is noted before it is
        // answered, so failed lookups are recorded too.
        ui().particleLookup = [this](const std::string& path) -> std::shared_ptr<const engine::Node> {
            asked.push_back(path);
            if (path.ends_with("/none")) return nullptr;
            // The node is named after the last part of the path: "Particle/Prefab/boomstar" gives
            // "boomstar", the name a later test searches for under the canvas.
            return std::make_shared<engine::Node>(path.substr(path.rfind('/') + 1));
        };
    }
    std::vector<std::string> asked;
};

TEST_F(EffectsTest, FullScreenEffectsAlternateSparkleFirstAndLastTwoSeconds) {
    std::vector<engine::Handle<engine::Node>> made;
    // Three calls are needed to see the order come round: the third must ask for the same effect
    // as the first.
    for (int i = 0; i < 3; ++i) {
        engine::Node* effect = ui().ShowParticle3D(engine::Vec3{1, 2, 0});
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetParent(), nullptr) << "at the top of the scene";
        EXPECT_EQ(effect->GetLocalPosition().y, 2.0f);
        made.push_back(effect->GetHandle());
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Particle/Prefab/SparkleyellowFullScreen", "Particle/Prefab/BlinStar",
                                               "Particle/Prefab/SparkleyellowFullScreen"}));
    // At 1.9 seconds all three are still there, and at 2.1 all are gone.
    Run(1.9);
    for (auto& h : made) EXPECT_FALSE(Gone(h));
    Run(0.2);
    for (auto& h : made) EXPECT_TRUE(Gone(h));
}

TEST_F(EffectsTest, StudioEffectsAndParentedEffects) {
    engine::Node* change = ui().ShowEffectParticle3D("change3", engine::Vec3{});
    ASSERT_NE(change, nullptr);
    engine::Handle<engine::Node> changeHandle = change->GetHandle();
    // The caller gives a short name, and the manager puts the studio effects folder in front of
    // it.
    EXPECT_EQ(asked.back(), "Particle/effectPart/Particle/Prefab/change3");
    engine::Node* stays = ui().ShowParticle(canvas, engine::Vec3{5, 6, 0}, "Particle/Prefab/boomstar");
    ASSERT_NE(stays, nullptr);
    EXPECT_EQ(stays->GetParent(), canvas);
    // The lookup answers null for a path ending in /none, and the call must pass that on instead
    // of making an empty node.
    EXPECT_EQ(ui().ShowParticle3D(nullptr, engine::Vec3{}, "Particle/Prefab/none"), nullptr);
    // Longer than an effect that removes itself lasts, so "change3" must be gone while the
    // parented one remains.
    Run(2.5);
    EXPECT_TRUE(Gone(changeHandle));
    EXPECT_EQ(canvas->FindChild("boomstar"), stays) << "ShowParticle leaves its effect in place";
}

TEST_F(PagesTest, ShippedParticleTemplatesLoadFromTheBuiltInResources) {
    for (const char* path : {"Particle/Prefab/SparkleyellowFullScreen", "Particle/Prefab/BlinStar",
                             "Particle/Prefab/boomstar", "Particle/effectPart/Particle/Prefab/change3"}) {
        SCOPED_TRACE(path);
        std::optional<std::string> text;
        {
            // The reader lives only in this inner block. The text is a string of its own, so it
            // can still be parsed once the reader is gone.
            engine::BuiltinResources resources(BuiltResources());
            text = resources.ReadText(path);
        }
        // Stops before the text is used, since reading an empty optional is undefined.
        ASSERT_TRUE(text.has_value()) << "not baked";
        EXPECT_TRUE(engine::LoadLayout(path, *text).IsOk());
    }
}

// --- hand hints --------------------------------------------------------------------------------

TEST_F(PagesTest, ClickHintShowsOnceEverAndOneHandServesEveryHint) {
    Tipmanager& tips = Tipmanager::Instance();
    // The z of 5 is given on purpose: the hand must come out at z 0, whatever depth the caller
    // passes.
    tips.ShowClickTip("makeTip", engine::Vec3{1, 2, 5});
    engine::Node* hand = Tipmanager::Instance().tipprefab.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsActiveInHierarchy());
    EXPECT_EQ(hand->GetParent(), nullptr);
    EXPECT_EQ(hand->GetLocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(hand->GetLocalScale().x, Tipmanager::kHandScale);
    // The hint's name is itself the preference key, and 1 marks it as shown.
    EXPECT_EQ(engine::Prefs::GetInt("makeTip"), 1);
    Run(0.25);
    EXPECT_GT(hand->GetPosition().y, 2.0f) << "the tapping hand bobs up";

    tips.HideTip();
    EXPECT_FALSE(hand->IsActiveSelf());
    // The key is already 1, so the call must leave the hidden hand hidden, even though it exists
    // and could be reused.
    tips.ShowClickTip("makeTip", engine::Vec3{1, 2, 0});
    EXPECT_FALSE(hand->IsActiveSelf()) << "shown once ever";
    EXPECT_EQ(engine::Prefs::GetInt("makeTip"), 1);

    // A key not used before, so this hint is allowed to show.
    tips.ShowMoveTip("cleanTip", engine::Vec3{-3, 0, 0}, engine::Vec3{3, 0, 0});
    EXPECT_EQ(Tipmanager::Instance().tipprefab.Get(), hand) << "a new hint moves the one hand";
    EXPECT_TRUE(hand->IsActiveSelf());
    EXPECT_FLOAT_EQ(hand->GetLocalPosition().x, -3.0f);
    Run(0.375);
    // Both ends of the move have y 0, so any height here could only come from the earlier tap
    // animation still running.
    EXPECT_NEAR(hand->GetPosition().y, 0.0f, 1e-4) << "the tap's bobbing was stopped";
    EXPECT_GT(hand->GetPosition().x, -3.0f);
}

TEST_F(PagesTest, HandIsMadeAgainOnceItsSceneIsGone) {
    // ClickTip takes no key, so unlike ShowClickTip it can be called twice here without being held
    // back by a saved mark.
    Tipmanager::Instance().ClickTip(engine::Vec3{});
    engine::Node* first = Tipmanager::Instance().tipprefab.Get();
    ASSERT_NE(first, nullptr);
    engine::Destroy(first);
    // Destroy only queues the node. After this frame the manager's handle no longer leads to a
    // node, and the next hint has to make one.
    Run(1.0 / 60);
    Tipmanager::Instance().ClickTip(engine::Vec3{2, 0, 0});
    ASSERT_NE(Tipmanager::Instance().tipprefab.Get(), nullptr);
    // The x of 2 comes from the second call, so the hand found is the one placed by that call.
    EXPECT_FLOAT_EQ(Tipmanager::Instance().tipprefab.Get()->GetLocalPosition().x, 2.0f);
}

}  // namespace
}  // namespace ui::test
