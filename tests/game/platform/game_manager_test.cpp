// The game manager's touch feedback: every press anywhere, once per press,
// plays the click sound, plays the tap particle where the finger landed
// and hides the hand hint.
#include <gtest/gtest.h>

#include "game/records/game_sound.h"
#include "engine/anim/particle_emitter_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "game/platform/game_manager.h"
#include "game/platform/service_settings.h"
#include "tests/game/platform/platform_test_support.h"

namespace platform::test {
namespace {

// RecordSound is a plain function and can capture nothing, so it reaches the test's local vector
// through this pointer. While it is null, sounds are dropped.
std::vector<std::string>* gSounds = nullptr;
void RecordSound(std::string_view name) {
    if (gSounds) gSounds->emplace_back(name);
}

TEST(GameManagerTouch, EveryPressGivesItsFeedbackOnce) {
    ServiceSettings::Reset();
    ServiceSettings::Get().SetServiceUrl("http://127.0.0.1:9");  // nothing answers
    PlatformFixture f;
    engine::Input::Reset();
    std::vector<std::string> sounds;
    gSounds = &sounds;
    // The earlier player is kept so that it can be put back at the end; the setting outlives this
    // test.
    records::SoundPlayer previous = records::SetSoundPlayer(&RecordSound);
    int hidden = 0;
    GameManager::hideTip() = [&] { ++hidden; };

    f.scene->CreateRoot("Main Camera")->AddComponent<engine::Camera>();
    engine::Node* node = f.scene->CreateRoot("GameManager");
    engine::Node* tap = node->CreateChild("tap3");
    auto* emitter = tap->AddComponent<engine::ParticleEmitter2D>();
    auto* manager = node->AddComponent<GameManager>();
    // The manager has already found its "tap3" child when AddComponent returns, so the child must
    // be created before the manager.
    EXPECT_EQ(manager->particleTrans.Get(), tap);
    f.Frame();

    engine::Input::InjectPointer(engine::PointerAction::Down, 100, 200);
    f.Frame();
    // Moving the held finger must neither count as a press nor drag the particle along: the
    // position checked below comes from (100, 200), not from (150, 250).
    engine::Input::InjectPointer(engine::PointerAction::Move, 150, 250);
    f.Frame();
    f.Frame();  // held: no new press
    engine::Input::InjectPointer(engine::PointerAction::Up, 150, 250);
    f.Frame();
    EXPECT_EQ(sounds, std::vector<std::string>{"button"});
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(emitter->IsPlaying());
    const engine::Vec3 expected =
        engine::Camera::Main()->ScreenToWorldPoint(engine::Vec3{100, 200, 0});
    EXPECT_NEAR(tap->GetPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(tap->GetPosition().y, expected.y, 1e-4);
    // The particle is put at depth 0, whatever depth the camera's conversion gives.
    EXPECT_EQ(tap->GetPosition().z, 0);

    // A tap elsewhere: a second press, a second feedback.
    engine::Input::InjectPointer(engine::PointerAction::Down, 400, 300);
    // Down and Up arrive within one frame, and the press must still be noticed.
    engine::Input::InjectPointer(engine::PointerAction::Up, 400, 300);
    f.Frame();
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_EQ(hidden, 2);

    // The callback refers to the local counter and gSounds to the local vector, so both are
    // cleared before these go out of scope.
    GameManager::hideTip() = nullptr;
    records::SetSoundPlayer(previous);
    gSounds = nullptr;
    engine::Input::Reset();
    ServiceSettings::Reset();
}

}  // namespace
}  // namespace platform::test
