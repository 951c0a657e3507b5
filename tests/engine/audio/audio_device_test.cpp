// The device: opening and falling back to silence, the hand-over of the
// mixer's channel-finished events, the voice policy, and the listener's
// volume and pause-all as the mixer sees them.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "audio_test_support.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/channel_events.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// The node belongs to the fixture's scene, so the returned pointer is good only while that scene
// keeps it. Nothing plays until the test calls Play.
AudioSource* MakeSource(AudioFixture& f, const std::string& name,
                        const std::shared_ptr<AudioClip>& clip, bool loop = false) {
    Node* n = f.scene->CreateRoot(name);
    auto* s = n->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(loop);
    return s;
}

TEST(DeviceTest, OpensTheDummyDriverAt44100HzStereo) {
    LogCapture log;
    AudioFixture f(false);
    EXPECT_FALSE(f.device->IsSilent());
    EXPECT_TRUE(f.device->CanDecode());
    EXPECT_EQ(f.device->GetFrequency(), 44100);
    EXPECT_EQ(f.device->GetOutputChannels(), 2);
    EXPECT_EQ(f.device->GetVoiceCount(), 32);
    EXPECT_EQ(AudioDevice::Current(), f.device.get());
    // Opening logs exactly one line, which names the driver.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("driver dummy"));
    f.device.reset();
    EXPECT_EQ(AudioDevice::Current(), nullptr);
}

// No sound device: one warning line, then everything works silently.
TEST(DeviceTest, WithoutASoundDeviceItRunsSilentAfterOneLine) {
    // The value is copied into a string because setenv may overwrite what getenv points to. The
    // pointer itself is kept to tell "unset" from "set but empty" when restoring.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice* device = nullptr;
    {
        // The capture starts before the fixture, because the warning is written while the device
        // opens.
        LogCapture log;
        // The fixture asks for speakers (false), so the silence checked below comes from the
        // failed driver and not from the option.
        AudioFixture f(false);
        device = f.device.get();
        EXPECT_TRUE(device->IsSilent());
        EXPECT_TRUE(device->CanDecode());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("running silent"));

        AudioSource* s = MakeSource(f, "fx", f.Clip("ding", {0.5}));
        EXPECT_TRUE(s->Play());
        EXPECT_TRUE(s->IsPlaying());
        // Without a mixer the voice ends by the engine's time: 0.6 s of steps pass the clip's 0.5
        // s.
        f.engine.StepSeconds(0.6);
        EXPECT_FALSE(s->IsPlaying());
        const auto events = AudioLog::Drain();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].clip, "ding");
        // Playing, ending and decoding in silence add nothing to the one warning.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(DeviceTest, ASecondDeviceStaysClosedAndTheFirstKeepsWorking) {
    AudioFixture f(true);
    LogCapture log;
    {
        AudioDevice second(AudioDeviceOptions{}, &f.engine);
        EXPECT_TRUE(log.Contains("second audio device"));
        EXPECT_FALSE(second.CanDecode());
        EXPECT_EQ(AudioDevice::Current(), f.device.get());
    }
    // Checked again after the second device is destroyed: its destructor must neither clear the
    // current device nor close the mixer the first one uses.
    EXPECT_EQ(AudioDevice::Current(), f.device.get());
    EXPECT_NE(f.Clip("still"), nullptr);
}

// --- the channel-finished hand-over (speakers) ------------------------------

class HandOverTest : public ::testing::Test {
  protected:
    // The fixture member is declared first and so is built first: decoding the clip needs the open
    // device.
    HandOverTest() : f(false) {
        // Long enough never to end by itself during the test.
        clip = f.Clip("long", {30.0, 11025, 1, 8});
        source = MakeSource(f, "src", clip, true);
    }
    AudioFixture f;
    std::shared_ptr<AudioClip> clip;
    AudioSource* source;
};

