/*
 * Sets up and reads back what the audio tests share. The constructor writes the tones, adds the
 * platform node, fixes the language and clears the log; the destructor restores the language,
 * which outlives a test. Tests then play sounds and check them through Heard, which empties the
 * audio log, and Nodes, which looks at the manager's children.
 */
#include <gtest/gtest.h>

#include "audio_test_fixture.h"
#include "engine/core/node.h"
#include "game/language/device_language.h"
#include "game/language/language_manager.h"

namespace ui::test {

namespace {
// Half-second tones, except the long tunes.
const char* const kSounds[] = {
    "Sound/Effect/button.wav",     "Sound/Effect/coin2.wav",      "Sound/Effect/bubble.wav",
    "Sound/Effect/wrong.wav",      "Sound/Voice/English/wow.wav", "Sound/Voice/Chinese/wow.wav",
    "Sound/Voice/German/wow.wav",
};
// Written with two seconds each, so a tune is still playing after the half-second runs of the
// tests.
const char* const kTunes[] = {"Sound/BgMusic/bgm_fishtank.wav", "Sound/BgMusic/bgm_dress.wav",
                              "Sound/BgMusic/bgm_ui.wav"};
}  // namespace

AudioTest::AudioTest() {
    for (const char* s : kSounds) f.dir.Sound(s);
    for (const char* s : kTunes) f.dir.Sound(s, {.seconds = 2});
    f.scene->CreateRoot(AudioPlayer::kPluginManagerNode);
    DeviceLanguage::SetOverride("English");
    LanguageManager::Instance().setLangeuage("English");
    // Comes last, so a test's first Heard holds no records from before it.
    engine::AudioLog::Clear();
}

AudioTest::~AudioTest() {
    LanguageManager::Instance().setLangeuage("English");
    DeviceLanguage::SetOverride("");
}

std::vector<std::string> AudioTest::Heard() {
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : engine::AudioLog::Drain())
        out.push_back(std::string(engine::AudioLog::KindName(e.kind)) + " " + e.clip);
    return out;
}

int AudioTest::Nodes(const std::string& prefix) const {
    AudioManager* m = AudioManager::Instance();
    int n = 0;
    for (const auto& child : m->GetNode()->Children())
        if (!child->IsDestroyQueued() && child->GetName().starts_with(prefix)) ++n;
    return n;
}

}  // namespace ui::test
