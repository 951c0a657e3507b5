/*
 * Sets up a hub with controlled time, sound, texts, sprites and adverts, then lets a test drive it
 * and read back what it did. The constructor prepares services and scene but not the hub; Open()
 * builds that from its layout and runs the first frame, and the gap between them is where a test
 * fills the store. Call() and Press() trigger handlers, Run() passes time, and the readers look at
 * nodes, the player record and the audio log. Nodes are found from the UI root, so paths lead
 * nowhere before Open(). Some of the state, such as the sprite resolver, outlives a fixture, so
 * the destructor resets it.
 */
#include "tests/game/home/hub/hub_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/records/game_data.h"
#include "engine/assets/layout_loader.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_resources.h"
#include "engine/bridge/bridge.h"
#include "engine/bridge/platform_class.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/host/advert_names.h"
#include "engine/host/android_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/context/game_context.h"
#include "game/home/fish_data.h"
#include "game/language/language_manager.h"
#include "game/language/language_table.h"
#include "game/rewards/reward_pages.h"

namespace home::test {
namespace {

const char* const kEffects[] = {"button", "photo", "sell", "coin2", "pay"};

// CORAL_SOURCE_DIR in the environment wins over the path compiled into the test, so a built test
// can be pointed at another source folder.
std::string SourceFile(const std::string& rel) {
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    return std::string(src ? src : CORAL_TEST_SOURCE_DIR) + "/" + rel;
}

// The language document the bake writes, made from assets/texts, below `root`.
void WriteTexts(const std::filesystem::path& root) {
    // The result has the form {"Language": [{"English": [table], ...}]}: one entry object, with
    // each language's table wrapped in an array of its own.
    nlohmann::json entry = nlohmann::json::object();
    for (const ui::LanguageEntry& language : ui::Languages()) {
        std::ifstream in(SourceFile("assets/texts/" + std::string(language.name) + ".json"));
        // Parsing runs without exceptions and accepts comments in the file. A broken file yields a
        // discarded value, which is reported as a failure with the language's name while the
        // remaining languages are still read.
        nlohmann::json table = nlohmann::json::parse(in, nullptr, false, true);
        if (table.is_discarded()) ADD_FAILURE() << "unreadable texts of " << language.name;
        entry[std::string(language.name)] = nlohmann::json::array({table});
    }
    std::filesystem::create_directories(root / "Language");
    std::ofstream(root / "Language" / "UI_Language.json")
        << nlohmann::json{{"Language", nlohmann::json::array({entry})}}.dump();
}

// The game's services of the test's engine: the player record made anew from the test's store,
// and a copy of the shipped texts (read once for every test).
struct GameDataSlot {
    static void Reset() { game::GameContext::Current().Remove<records::GameData>(); }
};
struct LanguageSlot {
    // A copy is installed, so that setting the language on it leaves the shared set of texts as it
    // was read.
    static void Put(const ui::LanguageManager* manager) {
        game::GameContext::Current().Install(std::make_unique<ui::LanguageManager>(*manager));
    }
};

ui::LanguageManager* ShippedLanguages() {
    // The lambda runs once per process, at the first call; later calls return the same manager,
    // which is kept until the process ends. The process id in the folder name keeps test programs
    // running side by side from writing into each other's texts.
    static ui::LanguageManager* texts = [] {
        const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                           ("coral-hub-texts-" + std::to_string(::getpid()));
        WriteTexts(root);
        // The manager must have read its texts by the time its constructor returns, since the
        // folder is deleted right after.
        auto* manager = new ui::LanguageManager(root.string());
        std::error_code ec;
        // With the error code a failed clean-up is ignored instead of throwing, which would
        // otherwise fail a test over a leftover folder.
        std::filesystem::remove_all(root, ec);
        return manager;
    }();
    return texts;
}

}  // namespace

void UseShippedLanguages(const std::string& language) {
    // The copy has to be installed first: Instance() on the next line is then that copy, and the
    // language is set on it.
    LanguageSlot::Put(ShippedLanguages());
    ui::LanguageManager::Instance().setLangeuage(language);
}

void DropPlayerRecord() {
    GameDataSlot::Reset();
}

namespace {

// Notes the plain pointer before ownership moves on, so the fixture can go on steering the clocks
// that the engine owns. The pointers are good only as long as the engine lives.
template <typename C>
std::unique_ptr<C> Owned(C*& raw, std::unique_ptr<C> made) {
    raw = made.get();
    return made;
}

}  // namespace

// The order of the members in the header matters here. The clock and wall pointers are declared
// before the engine, so they have had their null defaults when Owned() fills them; declared after
// it, they would be set back to null once the engine is built.
HubTest::HubTest()
    : engine(Owned(clock, std::make_unique<engine::ManualFrameClock>()),
             Owned(wall, std::make_unique<engine::ManualWallClock>(
                             *engine::DateTime::FromFields(2026, 3, 10, 10, 0, 0)))) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const engine::test::SoundShape tenth{.seconds = 0.1, .rate = 22050};
    for (const char* s : kEffects) sounds.Sound("Sound/Effect/" + std::string(s) + ".wav", tenth);
    sounds.Sound("Sound/BgMusic/bgm_fishtank.wav", tenth);
    engine::AudioResources::SetResolver({});
    engine::AudioResources::SetRoot(sounds.Path().string());
    engine::AudioDeviceOptions options;
    options.silent = true;
    device = std::make_unique<engine::AudioDevice>(options, &engine);
    // The log may still hold records of an earlier test in the same process.
    engine::AudioLog::Clear();
    engine::Input::Reset();
    // A fixed seed makes the random draws the same in every run.
    engine::Random::Seed(5);
    // Dropped after the in-memory store is in place, which as an earlier member it already is, so
    // the next use of the record reads this test's store and not the one before.
    GameDataSlot::Reset();
    FishData::DropInstance();
    UseShippedLanguages("English");

