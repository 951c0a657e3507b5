#pragma once
// The whole game in-process for scene tests: the program of this build over its baked tree
// (CORAL_BUILD_DIR/app: StreamingAssets and Resources), headless, on the virtual frame and wall
// clocks (1/60 s a frame, the wall clock on the same timeline), a fresh data folder per harness
// (the preference store lives in it, so a relaunch over the same folder is a process restart),
// a fixed random seed, the audio log, and the desktop advert host in a chosen mode.
//
// Scenes open the way a player opens them: the start page comes up through the launch scene,
// and "main" is entered by tapping the start page's play button, past the loading screen and
// its interstitial. Pointer helpers press, move and release at the window point where the
// game's camera shows a node, so every tap and drag goes through the engine's hit tests
// (EventSystem, then 2D colliders) exactly like a mouse.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/advert_mode.h"
#include "app/program.h"
#include "engine/audio/audio_log.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace scenes::test {

struct BootSetup {
    std::string clock = "2025/06/01 10:00:00";
    uint64_t seed = 11;
    std::string lang = "English";
    // Preference values written before the first frame (after the store is installed). The
    // consent and privacy answers are given by default so the launch goes straight to the
    // start page; neither touches the aquarium.
    std::vector<std::pair<std::string, int>> ints{{"AgreeService", 1}, {"PrivacyConfirm", 1}};
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, std::string>> strings;
    // SDL's software rasteriser takes most of a headless frame; scene tests only need the draw
    // list built (hit tests and probes read the scene, not pixels). Screenshots turn it on.
    bool rasterise = false;
};

class SceneHarness {
  public:
    static constexpr double kFrame = app::Program::kVirtualFrameSeconds;

    SceneHarness();   // makes the data folder
    ~SceneHarness();  // shuts the program down and removes the folder

    // Starts the program and runs it to the start page; false (with a test failure) when it
    // does not get there.
    bool Boot(const BootSetup& setup = {});
    // The player taps "Play" on the start page: the loading screen, its interstitial, then
    // "main" with its Game and UI roots. False when "main" does not come up.
    bool OpenMain();
    // Boot + OpenMain.
    bool BootIntoMain(const BootSetup& setup = {});
    // A scene change through the game's shell (ResourcesManager::ChangeScene), waiting until
    // the logical scene is `name` and no advert page is up.
    bool ChangeScene(const std::string& name, bool withTransition = true, bool showAds = false);
    // Ends the run as quitting does (destroy hooks, store flushed) and keeps the data folder.
    void Shutdown();
    // Shutdown, then Boot over the same data folder: a process restart.
    bool Relaunch(const BootSetup& setup = {});
    bool Running() const { return program_ != nullptr; }

    // --- time -------------------------------------------------------------------------
    void Frame();
    void Step(double seconds);
    // Frames until `done` holds, at most `maxSeconds`; the game seconds it took, or nullopt.
    std::optional<double> StepUntil(const std::function<bool()>& done, double maxSeconds);
    double GameTime() const;

    // --- nodes ------------------------------------------------------------------------
    engine::Node* Find(const std::string& path) const;
    bool Active(const std::string& path) const;
    // The sprite a node shows (renderer or image), "" when none.
    std::string SpriteOf(const engine::Node* node) const;
    std::string SpriteOf(const std::string& path) const { return SpriteOf(Find(path)); }
    // The text a node shows, nullopt when it has no text element.
    std::optional<std::string> TextOf(const std::string& path) const;
    // The children of `path` named `name` that are not being destroyed.
    std::vector<engine::Node*> ChildrenNamed(const std::string& path, const std::string& name) const;

    // --- pointer (window points, top-left origin) ---------------------------------------
    // The window point where the camera shows the node: the centre of its sprite or rect
    // transform, else of its world position.
    std::optional<engine::Vec2> WindowPointOf(const engine::Node* node) const;
    std::optional<engine::Vec2> WindowPointOfWorld(engine::Vec3 world) const;
    // The paths of what a pointer at the window point would hit, front-most first (interface
    // elements, then 2D colliders): for failure messages.
    std::string HitsAt(engine::Vec2 window) const;
    std::vector<engine::Node*> NodesAt(engine::Vec2 window) const;
    // The window's size in points.
    engine::Vec2 WindowSize() const;
    // Each runs the one frame that takes the event.
    void PointerDown(engine::Vec2 window);
    void PointerMove(engine::Vec2 window);
    void PointerUp(engine::Vec2 window);
    // Down, a frame, up, a frame; false when the node is not on screen.
    bool Tap(const engine::Node* node);
    bool Tap(const std::string& path);
    // Down on `from`, then every frame a step towards wherever `to` is shown in that frame
    // (its position is asked anew each frame, so a swimming fish is followed) for `seconds`,
    // then `holdSeconds` more frames on it, then up unless `release` is false. False when a
    // node goes off screen or away.
    bool DragOnto(const engine::Node* from, const std::function<const engine::Node*()>& to,
                  double seconds = 0.5, double holdSeconds = 0, bool release = true);
    // Down on `from`, through every point of `path` (window points), up at the last.
    bool DragAlong(const engine::Node* from, const std::vector<engine::Vec2>& path,
                   double secondsPerLeg = 0.1);

    // --- sounds, logs, adverts -----------------------------------------------------------
    // Every sound event since the boot (or the last ClearSounds), kept across frames.
    const std::vector<engine::AudioEvent>& Sounds() const { return sounds_; }
    void ClearSounds() { sounds_.clear(); }
    // Events whose clip is `clip` or ends in "/" + clip (effects are named by resource path).
    int CountSound(const std::string& clip) const;
    const std::vector<engine::AudioEvent>* SoundsFrom() const { return &sounds_; }
    engine::LogCapture& Logs() { return *logs_; }
    // Warning and error lines of this run that report a missing sprite, template, child path,
    // text, font or glyph.
    std::vector<std::string> MissingAssetLines() const;
    // When set (the default), shutting down fails the test for every such line.
    bool failOnMissingAssets = true;
    void SetAdvertMode(app::AdvertMode mode);
    // The desktop advert page is on screen.
    bool AdvertShowing() const;

    // --- preferences ----------------------------------------------------------------------
    int PrefInt(const std::string& key, int fallback = 0) const;
    float PrefFloat(const std::string& key, float fallback = 0) const;
    std::string PrefString(const std::string& key) const;
    bool HasPref(const std::string& key) const;

    app::Program& Program() { return *program_; }
    engine::Engine& Engine() { return program_->GetEngine(); }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // Called after every frame (tests that watch a value frame by frame).
    std::function<void()> afterFrame;

  private:
    void DrainSounds();

    std::filesystem::path dataDir_;
    std::unique_ptr<app::Program> program_;
    std::unique_ptr<engine::LogCapture> logs_;
    std::vector<engine::AudioEvent> sounds_;
};

}  // namespace scenes::test