// The callback only posts; the source learns of the end at the next poll,
// and the mixer's channel is free again.
TEST_F(HandOverTest, APostedEndReachesTheSourceAtTheNextFrame) {
    ASSERT_TRUE(source->Play());
    const int ch = source->GetChannel();
    // Effects start at channel 1; channel 0 is kept for music.
    ASSERT_GE(ch, 1);
    EXPECT_EQ(Mix_Playing(ch), 1);

    ChannelEvents::Post(ch);  // as the audio thread does
    EXPECT_TRUE(source->IsPlaying()) << "nothing changes outside the poll";
    f.Frame();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetChannel(), -1);
    EXPECT_FALSE(f.device->IsChannelBusy(ch));
    EXPECT_EQ(Mix_Playing(ch), 0);
    // The two owners left are this fixture's own pointer and the source's clip; a voice still
    // holding it would make a third.
    EXPECT_EQ(clip.use_count(), 2) << "the voice let go of the clip";
}

// An end posted for a chunk that was halted and replaced before the poll
// belongs to the old chunk: the new one keeps playing.
TEST_F(HandOverTest, AnEndOfAReplacedChunkDoesNotStopItsSuccessor) {
    // Two ways to leave a stale end behind. First the same source restarts on the same channel
    // after the post; then the source stops and another one takes the freed channel. In both cases
    // the channel number alone matches the new sound, so the poll needs more than the number to
    // tell old from new.
    ASSERT_TRUE(source->Play());
    const int ch = source->GetChannel();
    ChannelEvents::Post(ch);
    ASSERT_TRUE(source->Play());  // restart: halts and starts again
    EXPECT_EQ(source->GetChannel(), ch);
    f.Frame();
    EXPECT_TRUE(source->IsPlaying());

    ChannelEvents::Post(ch);
    source->Stop();
    AudioSource* other = MakeSource(f, "other", clip, true);
    ASSERT_TRUE(other->Play());
    EXPECT_EQ(other->GetChannel(), ch) << "the lowest free channel";
    f.Frame();
    EXPECT_TRUE(other->IsPlaying());
}

// The mixer's own callback is installed: a channel halted behind the
// device's back (the mixer calls back at once) ends the source's voice.
TEST_F(HandOverTest, TheMixersCallbackIsWiredToTheHandOver) {
    ASSERT_TRUE(source->Play());
    const int ch = source->GetChannel();
    // SDL_mixer calls the finished callback from within the halt, so the end is posted already,
    // yet the source still counts as playing until the next frame polls.
    Mix_HaltChannel(ch);
    EXPECT_TRUE(source->IsPlaying());
    f.Frame();
    EXPECT_FALSE(source->IsPlaying());
}

// --- voice policy (both outputs) ---------------------------------------------

class VoicePolicyTest : public ::testing::TestWithParam<bool> {
  protected:
    // The parameter picks the output, true for silent. The 20 s clip outlasts the frames these
    // tests run, so a voice that stops was cut and did not run out.
    VoicePolicyTest() : f(GetParam()) { clip = f.Clip("fx", {20.0, 11025, 1, 8}); }
    AudioFixture f;
    std::shared_ptr<AudioClip> clip;
};