    scene = &engine.Scenes().OpenEmptyScene("main");
    InstallAdvertClass();
    auto stand = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(8, 8, "stand-in"));
    // The same 8 x 8 sprite answers every name, so the layouts need no pictures; the lambda holds
    // a share of it for as long as it stays installed.
    engine::Sprite::SetResolver([stand](std::string_view) { return stand; });

    game = scene->CreateRoot("Game");
    game->CreateChild("BG")->CreateChild("tipfish")->SetActive(false);
    canvas = scene->CreateRoot("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    // The reward pages the hub mounts come from their layout files, as the bake makes them.
    game::GameContext::Current().Emplace<rewards::RewardPageTemplates>().find =
        [this](const std::string& name) -> const engine::Node* {
        engine::LayoutResult page = engine::LoadLayoutFile(SourceFile("assets/layouts/rewards/" + name + ".json"));
        for (const std::string& e : page.errors) ADD_FAILURE() << e;
        if (!page.IsOk()) return nullptr;
        // The page's tree moves into the fixture, and the caller gets a plain pointer to it. More
        // pages may make the vector grow, but that moves only the owning pointers, so nodes handed
        // out earlier stay where they are.
        pageTemplates_.push_back(std::move(page.root));
        return pageTemplates_.back().get();
    };
}

HubTest::~HubTest() {
    // The destructor's body runs before any member is destroyed, so the engine and the store still
    // exist while the services are reset here.
    engine::Sprite::SetResolver(nullptr);
    engine::AudioResources::SetResolver({});
    GameDataSlot::Reset();
    FishData::DropInstance();
    ui::LanguageManager::Instance().setLangeuage("English");
}

MainUI& HubTest::Open() {
    engine::LayoutResult layout = engine::LoadLayoutFile(SourceFile("assets/layouts/main/UI.json"));
    for (const std::string& e : layout.errors) ADD_FAILURE() << e;
    // Thrown because the function returns a reference: googletest's ASSERT macros work only in
    // functions that return void, and there would be no hub to return.
    if (!layout.IsOk()) throw std::runtime_error("the hub's layout does not load");
    // Made inactive so the link to the Game root is in place before the hub wakes, as the
    // scene's controller links the two roots.
    layout.root->SetActive(false);
    // The hub is a copy below the canvas; the loaded layout itself is released when Open()
    // returns.
    ui = engine::Instantiate(*layout.root, canvas);
    hub = ui->GetComponent<MainUI>();
    hub->gameContainer = engine::Handle<engine::Node>(game);
    ui->SetActive(true);
    engine.Step(0.05);
    return *hub;
}

void HubTest::Run(double seconds) {
    // Adding a half rounds to the nearest frame instead of cutting off: 0.6 s gives 12.5, so 12
    // frames, and a product that lands just under a whole number does not lose one.
    const int frames = static_cast<int>(seconds * 20 + 0.5);
    double carried = 0;
    for (int i = 0; i < frames; ++i) {
        carried += 0.05;
        // The small tolerance is needed because 0.05 has no exact binary form, so twenty additions
        // may end just below 1. The remainder is not kept between calls: two runs of 0.6 s step
        // 1.2 s of frames but leave the wall clock where it was.
        if (carried >= 1.0 - 1e-9) {
            wall->Advance(1);
            carried -= 1.0;
        }
        engine.Step(0.05);
    }
}

