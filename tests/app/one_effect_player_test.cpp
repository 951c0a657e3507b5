// The platform's node "[PluginManager]" is there from the program's start, so the sound
// player's special player (one effect at a time, on that node's child) plays.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/node_path.h"
#include "automation_test_support.h"
#include "engine/audio/audio_log.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/audio/audio_player.h"
#include "game/platform/plugin_manager.h"

namespace app {
namespace {

class OneEffectPlayer : public test::ProgramFixture {
    void Adjust(Options&) override {
        // The built program's resources, where the game's sounds are.
        const char* build = std::getenv("CORAL_BUILD_DIR");
        engine::Paths::SetProgramDir(std::string(build ? build : CORAL_TEST_BUILD_DIR) + "/app");
    }
};

TEST_F(OneEffectPlayer, ThePluginManagersNodeIsThereFromTheStartAndTheEffectPlays) {
    ASSERT_NE(FindNodeByPath(program_->GetEngine().Scenes(), platform::PluginManager::kNodeName), nullptr);
    engine::LogCapture logs;
    engine::AudioLog::Clear();
    ui::AudioPlayer::Instance().PlaySoundEffect("button", 0.5f);
    Ok(R"({"cmd":"wait","seconds":0.05})");
    const std::vector<engine::AudioEvent> played = engine::AudioLog::Drain();
    const bool effect = std::any_of(played.begin(), played.end(), [](const engine::AudioEvent& e) {
        return e.clip == "Sound/Effect/button" && e.source.find(platform::PluginManager::kSpecialSoundPlayerName) !=
                                                       std::string::npos;
    });
    EXPECT_TRUE(effect) << "the special player played the effect";
    EXPECT_FALSE(logs.Contains("the special sound player is not available"));
    EXPECT_NE(FindNodeByPath(program_->GetEngine().Scenes(),
                             std::string(platform::PluginManager::kNodeName) + "/" +
                                 platform::PluginManager::kSpecialSoundPlayerName),
              nullptr);
}

}  // namespace
}  // namespace app
