// The low-level player: its one node, the clean-up of ended "music"
// sounds, stopping, delayed effects, the search prefix and effects read
// from the streaming assets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_test_fixture.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/paths.h"
#include "game/resources/res_manager.h"

namespace ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AudioManagerTest = AudioTest;

TEST_F(AudioManagerTest, OneNodeThatSurvivesSceneChanges) {
    AudioManager* m = AudioManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNode()->GetName(), "[AudioManager]");
    // Being in the persistent scene is what keeps the node through scene changes.
    EXPECT_EQ(m->GetNode()->GetScene(), &f.engine.Scenes().Persistent());
    EXPECT_EQ(AudioManager::Instance(), m);
    engine::AudioSource* music = m->MusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetLoop());
    EXPECT_FALSE(music->IsPlaying());

    // A second one removes its own node.
    engine::Node* other = f.scene->CreateRoot("other");
    other->AddComponent<AudioManager>();
    // The duplicate's node is queued for destruction, not removed on the spot, so it can still be
    // asked here. The first manager remains the instance.
    EXPECT_TRUE(other->IsDestroyQueued());
    EXPECT_EQ(AudioManager::Instance(), m);
}

TEST_F(AudioManagerTest, ANodeWithItsOwnSourceKeepsItForMusic) {
    engine::Node* node = f.scene->CreateRoot("sound");
    // The source has to be on the node before the manager is added, since the manager takes up an
    // existing one for its music. The manager also becomes the instance and renames the node, as
    // no other exists yet.
    engine::AudioSource* own = node->AddComponent<engine::AudioSource>();
    AudioManager* m = node->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), m);
    EXPECT_EQ(node->GetName(), "[AudioManager]");
    EXPECT_EQ(m->MusicSource(), own);
}

TEST_F(AudioManagerTest, EndedMusicIsCleanedUpLoopsAreKept) {
    std::optional<std::string> once = Manager().PlayMusic("Sound/Effect/coin2", 1, false);
    std::optional<std::string> loop = Manager().PlayMusic("Sound/Effect/bubble", 1, true);
    // PlayMusic returns an id, or an empty optional when the sound is not found, as the last check
    // of this test shows. Both ids are dereferenced below, so the test stops here if either is
    // missing.
    ASSERT_TRUE(once && loop);
    EXPECT_NE(*once, *loop);
    EXPECT_EQ(Manager().GetMusicByGUID(*once), Manager().GetMusicByPath("Sound/Effect/coin2"));
    // A path that is still playing is not started twice: the call returns the running sound's id,
    // which is why one "Music_" node is left after the clean-up.
    EXPECT_EQ(Manager().PlayMusic("Sound/Effect/bubble", 1, true), loop) << "the same id again";
    // One second outlasts the sound played once, which then loses its id, path and node together;
    // the looping one stays.
    Run(1);
    EXPECT_EQ(Manager().MusicCount(), 1u);
    EXPECT_EQ(Manager().GetMusicByGUID(*once), nullptr);
    EXPECT_EQ(Manager().GetMusicByPath("Sound/Effect/coin2"), nullptr);
    EXPECT_NE(Manager().GetMusicByGUID(*loop), nullptr);
    EXPECT_EQ(Nodes("Music_"), 1);

    // By id: the path is forgotten with it.
    Manager().StopMusicByGUID(*loop);
    EXPECT_EQ(Manager().GetMusicByPath("Sound/Effect/bubble"), nullptr);
    EXPECT_EQ(Manager().MusicCount(), 0u);
    EXPECT_FALSE(Manager().PlayMusic("Sound/Effect/nosuch").has_value());
}

TEST_F(AudioManagerTest, StopAllEndsEverySoundAndTheMusicWhenAsked) {
    Manager().PlayBgMusic("Sound/BgMusic/bgm_ui");
    Manager().PlayMusic("Sound/Effect/bubble", 1, true);
    Manager().PlaySoundEffect("Sound/Effect/button");
    // With false the background music is spared, while looping "music" sounds and effects both
    // end; the second call, with true, stops it too.
    Manager().StopAll(false);
    EXPECT_EQ(Manager().MusicCount(), 0u);
    EXPECT_EQ(Nodes(""), 0);
    EXPECT_TRUE(Manager().MusicSource()->IsPlaying());
    Manager().StopAll(true);
    EXPECT_FALSE(Manager().MusicSource()->IsPlaying());
    // The sounds' nodes are children of the manager's node, and a short run lets their queued
    // destruction finish before the children are counted.
    Run(0.1);
    EXPECT_EQ(Manager().GetNode()->GetChildCount(), 0u);
}

