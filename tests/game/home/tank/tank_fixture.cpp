#include "tank_fixture.h"

#include <unistd.h>
#include <cstdlib>

#include "game/records/game_data.h"
#include "engine/assets/layout_loader.h"
#include "engine/audio/audio_log.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/wall_time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "game/context/game_context.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"
#include "game/doll/dress_data.h"
#include "game/pages/ui_manager.h"

namespace home::test {
namespace {

constexpr const char* kElsewhere = "tank_test_elsewhere";

// The environment variable wins over the folder fixed at build time, so a built test can be run
// against a source tree elsewhere.
std::filesystem::path Layouts() {
    const char* src = std::getenv("CORAL_SOURCE_DIR");
    return std::filesystem::path(src ? src : CORAL_TEST_SOURCE_DIR) / "assets" / "layouts";
}

// Loader errors are reported as test failures without stopping here; a null root is left for the
// caller's ASSERT_TRUE. The result is const because the tests share it and work on copies.
std::shared_ptr<const engine::Node> LoadTemplate(const std::string& file) {
    engine::LayoutOptions options;
    options.include = engine::IncludeFromFolder(Layouts());
    engine::LayoutResult layout = engine::LoadLayoutFile(Layouts() / file, options);
    for (const std::string& e : layout.errors) ADD_FAILURE() << e;
    return std::shared_ptr<const engine::Node>(std::move(layout.root));
}

// Services of the game that keep what they read from the store: dropped, they are made anew from
// the test's store on the next lookup.
template <typename T>
struct SingletonSlot {
    static void Drop() { game::GameContext::Current().Remove<T>(); }
};

}  // namespace

TankTest::TankTest() : engine(std::make_unique<engine::ManualFrameClock>()) {
    auto clock =
        std::make_unique<engine::ManualWallClock>(*engine::DateTime::FromFields(2026, 3, 14, 9));
    // The engine takes ownership on the next line, so this raw pointer is valid only as long as
    // the engine keeps that clock.
    wall = clock.get();
    engine.SetWallClock(std::move(clock));
    // Install hands back the store it replaces, which the destructor puts back.
    previousStore_ = engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
    engine::Random::Seed(20260314);
    // A texture of 150 x 100 pixels at 100 pixels a unit gives the 1.5 x 1 units, and the sprite
    // carries the name that was asked for, which SpriteAt later reads back.
    engine::Sprite::SetResolver([](std::string_view name) {
        auto texture = std::make_shared<engine::Texture>(
            static_cast<int>(kStandInWidth * 100), static_cast<int>(kStandInHeight * 100),
            std::string(name), engine::Rgba8{90, 160, 220, 255});
        return engine::Sprite::FromTexture(texture, {0.5f, 0.5f}, 100, std::string(name));
    });
    // The fixture is built anew for each test while the scene builder stays registered for the
    // process, so a static makes this run once.
    static const bool registered = [] {
        engine::SceneManager::RegisterBuilder(kElsewhere, [](engine::Scene&) {});
        return true;
    }();
    (void)registered;
    ForgetRecords();
    ui::UIManager::Instance().Reset();
    audio =
        std::make_unique<engine::AudioDevice>(engine::AudioDeviceOptions{.silent = true}, &engine);
    engine::AudioLog::Clear();
}

TankTest::~TankTest() {
    // The scene goes first: its save on destroy writes into this test's store.
    engine.Shutdown();
    audio.reset();
    ui::UIManager::Instance().Reset();
    engine::Sprite::SetResolver(nullptr);
    // Records filled from this test's store must not outlive it, or the next user would see its
    // values.
    ForgetRecords();
    engine::Prefs::Install(std::move(previousStore_));
    if (!storeFile_.empty()) {
        // The error code form does not throw on a file system error, which matters inside a
        // destructor. The folder goes only after the store using the file has been replaced.
        std::error_code ec;
        std::filesystem::remove_all(storeFile_.parent_path(), ec);
    }
}

void TankTest::ForgetRecords() {
    SingletonSlot<records::GameData>::Drop();
    SingletonSlot<doll::DressData>::Drop();
    FishData::DropInstance();
    DecorData::DropInstance();
}

// Each template is loaded once per process and copied for each visit. A failed ASSERT returns from
// this function only, not from the test that called it.
void TankTest::OpenTank(bool withHub) {
    static std::shared_ptr<const engine::Node> gameTemplate = LoadTemplate("main/Game.json");
    ASSERT_TRUE(gameTemplate);
    records::GameData::Instance();  // the player record exists before any scene, as in the game
    scene = &engine.Scenes().OpenEmptyScene("main");
    if (withHub) {
        static std::shared_ptr<const engine::Node> uiTemplate = LoadTemplate("main/UI.json");
        ASSERT_TRUE(uiTemplate);
        engine::Node* canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        hub = engine::Instantiate(*uiTemplate, canvas)->GetComponent<MainUI>();
        ASSERT_NE(hub, nullptr);
    }
    gameRoot = engine::Instantiate(*gameTemplate, scene);
    game = gameRoot->GetComponent<MainGame>();
    ASSERT_NE(game, nullptr);
    Run(1.0 / 60);
}

void TankTest::LeaveTank() {
    ASSERT_TRUE(engine.Scenes().LoadScene(kElsewhere));
    // The first frame carries out the change of scene and the second runs in the empty one. After
    // that the old nodes are gone, so the pointers are cleared and At answers null.
    Run(2.0 / 60);
    gameRoot = nullptr;
    game = nullptr;
    hub = nullptr;
}

engine::Node* TankTest::At(const std::string& path) const {
    return gameRoot ? gameRoot->Find(path) : nullptr;
}

std::vector<engine::Node*> TankTest::ChildrenNamed(const std::string& containerPath,
                                                   const std::string& name) const {
    std::vector<engine::Node*> out;
    engine::Node* container = At(containerPath);
    // A destroyed node can still be among the children until its removal is carried out, so queued
    // ones are skipped.
    for (size_t i = 0; container && i < container->GetChildCount(); ++i)
        if (container->GetChild(i)->GetName() == name && !container->GetChild(i)->IsDestroyQueued())
            out.push_back(container->GetChild(i));
    return out;
}

std::string TankTest::SpriteAt(engine::Node* node) const {
    auto* renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetName() : std::string();
}

std::vector<std::string> TankTest::Heard() {
    std::vector<std::string> out;
    // Draining empties the log, so each call reports only what is new. The folder part of a clip
    // is cut off: "a/b/star1" becomes "star1".
    for (const engine::AudioEvent& e : engine::AudioLog::Drain()) {
        const size_t slash = e.clip.find_last_of('/');
        out.push_back(slash == std::string::npos ? e.clip : e.clip.substr(slash + 1));
    }
    return out;
}

void TankTest::UseStoreFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "tank_store_XXXXXX").string();
    // mkdtemp writes the real name over the six X characters, so it needs the string's own
    // writable buffer.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    storeFile_ = std::filesystem::path(folder) / "prefs.db";
    engine::Prefs::Install(engine::PrefsStore::Open(storeFile_.string()));
}

void TankTest::ReopenStoreFile() {
    ASSERT_FALSE(storeFile_.empty());
    // Opening the file directly in the next call would happen before Install let go of the old
    // store, leaving it open twice.
    engine::Prefs::Install(engine::PrefsStore::OpenInMemory());  // closes the file
    engine::Prefs::Install(engine::PrefsStore::Open(storeFile_.string()));
}

}  // namespace home::test
