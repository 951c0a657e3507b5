// Playing sounds costs no allocation per frame: the voice table is sized
// when the device opens, and polling only reads flags and advances clocks.
// This file replaces the global operator new of the test program to count.
#include <gtest/gtest.h>

#include "audio_test_support.h"
// GCC sees the counting operator new's malloc paired with free and warns
// falsely; the pair is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/common/alloc_counter.h"
#pragma GCC diagnostic pop
#include "engine/audio/audio_source.h"

namespace engine::test {
namespace {

class SteadyStateTest : public ::testing::TestWithParam<bool> {};

TEST_P(SteadyStateTest, FramesWithPlayingSoundsAllocateNothing) {
    AudioFixture f(GetParam());
    auto loop = f.Clip("loop", {0.3, 11025, 1, 8});
    auto shot = f.Clip("shot", {60.0, 11025, 1, 8});
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 8; ++i) {
        auto* s = f.scene->CreateRoot("src" + std::to_string(i))->AddComponent<AudioSource>();
        s->SetClip(loop);
        s->SetLoop(true);
        s->SetMusic(i == 0);
        ASSERT_TRUE(s->Play());
        ASSERT_TRUE(s->PlayOneShot(shot));
        sources.push_back(s);
    }
    f.engine.StepSeconds(0.5);  // past the first loop turn

    const long long before = bench::Allocations();
    float sum = 0;
    for (int frame = 0; frame < 120; ++frame) {
        f.Frame();
        for (AudioSource* s : sources) {
            sum += s->GetTime();
            sum += s->IsPlaying() ? 1.0f : 0.0f;
        }
    }
    EXPECT_EQ(bench::Allocations() - before, 0);
    EXPECT_GT(sum, 0);
    for (AudioSource* s : sources) EXPECT_TRUE(s->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, SteadyStateTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "Speakers"; });

}  // namespace
}  // namespace engine::test
