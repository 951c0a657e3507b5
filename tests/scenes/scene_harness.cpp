/*
 * Runs the whole game headless on a virtual clock, so that a scene test can play it like a user.
 * Boot starts the program in a temporary data folder and steps it to the start page, and OpenMain
 * goes on to the home through the play button. Everything then moves through Frame, which runs one
 * program frame and collects its sounds; steps, waits, taps and drags are built from it. Nodes are
 * found by path, and pointer input is aimed at their place in the window. Shutdown ends the run,
 * but the folder stays until the harness is destroyed, so a relaunch finds the stored data.
 */
#include "tests/scenes/scene_harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/node_path.h"
#include "app/node_report.h"
#include "game/records/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/host/desktop_adverts.h"
#include "engine/prefs/prefs.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"
#include "game/resources/resources_manager.h"
#include "game/doll/dress_data.h"
#include "game/pages/ui_manager.h"

namespace scenes::test {
namespace {


// The environment variable is read at run time and wins over the folder fixed when the tests were
// built.
std::string BuiltProgramDir() {
    const char* build = std::getenv("CORAL_BUILD_DIR");
    return std::string(build ? build : CORAL_TEST_BUILD_DIR) + "/app";
}

// Accepts the bare name or a path ending in it: "sounds/turn" is "turn", while "return" is not,
// since a slash must stand before the name. The strict size comparison guarantees that there is a
// character to look at there.
bool ClipIs(const std::string& clip, const std::string& name) {
    if (clip == name) return true;
    return clip.size() > name.size() && clip.compare(clip.size() - name.size(), name.size(), name) == 0 &&
           clip[clip.size() - name.size() - 1] == '/';
}

constexpr double kSceneChangeLimit = 90;  // seconds: loading screen, interstitial and bundles

}  // namespace

SceneHarness::SceneHarness() {
    // mkdtemp writes the final name into this array, so it has to be a writable copy and not a
    // pointer to the literal.
    char tmpl[] = "/tmp/coralcove-scene-XXXXXX";
    if (mkdtemp(tmpl)) dataDir_ = tmpl;
    EXPECT_FALSE(dataDir_.empty()) << "no data folder";
}

SceneHarness::~SceneHarness() {
    // The program is ended before its folder is removed, as it may still write there. The
    // error_code form of remove_all does not throw on a failed removal, which a destructor must
    // not do.
    Shutdown();
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

bool SceneHarness::Boot(const BootSetup& setup) {
    Shutdown();
    engine::Paths::SetProgramDir(BuiltProgramDir());
    app::Options o;
    o.headless = true;
    o.virtualClock = true;
    o.clock = setup.clock;
    o.seed = setup.seed;
    // Another seed for a whole run (looking for draws that a test handles badly).
    if (const char* seed = std::getenv("CORAL_SCENE_SEED")) o.seed = std::strtoull(seed, nullptr, 10);
    o.lang = setup.lang;
    o.dataDir = dataDir_.string();
    // The maker's configuration service is not asked over the network: a loopback port where
    // nothing listens answers at once that there is no service.
    o.serviceUrl = "https://127.0.0.1:9";
    // The capture exists before the program so that it can hold the lines of the start itself. The
    // audio log is shared by the runs of one process and is emptied for this one.
    logs_ = std::make_unique<engine::LogCapture>();
    engine::AudioLog::Clear();
    sounds_.clear();
    program_ = std::make_unique<app::Program>(o);
    if (!program_->Start()) {
        ADD_FAILURE() << "the program did not start";
        program_.reset();
        return false;
    }
    if (engine::RenderSystem* render = program_->GetRender()) render->SetSubmitToSdl(setup.rasterise);
    // The prefs are written after Start and before the first frame stepped here, so the start page
    // and all later scenes already see them.
    for (const auto& [key, value] : setup.ints) engine::Prefs::SetInt(key, value);
    for (const auto& [key, value] : setup.floats) engine::Prefs::SetFloat(key, value);
    for (const auto& [key, value] : setup.strings) engine::Prefs::SetString(key, value);
    const bool started = StepUntil(
        [] {
            return (shell::ResourcesManager::Instance() &&
                    shell::ResourcesManager::CurrentSceneName() == "start");
        },
        kSceneChangeLimit).has_value();
    EXPECT_TRUE(started) << "the launch did not reach the start page";
    // The start page's first frame has run (it stamps the run's start time).
    Step(0.1);
    return started;
}

bool SceneHarness::OpenMain() {
    if (!program_) return false;
    engine::Node* play = Find("Canvas/UI/PlayBtn");
    if (!play) {
        ADD_FAILURE() << "no play button on the start page";
        return false;
    }
    if (!Tap(play)) {
        ADD_FAILURE() << "the play button is not on screen";
        return false;
    }
    // The scene's name alone is not enough: an interstitial may still cover it or its roots may
    // not be there yet, and a tap would then miss.
    const bool open = StepUntil(
        [this] {
            return (shell::ResourcesManager::CurrentSceneName() == "main" && !AdvertShowing() &&
                    Find("Game") && Find("Canvas/UI"));
        },
        kSceneChangeLimit).has_value();
    if (!open) {
        // Gathered just for the failure message: the scene, the advert and the open roots tell
        // which stage the loading got stuck at.
        std::vector<engine::Node*> roots;
        app::OpenRoots(Engine().Scenes(), roots);
        std::string names;
        for (const engine::Node* root : roots) names += " " + root->GetName();
        ADD_FAILURE() << "\"main\" did not open: scene \"" << shell::ResourcesManager::CurrentSceneName()
                      << "\", advert page " << (AdvertShowing() ? "up" : "down") << ", roots:" << names;
    }
    // The roots' start hooks and the first layout pass.
    Step(0.1);
    return open;
}

bool SceneHarness::BootIntoMain(const BootSetup& setup) { return Boot(setup) && OpenMain(); }

bool SceneHarness::ChangeScene(const std::string& name, bool withTransition, bool showAds) {
    shell::ResourcesManager* manager = program_ ? shell::ResourcesManager::Instance() : nullptr;
    if (!manager) {
        ADD_FAILURE() << "no scene shell";
        return false;
    }
    manager->ChangeScene(name, withTransition, showAds);
    // StepUntil tests its condition before running a frame. When the scene asked for is the one
    // already open, as in reloading "main", the wait would end at once without this frame.
    Frame();
    const bool done = StepUntil(
        [&] {
            return (shell::ResourcesManager::CurrentSceneName() == name && !AdvertShowing());
        },
        kSceneChangeLimit).has_value();
    EXPECT_TRUE(done) << "the scene \"" << name << "\" did not open";
    Step(0.1);
    return done;
}

std::vector<std::string> SceneHarness::MissingAssetLines() const {
    std::vector<std::string> out;
    if (!logs_) return out;
    static const char* const kMissing[] = {"未找到", "找不到", "no font", "has no glyph", "no child",
                                           "is not found", "does not exist", "Resources: no ",
                                           "no template", "missing", "SkeletonAnimation '"};
    for (const engine::LogLine& line : logs_->Lines()) {
        // Info lines are passed over, and a line holding several of the fragments is still
        // reported once.
        if (line.level == engine::LogLevel::Info) continue;
        const std::string& text = line.text;
        bool missing = false;
        for (const char* fragment : kMissing) missing = missing || text.find(fragment) != std::string::npos;
        if (missing) out.push_back(text);
    }
    return out;
}

void SceneHarness::Shutdown() {
    if (!program_) return;
    // Finish may still log and play, so the sounds and lines are collected after it. The program
    // is released before the log capture, which therefore outlives it.
    program_->Finish();
    DrainSounds();
    if (failOnMissingAssets)
        for (const std::string& line : MissingAssetLines()) ADD_FAILURE() << "the scene logged: " << line;
    program_.reset();
    logs_.reset();
}

bool SceneHarness::Relaunch(const BootSetup& setup) {
    // Shutdown leaves the data folder in place. Values stored by the last run stay, except for the
    // keys that the setup writes again.
    Shutdown();
    return Boot(setup);
}

void SceneHarness::Frame() {
    if (!program_) return;
    program_->Frame();
    DrainSounds();
    // Called last, so the hook sees the finished frame with its sounds already counted.
    if (afterFrame) afterFrame();
}

void SceneHarness::Step(double seconds) {
    // Rounded to the nearest whole frame, so less than half a frame runs nothing. The loop also
    // ends if the program is gone, which a hook after a frame could bring about.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames && program_; ++i) Frame();
}

std::optional<double> SceneHarness::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const int frames = static_cast<int>(std::lround(maxSeconds / kFrame));
    // The condition is tested before the first frame, so one already met gives 0 with no time
    // passing. With a limit of 2 frames it is tested at 0, 1 and 2, and a failed wait has run
    // three frames.
    for (int i = 0; i <= frames && program_; ++i) {
        if (done()) return i * kFrame;
        Frame();
    }
    return std::nullopt;
}

double SceneHarness::GameTime() const { return engine::Time::GameTime(); }

void SceneHarness::DrainSounds() { engine::AudioLog::Drain(sounds_); }

engine::Node* SceneHarness::Find(const std::string& path) const {
    if (!program_) return nullptr;
    return app::FindNodeByPath(program_->GetEngine().Scenes(), path);
}

bool SceneHarness::Active(const std::string& path) const {
    const engine::Node* node = Find(path);
    return node && node->IsActiveInHierarchy();
}

std::string SceneHarness::SpriteOf(const engine::Node* node) const {
    if (!node) return "";
    // With four frames and a still target 100 away, the shares are 1/4, 1/3, 1/2 and 1, which
    // gives steps to 25, 50, 75 and 100.
    return app::ProbeNode(*node).sprite.value_or("");
}

std::optional<std::string> SceneHarness::TextOf(const std::string& path) const {
    const engine::Node* node = Find(path);
    if (!node) return std::nullopt;
    return app::ProbeNode(*node).text;
}

std::vector<engine::Node*> SceneHarness::ChildrenNamed(const std::string& path, const std::string& name) const {
    std::vector<engine::Node*> out;
    const engine::Node* parent = Find(path);
    if (!parent) return out;
    // A destroyed node can remain among the children until the engine removes it, so those queued
    // for it are not counted.
    for (const auto& child : parent->Children())
        if (!child->IsDestroyQueued() && child->GetName() == name) out.push_back(child.get());
    return out;
}

std::optional<engine::Vec2> SceneHarness::WindowPointOfWorld(engine::Vec3 world) const {
    // The projection takes four corners; with the same point in each, the corner of the resulting
    // rectangle is the projected point.
    const engine::Vec3 corners[4] = {world, world, world, world};
    std::optional<engine::Rect> screen = app::WorldToScreenRect(corners);
    if (!screen) return std::nullopt;
    return app::ScreenToWindowPoint({screen->x, screen->y});
}

std::optional<engine::Vec2> SceneHarness::WindowPointOf(const engine::Node* node) const {
    if (!node || !program_) return std::nullopt;
    const app::NodeFacts facts = app::ProbeNode(*node);
    // A node with a visible rectangle is aimed at by its centre; one without falls back to its
    // position in the world.
    if (facts.screenRect) {
        const engine::Rect w = app::ScreenToWindowRect(*facts.screenRect);
        return w.Center();
    }
    return WindowPointOfWorld(node->GetPosition());
}

std::vector<engine::Node*> SceneHarness::NodesAt(engine::Vec2 window) const {
    std::vector<engine::Node*> out;
    engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Display* display = program_ ? program_->GetDisplay() : nullptr;
    if (!events || !display) return out;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(display->WindowToScreen(window), hits);
    for (const engine::RaycastResult& hit : hits)
        if (engine::Node* node = hit.node.Get()) out.push_back(node);
    return out;
}

engine::Vec2 SceneHarness::WindowSize() const {
    if (!program_) return {};
    return {static_cast<float>(program_->GetOptions().windowWidth),
            static_cast<float>(program_->GetOptions().windowHeight)};
}

std::string SceneHarness::HitsAt(engine::Vec2 window) const {
    std::string out;
    for (const engine::Node* node : NodesAt(window)) out += (out.empty() ? "" : ", ") + node->GetPath();
    return out.empty() ? "(nothing)" : out;
}

void SceneHarness::PointerDown(engine::Vec2 window) {
    // One event and then one frame, so that a press and its release are never handled in the same
    // frame. The program must be running.
    program_->Pointer().Push({app::PointerAction::Down, window});
    Frame();
}

void SceneHarness::PointerMove(engine::Vec2 window) {
    program_->Pointer().Push({app::PointerAction::Move, window});
    Frame();
}

void SceneHarness::PointerUp(engine::Vec2 window) {
    program_->Pointer().Push({app::PointerAction::Up, window});
    Frame();
}

bool SceneHarness::Tap(const engine::Node* node) {
    // True means that a point was found and pressed, not that this node received it: anything
    // lying above it takes the tap. HitsAt tells what is there.
    std::optional<engine::Vec2> at = WindowPointOf(node);
    if (!at) return false;
    PointerDown(*at);
    PointerUp(*at);
    return true;
}

bool SceneHarness::Tap(const std::string& path) {
    engine::Node* node = Find(path);
    EXPECT_NE(node, nullptr) << "no node " << path;
    return node && Tap(node);
}

bool SceneHarness::DragOnto(const engine::Node* from, const std::function<const engine::Node*()>& to,
                            double seconds, double holdSeconds, bool release) {
    std::optional<engine::Vec2> start = WindowPointOf(from);
    if (!start) return false;
    PointerDown(*start);
    engine::Vec2 at = *start;
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= frames; ++i) {
        std::optional<engine::Vec2> target = WindowPointOf(to());
        if (!target) return false;
        // The rest of the way spread over the frames left, aimed at where the target is now.
        const float share = 1.0f / static_cast<float>(frames - i + 1);
        at = engine::Vec2{at.x + (target->x - at.x) * share, at.y + (target->y - at.y) * share};
        PointerMove(at);
    }
    const int hold = static_cast<int>(std::lround(holdSeconds / kFrame));
    for (int i = 0; i < hold; ++i) {
        // While holding, the pointer keeps following a moving target and sends a move each frame
        // even when standing still. If the target has no place any more, it stays where it last
        // was.
        if (std::optional<engine::Vec2> target = WindowPointOf(to())) at = *target;
        PointerMove(at);
    }
    if (release) PointerUp(at);
    return true;
}

