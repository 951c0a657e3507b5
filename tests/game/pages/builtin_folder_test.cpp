// A program that puts its folders somewhere else (Paths::SetProgramDir) finds its built-in fonts,
// sounds and particle templates there, even when something was looked up before the move.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/builtin_resources.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/paths.h"
#include "engine/ui/font.h"
#include "tests/engine/audio/audio_test_support.h"
#include "game/pages/ui_manager.h"

namespace ui::test {
namespace {

void Write(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The program folder moved to a fresh folder holding Resources/; put back afterwards.
class MovedProgramFolder : public ::testing::Test {
  protected:
    MovedProgramFolder() : previous_(engine::Paths::ProgramDir()) {
        engine::AudioResources::SetRoot("");
        UIManager::Instance().Reset();
    }
    ~MovedProgramFolder() override {
        engine::Paths::SetProgramDir(previous_);
        UIManager::Instance().Reset();
    }
    void Move() { engine::Paths::SetProgramDir(program_.Path().string()); }
    std::filesystem::path Resources() const { return program_.Path() / "Resources"; }

    engine::test::TempDir program_;

  private:
    std::string previous_;
};

TEST_F(MovedProgramFolder, EveryReaderLooksInTheFolderTheProgramSet) {
    Write(Resources() / "Font/Moved.ttf", "a font file");
    Write(Resources() / "Sound/Effect/moved.wav", "a sound file");
    Write(Resources() / "Particle/Prefab/moved.json", R"({"name": "moved"})");
    // Asked before the move: nothing there yet, and nothing remembered of the old folder.
    EXPECT_EQ(engine::FontResources::Resolve("Font/Moved"), "");
    EXPECT_EQ(engine::AudioResources::Resolve("Sound/Effect/moved"), "");

    Move();
    EXPECT_EQ(engine::FontResources::Resolve("Font/Moved"),
              (Resources() / "Font/Moved.ttf").string());
    EXPECT_EQ(engine::AudioResources::Resolve("Sound/Effect/moved"),
              (Resources() / "Sound/Effect/moved.wav").string());
    EXPECT_EQ(engine::AudioResources::GetRoot(), Resources().string());
    const std::shared_ptr<const engine::Node> particle =
        UIManager::Instance().particleLookup("Particle/Prefab/moved");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->GetName(), "moved");
}

TEST_F(MovedProgramFolder, AnAudioRootSetByHandWinsUntilClearedAgain) {
    Move();
    engine::AudioResources::SetRoot("/elsewhere");
    EXPECT_EQ(engine::AudioResources::GetRoot(), "/elsewhere");
    engine::AudioResources::SetRoot("");
    EXPECT_EQ(engine::AudioResources::GetRoot(), Resources().string());
}

}  // namespace
}  // namespace ui::test