TEST_P(VoicePolicyTest, MusicHasItsOwnChannelAndEffectsCutTheOldestNonLoopingVoice) {
    AudioSource* music = MakeSource(f, "music", clip, true);
    music->SetMusic(true);
    ASSERT_TRUE(music->Play());
    EXPECT_EQ(music->GetChannel(), 0);

    std::vector<AudioSource*> effects;
    AudioSource* looping = MakeSource(f, "loop", clip, true);
    ASSERT_TRUE(looping->Play());
    // One music voice, one looping effect and 30 plain effects fill the 32 voices. The frame after
    // each start spaces them in time, so effects[0] is clearly the oldest that does not loop.
    for (int i = 0; i < 30; ++i) {
        effects.push_back(MakeSource(f, "fx" + std::to_string(i), clip));
        ASSERT_TRUE(effects.back()->Play());
        f.Frame();
    }
    EXPECT_EQ(f.device->Stats().busy, 32);

    LogCapture log;
    AudioSource* late = MakeSource(f, "late", clip);
    ASSERT_TRUE(late->Play());
    EXPECT_FALSE(effects[0]->IsPlaying()) << "the oldest effect is cut";
    EXPECT_TRUE(looping->IsPlaying()) << "an older looping one is not";
    EXPECT_TRUE(music->IsPlaying());
    // A one-shot needs a voice of its own beside the source's main one, so it cuts the next
    // oldest, effects[1].
    ASSERT_TRUE(late->PlayOneShot(clip));
    EXPECT_FALSE(effects[1]->IsPlaying());
    EXPECT_EQ(log.Lines().size(), 1u) << "the cut is told once";
    EXPECT_EQ(f.device->Stats().cut, 2u);
    // Two voices were cut and two took their place, so the count stays at 32.
    EXPECT_EQ(f.device->Stats().busy, 32);
}

TEST_P(VoicePolicyTest, WhenEveryEffectVoiceLoopsNewSoundsAreRefused) {
    std::vector<AudioSource*> loops;
    // 31 loops take up the effect channels, 1 to 31; channel 0 stays free for the music check at
    // the end.
    for (int i = 0; i < 31; ++i) {
        loops.push_back(MakeSource(f, "loop" + std::to_string(i), clip, true));
        ASSERT_TRUE(loops.back()->Play());
    }
    LogCapture log;
    AudioSource* extra = MakeSource(f, "extra", clip);
    EXPECT_FALSE(extra->Play());
    EXPECT_FALSE(extra->PlayOneShot(clip));
    EXPECT_FALSE(extra->IsPlaying());
    // Both attempts are counted as refused, but only one line is logged.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(f.device->Stats().refused, 2u);
    for (AudioSource* s : loops) EXPECT_TRUE(s->IsPlaying());

    // Music never competes with effects.
    extra->SetMusic(true);
    // The source that was just refused as an effect now plays, since its new role gives it channel
    // 0.
    EXPECT_TRUE(extra->Play());
    EXPECT_EQ(extra->GetChannel(), 0);
}

TEST_P(VoicePolicyTest, OneMusicAtATime) {
    AudioSource* a = MakeSource(f, "a", clip, true);
    AudioSource* b = MakeSource(f, "b", clip, true);
    a->SetMusic(true);
    b->SetMusic(true);
    ASSERT_TRUE(a->Play());
    ASSERT_TRUE(b->Play());
    // The first source loops, so it cannot have ended by itself: starting the second one stopped
    // it. The single busy voice confirms that it was replaced and not merely muted.
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(b->GetChannel(), 0);
    EXPECT_EQ(f.device->Stats().busy, 1);
}

// Runs each policy test once per output, so the mixer and the silent device must follow the same
// rules.
INSTANTIATE_TEST_SUITE_P(Outputs, VoicePolicyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "Speakers"; });

// --- the listener, as the mixer sees it (speakers) --------------------------