TEST_F(AudioManagerTest, StopSoundEffectEndsTheFirstMatchingEffect) {
    Manager().PlaySoundEffect("Sound/Effect/button");
    Manager().PlaySoundEffect("Sound/Effect/button");
    Manager().PlayMusic("Sound/Effect/bubble", 1, true);
    // Part of the path is enough for a match, and one call ends one effect: of the two started,
    // one is left.
    Manager().StopSoundEffect("button");
    EXPECT_EQ(Nodes("Sound/Effect/button"), 1);
    Manager().StopSoundEffect("bubble");  // "music" nodes are named by id, not path
    EXPECT_EQ(Manager().MusicCount(), 1u);
}

TEST_F(AudioManagerTest, ADelayedEffectStartsLateAndGoesAfterItsLength) {
    // The delay is half a second. Nothing is heard at 0.4, the effect has started by 0.6, and its
    // node is gone at 1.2, so its lifetime has to include the delay.
    Manager().PlaySoundEffect("Sound/Effect/button", 0.5f, 0.5f);
    Run(0.4);
    EXPECT_THAT(Heard(), IsEmpty());
    Run(0.2);
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/button"));
    EXPECT_EQ(Nodes("Sound/Effect/button"), 1);
    Run(0.6);
    EXPECT_EQ(Nodes("Sound/Effect/button"), 0);
}

TEST_F(AudioManagerTest, TheSearchPrefixGoesBeforeEveryPath) {
    f.dir.Sound("Alt/Sound/Effect/button.wav", {.seconds = 1});
    Manager().searchPath = "Alt/";
    // The one-second file exists only under "Alt/", so this length shows that the prefixed path
    // was read.
    EXPECT_NEAR(Manager().GetSoundLength("Sound/Effect/button"), 1.0f, 0.01f);
    engine::LogCapture log;
    Manager().PlaySoundEffect("Sound/Effect/coin2");
    // There is no "Alt/" copy of this sound, and no fallback to the path without the prefix. The
    // message names the path as the caller gave it.
    EXPECT_EQ(log.Count("Sound not found: Sound/Effect/coin2"), 1);
    Manager().searchPath.clear();
}

// Effects read from the streaming assets come a few frames later; a failed
// read logs the request's error.
TEST_F(AudioManagerTest, EffectsFromTheStreamingAssets) {
    // The program directory is shared by the whole process, so the old one is kept and put back at
    // the end. PathUtil must be refreshed after each change to pick up the new directory.
    const std::string programDir = engine::Paths::ProgramDir();
    engine::Paths::SetProgramDir(f.dir.Path().string());
    shell::ResManager::PathUtil::Refresh();
    f.dir.Sound("StreamingAssets/Sound/Effect/streamed.wav");
    Manager().loadPath = AudioManager::LoadPath::StreamingAssets;

    engine::LogCapture log;
    // These paths carry their file extension, unlike the resource paths in the other tests.
    Manager().PlaySoundEffect("Sound/Effect/streamed.wav");
    Manager().PlaySoundEffect("Sound/Effect/absent.wav");
    EXPECT_EQ(Nodes("Sound/Effect/"), 0) << "nothing plays before the answer";
    // Local file reads answer within a few frames; the bound only stops a broken run.
    for (int i = 0; i < 600 && !(Nodes("Sound/Effect/streamed.wav") && log.Contains("Sound not found: "));
         ++i)
        Run(1.0 / 60);
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/streamed.wav"));
    EXPECT_EQ(log.Count("Sound not found: "), 1);
    // After the prefix comes the request's error text, not the path that was asked for.
    EXPECT_FALSE(log.Contains("Sound not found: Sound/Effect/absent.wav")) << "the error is logged";

    Manager().loadPath = AudioManager::LoadPath::Resources;
    engine::Paths::SetProgramDir(programDir);
    shell::ResManager::PathUtil::Refresh();
}

}  // namespace
}  // namespace ui::test
