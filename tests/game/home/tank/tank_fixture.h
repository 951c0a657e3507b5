#pragma once
// The tank built from the shipped Game layout on an engine stepped by hand: manual frame and wall
// clocks, a fresh preference store (in memory, or a file that outlives a simulated restart), a
// pinned random source, and every sprite answered by a stand-in of the asked name (1.5 x 1 units)
// so that pictures can be checked by name. The hub (the shipped UI layout with MainUI) is added
// only by the tests that watch what the tank asks of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/home/main_game.h"
#include "game/home/main_ui.h"

namespace home::test {

inline constexpr float kStandInWidth = 1.5f, kStandInHeight = 1.0f;

class TankTest : public ::testing::Test {
  protected:
    TankTest();
    ~TankTest() override;

    // The player's record and the tank's records read the store afresh (a new run of the game).
    static void ForgetRecords();
    // Opens the scene "main" with the Game root (and the hub when asked) and runs the first frame.
    void OpenTank(bool withHub = false);
    // Replaces the open scene by an empty one at the end of the next frame, then runs one more.
    void LeaveTank();
    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) { engine.StepSeconds(seconds); }

    engine::Node* At(const std::string& path) const;  // below the Game root
    std::vector<engine::Node*> ChildrenNamed(const std::string& containerPath,
                                             const std::string& name) const;
    std::string SpriteAt(engine::Node* node) const;  // "" when it shows none
    // The sounds asked for since the last call, by name ("star1").
    std::vector<std::string> Heard();

    // Switches the store to a file of its own; kept until the test ends (a restart re-opens it).
    void UseStoreFile();
    void ReopenStoreFile();

    engine::Engine engine;
    engine::ManualWallClock* wall = nullptr;
    engine::Scene* scene = nullptr;
    engine::Node* gameRoot = nullptr;
    MainGame* game = nullptr;
    MainUI* hub = nullptr;
    engine::LogCapture log;
    // Silent: sounds are looked up and logged, nothing is heard.
    std::unique_ptr<engine::AudioDevice> audio;

  private:
    std::unique_ptr<engine::PrefsStore> previousStore_;
    std::filesystem::path storeFile_;
};

}  // namespace home::test