TEST(ListenerTest, VolumeGatesTheMixerAndSourcesScaleTheirChannels) {
    AudioFixture f(false);
    auto clip = f.Clip("tone", {20.0, 11025, 1, 8});
    struct Case {
        float set;
        int master;
    };
    // The mixer's scale runs from 0 to 128, so 0.5 gives 64. Values outside 0 to 1 are clamped:
    // 2.0 gives 128 and -1 gives 0. 0.005 is 0.64 on that scale and must come out as 1; cutting
    // off the fraction would give 0 and silence a quiet setting.
    for (const Case& c : {Case{0.5f, 64}, Case{0.0f, 0}, Case{1.0f, 128}, Case{2.0f, 128},
                          Case{-1.0f, 0}, Case{0.005f, 1}}) {
        AudioListener::SetVolume(c.set);
        // Passing -1 reads the volume without changing it.
        EXPECT_EQ(Mix_MasterVolume(-1), c.master) << c.set;
    }
    AudioListener::SetVolume(0.25f);
    {
        // A device opened later takes the listener's volume.
        f.device.reset();
        // The old device has to be gone before this line, as a second one stays closed while the
        // first is open. The listener's 0.25 times 128 is the 32 expected next.
        f.device = std::make_unique<AudioDevice>(AudioDeviceOptions{}, &f.engine);
        EXPECT_EQ(Mix_MasterVolume(-1), 32);
        clip = f.Clip("tone", {20.0, 11025, 1, 8});
    }

    AudioSource* s = MakeSource(f, "src", clip, true);
    s->SetVolume(0.5f);
    ASSERT_TRUE(s->Play());
    ASSERT_TRUE(s->PlayOneShot(clip, 0.5f));
    const int main = s->GetChannel();
    // With no other effects playing, the source and its one-shot hold channels 1 and 2, so the
    // shot has whichever the main voice has not.
    const int shot = main == 1 ? 2 : 1;
    // Channel volumes hold the source's part alone: 0.5 * 128 = 64, and 0.5 * 0.5 * 128 = 32 for
    // the shot. The listener's 0.25 is still set but acts through the master volume, so it must
    // not be multiplied in here as well.
    EXPECT_EQ(Mix_Volume(main, -1), 64);
    EXPECT_EQ(Mix_Volume(shot, -1), 32);
    EXPECT_FLOAT_EQ(f.device->ChannelGain(shot), 0.25f);

    s->SetMute(true);
    EXPECT_EQ(Mix_Volume(main, -1), 0);
    EXPECT_EQ(Mix_Volume(shot, -1), 0);
    EXPECT_TRUE(s->IsPlaying()) << "muted sources play on";
    s->SetMute(false);
    s->SetVolume(1.0f);
    EXPECT_EQ(Mix_Volume(main, -1), 128);
    // The shot keeps its own scale of 0.5 when the source's volume changes while it plays: 1.0 *
    // 0.5 * 128 = 64.
    EXPECT_EQ(Mix_Volume(shot, -1), 64);
}

TEST(ListenerTest, PauseAllHoldsEveryVoiceAndDelaysNewOnes) {
    AudioFixture f(false);
    auto clip = f.Clip("tone", {20.0, 11025, 1, 8});
    AudioSource* a = MakeSource(f, "a", clip, true);
    AudioSource* b = MakeSource(f, "b", clip, true);
    ASSERT_TRUE(a->Play());
    ASSERT_TRUE(b->Play());
    // Paused by its own source before the pause-all, to show that the two kinds of pause are kept
    // apart.
    b->Pause();

    AudioListener::SetPause(true);
    EXPECT_EQ(Mix_Paused(a->GetChannel()), 1);
    EXPECT_TRUE(a->IsPlaying()) << "pause-all does not stop sources";

    AudioSource* c = MakeSource(f, "c", clip, true);
    ASSERT_TRUE(c->Play());
    EXPECT_TRUE(c->IsPlaying());
    // The source has its voice and channel and counts as playing, but the mixer is not given the
    // sound until the resume.
    EXPECT_EQ(Mix_Playing(c->GetChannel()), 0) << "a new voice waits for the resume";

    AudioListener::SetPause(false);
    EXPECT_EQ(Mix_Paused(a->GetChannel()), 0);
    EXPECT_EQ(Mix_Paused(b->GetChannel()), 1) << "paused by its source, it stays paused";
    EXPECT_EQ(Mix_Playing(c->GetChannel()), 1);
    EXPECT_EQ(Mix_Paused(c->GetChannel()), 0);
    // Only the source's own UnPause lets this voice go on, now that the pause-all is over.
    b->UnPause();
    EXPECT_EQ(Mix_Paused(b->GetChannel()), 0);
}

}  // namespace
}  // namespace engine::test
