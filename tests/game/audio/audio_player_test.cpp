// The game's sound facade: switches, folders, overlapping effects, voices
// that do not overlap, background music that goes on, the silence gate and
// the special player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_test_fixture.h"
#include "game/records/game_sound.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/language/language_manager.h"

namespace ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AudioPlayerTest = AudioTest;

// Checks that the sound switch covers PlayMusic as well as effects. Despite its name PlayMusic
// plays from the effect folder and counts as a sound, so only PlayBgMusic gets through here.
TEST_F(AudioPlayerTest, SoundSwitchOffSilencesEffectsButNotMusic) {
    player.OnSound(false);
    player.PlaySound("coin2");
    player.PlayUIButtonSound();
    player.PlayMusic("bubble", 1, true);
    player.PlayBgMusic("bgm_ui");
    EXPECT_THAT(Heard(), ElementsAre("music Sound/BgMusic/bgm_ui"));
    // A silenced call must not even leave a node or a kept source behind, so the nodes and the
    // music count are checked as well as the log.
    EXPECT_EQ(Nodes("Sound/"), 0);
    EXPECT_EQ(Manager().MusicCount(), 0u);
}

TEST_F(AudioPlayerTest, MusicBackOnRestartsTheLastTuneAskedFor) {
    player.PlayBgMusic("bgm_fishtank");
    Run(0.5);
    player.OnBgMusic(false);
    EXPECT_FALSE(Manager().MusicSource()->IsPlaying());
    player.PlayBgMusic("bgm_dress");  // asked for while music is off: remembered only
    // Heard empties the log, so this list covers everything since the test began. The missing
    // bgm_dress record shows that the request made while music was off started nothing.
    EXPECT_THAT(Heard(), ElementsAre("music Sound/BgMusic/bgm_fishtank", "stop Sound/BgMusic/bgm_fishtank"));
    player.OnBgMusic(true);
    EXPECT_THAT(Heard(), ElementsAre("music Sound/BgMusic/bgm_dress"));
    EXPECT_TRUE(Manager().MusicSource()->IsPlaying());
    EXPECT_EQ(player.BgMusicName(), "bgm_dress");

    // Off and on again with the same tune plays it from its start.
    Run(0.5);
    player.OnBgMusic(false);
    player.OnBgMusic(true);
    EXPECT_THAT(Heard(), ElementsAre("stop Sound/BgMusic/bgm_dress", "music Sound/BgMusic/bgm_dress"));
    // The tune had run for half a second before the switch went off. Resuming would leave the time
    // near 0.5, while a real restart leaves it near zero, as no frame has run since.
    EXPECT_LT(Manager().MusicSource()->GetTime(), 0.05f);
}

TEST_F(AudioPlayerTest, TheSameTuneTwiceGoesOnAnotherSwitches) {
    player.PlayBgMusic("bgm_fishtank");
    Run(0.5);
    player.PlayBgMusic("bgm_fishtank");
    // Both requests fall into this one drained list, so a single record means the second one was
    // ignored.
    EXPECT_THAT(Heard(), ElementsAre("music Sound/BgMusic/bgm_fishtank"));
    // After 0.5 s of frames the playhead stands near 0.5; a restart would have put it back to 0.
    // The bound of 0.4 leaves room for frame rounding.
    EXPECT_GT(Manager().MusicSource()->GetTime(), 0.4f);
    player.PlayBgMusic("bgm_dress");
    // Switching tunes logs the new one without a "stop" record for the old, unlike turning the
    // music off, which does log a stop.
    EXPECT_THAT(Heard(), ElementsAre("music Sound/BgMusic/bgm_dress"));
    EXPECT_EQ(Manager().MusicSource()->GetClip()->GetName(), "Sound/BgMusic/bgm_dress");
}