// Runs no frame of its own, unlike Press(), so a test steps the engine itself where the effect
// needs one. An unknown name or a call that is refused fails the test.
void HubTest::Call(const std::string& handler) {
    const engine::TypeInfo* type = engine::ComponentRegistry::TypeOf(*hub);
    ASSERT_NE(type, nullptr);
    const engine::HandlerDescriptor* descriptor = type->FindHandler(handler);
    ASSERT_NE(descriptor, nullptr) << handler;
    EXPECT_TRUE(descriptor->call(*hub, engine::MessageArg{})) << handler;
}

void HubTest::Press(const std::string& path) {
    engine::Node* node = At(path);
    ASSERT_NE(node, nullptr) << path;
    auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
    // One frame of 0.05 s, so that what the press set off shows in the checks that follow.
    engine.Step(0.05);
}

engine::Node* HubTest::At(const std::string& path) const {
    return ui ? ui->Find(path) : nullptr;
}

bool HubTest::Shown(const std::string& path) const {
    engine::Node* node = At(path);
    // A node counts as shown only if all its parents are active too. A path that leads nowhere
    // also gives false, so a mistyped path passes an EXPECT_FALSE unnoticed.
    return node && node->IsActiveInHierarchy();
}

std::string HubTest::TextAt(const std::string& path) const {
    engine::Node* node = At(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    // The missing path is part of the answer, so a failed comparison names the label that was not
    // found.
    return text ? text->GetText() : "<no text at " + path + ">";
}

std::vector<std::string> HubTest::Heard() {
    std::vector<std::string> out;
    // Heard() and Effects() drain the same log, so whichever is called first takes the records
    // from the other.
    for (const engine::AudioEvent& e : engine::AudioLog::Drain())
        out.push_back(std::string(engine::AudioLog::KindName(e.kind)) + " " + e.clip);
    return out;
}

std::vector<std::string> HubTest::Effects() {
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : engine::AudioLog::Drain()) {
        // Music is left out of the answer, but its records are gone from the log all the same.
        if (e.kind == engine::AudioEventKind::Music) continue;
        const size_t slash = e.clip.rfind('/');
        // Only what follows the last slash is kept: "Sound/Effect/coin2" becomes "coin2".
        out.push_back(slash == std::string::npos ? e.clip : e.clip.substr(slash + 1));
    }
    return out;
}

int HubTest::Gold() const {
    return records::GameData::Instance().GetGoldNum();
}

int HubTest::FishGold() const {
    return records::GameData::Instance().FishGetGold;
}

void HubTest::SetFishGold(int amount) {
    records::GameData& player = records::GameData::Instance();
    player.SaveFishGetGold(0);
    player.SaveFishGetGold(amount);
}

int HubTest::FlyingCoins() const {
    engine::Node* pos = At("Common/gold/pos");
    if (!pos) return 0;
    int n = 0;
    for (const auto& child : pos->Children())
        if (!child->IsDestroyQueued() && child->IsActiveSelf()) ++n;
    return n;
}

void HubTest::GrantReward() {
    // Gives the answer straight to the advert component, as the counting class below never sends
    // one. A test that wants the reward has to call this itself after the advert was asked for.
    adverts->RewardRewarded("");
    engine.Step(0.05);
}

void HubTest::InstallAdvertClass() {
    engine::Bridge& bridge = engine::Bridge::Of(engine);
    auto object = std::make_shared<engine::PlatformObject>(engine::host::kVivoAdClass);
    // Both methods only count and return an empty value; the counts are what RewardAdverts() and
    // Interstitials() report.
    object->Method(engine::host::kShowRewardAD, [this](const engine::BridgeArgs&) {
        ++rewardCalls_;
        return engine::BridgeValue{};
    });
    object->Method(engine::host::kShowInterstitialAd, [this](const engine::BridgeArgs&) {
        ++interstitialCalls_;
        return engine::BridgeValue{};
    });
    auto cls = std::make_shared<engine::PlatformClass>(engine::host::kVivoAdClass);
    // The object is published as the class's static instance field, and the class is registered
    // before the component that uses the bridge is created.
    cls->StaticObject(engine::host::kInstanceField, object);
    bridge.Register(cls);
    adverts = scene->CreateRoot(platform::PluginManagerAD::kNodeName)
                  ->AddComponent<platform::PluginManagerAD>();
}

}  // namespace home::test
