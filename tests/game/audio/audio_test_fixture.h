#pragma once
// An engine on a manual clock with a silent audio device, the game's sound
// folders filled with short tones, a "[PluginManager]" node, a player of
// its own with every switch on, and the language manager in English.
#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "tests/engine/audio/audio_test_support.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_player.h"

namespace ui::test {

class AudioTest : public ::testing::Test {
  protected:
    AudioTest();
    ~AudioTest() override;

    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) { f.engine.StepSeconds(seconds); }
    // "kind clip" of every record of the audio log since the last call
    // ("play Sound/Effect/button", "music Sound/BgMusic/bgm_ui", "stop ...").
    std::vector<std::string> Heard();
    // Live children of the manager's node whose name starts with `prefix` (effects carry
    // their path; "music" sounds start with "Music_").
    int Nodes(const std::string& prefix) const;
    AudioManager& Manager() { return *AudioManager::Instance(); }

    engine::test::AudioFixture f{true};
    AudioPlayer player;
};

}  // namespace ui::test