bool SceneHarness::DragAlong(const engine::Node* from, const std::vector<engine::Vec2>& path,
                             double secondsPerLeg) {
    std::optional<engine::Vec2> start = WindowPointOf(from);
    if (!start || path.empty()) return false;
    PointerDown(*start);
    engine::Vec2 at = *start;
    // Each leg takes the same time, so a longer one is dragged faster. The points are in window
    // coordinates.
    const int frames = std::max(1, static_cast<int>(std::lround(secondsPerLeg / kFrame)));
    for (const engine::Vec2& point : path) {
        // The leg's start is kept apart because at changes every frame; at the last frame t is 1
        // and the pointer stands on the point.
        const engine::Vec2 leg0 = at;
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            at = engine::Vec2{leg0.x + (point.x - leg0.x) * t, leg0.y + (point.y - leg0.y) * t};
            PointerMove(at);
        }
    }
    PointerUp(at);
    return true;
}

int SceneHarness::CountSound(const std::string& clip) const {
    return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(), [&](const engine::AudioEvent& e) {
        // Stop events are left out, so a clip that is started and then stopped counts once.
        return e.kind != engine::AudioEventKind::Stop && ClipIs(e.clip, clip);
    }));
}

void SceneHarness::SetAdvertMode(app::AdvertMode mode) { app::AdvertModeService::Of(Engine()).Set(mode); }

bool SceneHarness::AdvertShowing() const {
    return program_ && engine::host::DesktopAdverts::Of(program_->GetEngine()).Page() != nullptr;
}

int SceneHarness::PrefInt(const std::string& key, int fallback) const {
    return engine::Prefs::GetInt(key, fallback);
}

float SceneHarness::PrefFloat(const std::string& key, float fallback) const {
    return engine::Prefs::GetFloat(key, fallback);
}

std::string SceneHarness::PrefString(const std::string& key) const { return engine::Prefs::GetString(key); }

bool SceneHarness::HasPref(const std::string& key) const { return engine::Prefs::HasKey(key); }

}  // namespace scenes::test