TEST_F(AudioPlayerTest, BubbleAskedTwiceIsOneLoopThatOneStopEnds) {
    player.PlayMusic("bubble", 1, true);
    Run(0.1);
    player.PlayMusic("bubble", 1, true);
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/bubble"));
    // "Music" sounds have nodes named with "Music_" and not with their path, so they need a prefix
    // of their own here.
    EXPECT_EQ(Nodes("Music_"), 1);
    EXPECT_EQ(Manager().MusicCount(), 1u);
    engine::AudioSource* bubble = Manager().GetMusicByPath("Sound/Effect/bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->GetLoop());
    // The clip lasts half a second, so two seconds are about four rounds.
    Run(2);  // loops on past its length; the clean-up keeps it
    EXPECT_TRUE(bubble->IsPlaying());

    // Stopping works whatever the sound switch says.
    player.OnSound(false);
    // The player takes the short name and finds the folder itself, whereas the manager's
    // GetMusicByPath below needs the whole path.
    player.StopMusicByPath("bubble");
    EXPECT_THAT(Heard(), ElementsAre("stop Sound/Effect/bubble"));
    EXPECT_EQ(Manager().MusicCount(), 0u);
    EXPECT_EQ(Manager().GetMusicByPath("Sound/Effect/bubble"), nullptr);
    // No frame has run since the stop. The count is already zero because Nodes leaves out nodes
    // that are queued for destruction.
    EXPECT_EQ(Nodes("Music_"), 0);
}

TEST_F(AudioPlayerTest, EffectsOverlapVoicesDoNot) {
    player.PlaySound("button");
    player.PlaySound("button");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/button", "play Sound/Effect/button"));
    EXPECT_EQ(Nodes("Sound/Effect/button"), 2);

    engine::LogCapture log;
    player.PlayVoice("wow");
    player.PlayVoice("wow");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Voice/English/wow"));
    // The path is logged for each request, including the one refused because the voice is still
    // playing, so this line is no proof that a voice was heard.
    EXPECT_EQ(log.Count("path: Sound/Voice/English/wow"), 2);

    // Once it has ended the voice plays again, and the effect nodes are gone.
    Run(0.6);
    // The 0.6 s outlast the half-second tones. The prefix "Sound/" matches voices as well as
    // effects, so both kinds of node must be gone.
    EXPECT_EQ(Nodes("Sound/"), 0);
    player.PlayVoice("wow");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Voice/English/wow"));
}

TEST_F(AudioPlayerTest, VoiceFolderFollowsTheLanguageUnlessNamed) {
    // The language name is not the folder name: "ChineseTraditional" leads to the folder
    // "Chinese". The fixture's destructor puts English back.
    LanguageManager::Instance().setLangeuage("ChineseTraditional");
    player.PlayVoice("wow");
    player.PlayVoice("wow", "German");
    player.PlayEnglishVoice("wow");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Voice/Chinese/wow", "play Sound/Voice/German/wow",
                                     "play Sound/Voice/English/wow"));
    EXPECT_NEAR(player.GetVoiceLength("wow"), 0.5f, 0.01f);

    // Without a language StopVoice means the current language's folder, so the German voice of the
    // same name plays on.
    player.StopVoice("wow");
    EXPECT_EQ(Nodes("Sound/Voice/Chinese/wow"), 0);
    EXPECT_EQ(Nodes("Sound/Voice/German/wow"), 1);
}

TEST_F(AudioPlayerTest, VoiceSwitchOffSilencesVoicesOnly) {
    player.OnVoice(false);
    player.PlayVoice("wow");
    player.PlayEnglishVoice("wow");
    player.PlaySound("button");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/button"));
}

TEST_F(AudioPlayerTest, AListenerVolumeBelowTheGateSilencesEveryEffect) {
    Manager().volume(0.005f);
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 0.005f);
    player.PlaySound("button");
    player.PlayVoice("wow");
    player.PlaySoundEffect("coin2");
    EXPECT_THAT(Heard(), IsEmpty());
    // The gate lets its limit through: 0.005 is silent, while exactly 0.01 plays.
    Manager().volume(0.01f);
    player.PlaySound("button");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/button"));
}

TEST_F(AudioPlayerTest, AMissingEffectIsLoggedAndPlaysNothing) {
    engine::LogCapture log;
    player.PlaySound("nosuch");
    // Counted before GetSoundLength asks for the same missing clip, so the one line is PlaySound's
    // own.
    EXPECT_EQ(log.Count("Sound not found: Sound/Effect/nosuch"), 1);
    EXPECT_EQ(player.GetSoundLength("nosuch"), 0);
    // Missing tunes and "music" sounds are silent, without a log line.
    log.Clear();
    player.PlayBgMusic("nosuch");
    player.PlayMusic("nosuch", 1, true);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioPlayerTest, TheSpecialPlayerPlaysOneSoundAtATimeWhateverTheSwitch) {
    player.OnSound(false);
    player.PlaySoundEffect("coin2");
    player.PlaySoundEffect("button");  // busy: dropped
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/coin2"));
    // The fixture creates only the root node, so the child found here was made by the player.
    engine::Node* special = f.engine.Scenes().Find("[PluginManager]/SpecilSoundPlayer");
    ASSERT_NE(special, nullptr);
    Run(0.6);
    player.PlaySoundEffect("button");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/button"));
    // A node made for each sound would give the parent two children by now.
    EXPECT_EQ(special->GetParent()->GetChildCount(), 1u) << "one player, reused";
}

TEST_F(AudioPlayerTest, WithoutThePlatformNodeTheSpecialPlayerIsSkipped) {
    // DestroyImmediate takes the node away at once, so the calls below cannot find it any more.
    engine::DestroyImmediate(f.engine.Scenes().Find("[PluginManager]"));
    engine::LogCapture log;
    player.PlaySoundEffect("coin2");
    player.PlaySoundEffect("coin2");
    EXPECT_THAT(Heard(), IsEmpty());
    // Two calls may log one line at most. None at all passes too, so the test does not promise
    // that the line appears.
    EXPECT_LE(log.Count("no [PluginManager] node"), 1);
}

TEST_F(AudioPlayerTest, ThePlayerRecordsSoundsPlayAsEffects) {
    // A free function that is given no player, yet its sound reaches the same log under the effect
    // folder's path.
    records::PlayGameSound("coin2");
    EXPECT_THAT(Heard(), ElementsAre("play Sound/Effect/coin2"));
}

}  // namespace
}  // namespace ui::test
