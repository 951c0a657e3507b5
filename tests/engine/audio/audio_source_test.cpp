// AudioSource: playing, looping, one-shots, pause, clip changes, stopping on
// every way out of the hierarchy, the audio log and the registered fields.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <functional>

#include "audio_test_support.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine::test {
namespace {

// Puts a source with the given clip on a new root node, without starting it. A null clip is
// allowed, which the inactive-source test uses to get a source with nothing to play.
AudioSource* MakeLoopSource(AudioFixture& f, const std::string& name,
                        const std::shared_ptr<AudioClip>& clip, bool loop = false) {
    Node* n = f.scene->CreateRoot(name);
    auto* s = n->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(loop);
    return s;
}

// --- timing on the silent device: the frame clock decides --------------------

class SilentSourceTest : public ::testing::Test {
  protected:
    // At 22050 Hz, 0.5 s is exactly 11025 frames, so the clip's length carries no rounding and the
    // tests can count on clock time alone.
    SilentSourceTest() : f(true) { clip = f.Clip("half", {0.5, 22050, 1, 16}); }
    AudioFixture f;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(SilentSourceTest, AClipPlaysForItsLengthThenEnds) {
    AudioSource* s = MakeLoopSource(f, "fx", clip);
    EXPECT_FLOAT_EQ(s->GetClipLength(), clip->GetLength());
    ASSERT_TRUE(s->Play());
    f.engine.StepSeconds(0.3);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.3, 1e-3);
    // 0.3 + 0.25 = 0.55 s, just past the 0.5 s end. The voice is freed and the time goes back to 0
    // instead of staying at the end.
    f.engine.StepSeconds(0.25);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->GetTime(), 0.0f);
    EXPECT_EQ(f.device->Stats().busy, 0);
    // A voice that had ended but still held its clip would make this 3.
    EXPECT_EQ(clip.use_count(), 2) << "only the test and the source hold it";
}

TEST_F(SilentSourceTest, ALoopingClipWrapsAndPlaysOn) {
    AudioSource* s = MakeLoopSource(f, "loop", clip, true);
    ASSERT_TRUE(s->Play());
    f.engine.StepSeconds(1.2);
    EXPECT_TRUE(s->IsPlaying());
    // 1.2 s is two full turns of 0.5 s and 0.2 s into the third.
    EXPECT_NEAR(s->GetTime(), 0.2, 2e-3);
}

TEST_F(SilentSourceTest, PlayRestartsFromTheStart) {
    AudioSource* s = MakeLoopSource(f, "fx", clip);
    ASSERT_TRUE(s->Play());
    f.engine.StepSeconds(0.4);
    ASSERT_TRUE(s->Play());
    f.Frame();
    // One frame after the second Play the time is about 0.017 s; had Play gone on from the old
    // place it would be about 0.417 s.
    EXPECT_NEAR(s->GetTime(), 1.0 / 60, 1e-3);
    f.engine.StepSeconds(0.3);
    EXPECT_TRUE(s->IsPlaying()) << "0.7 s after the first start, 0.3 s after the second";
}

TEST_F(SilentSourceTest, PauseHoldsThePlaceUntilUnPause) {
    AudioSource* s = MakeLoopSource(f, "fx", clip);
    ASSERT_TRUE(s->Play());
    ASSERT_TRUE(s->PlayOneShot(clip));
    f.engine.StepSeconds(0.2);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    // Four clip lengths pass, so a voice whose clock still ran would have ended by now.
    f.engine.StepSeconds(2.0);
    EXPECT_NEAR(s->GetTime(), 0.2, 1e-3);
    // Paused voices keep their channels: one for the clip, one for the one-shot.
    EXPECT_EQ(f.device->Stats().busy, 2) << "the one-shot waits too";
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    f.engine.StepSeconds(0.2);
    EXPECT_NEAR(s->GetTime(), 0.4, 1e-3);
    // Played time is now 0.2 + 0.2 + 0.2 = 0.6 s without the pause, past the 0.5 s end for both
    // voices.
    f.engine.StepSeconds(0.2);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(f.device->Stats().busy, 0);
}

TEST_F(SilentSourceTest, PauseAllStopsTheClockOfEveryVoice) {
    AudioSource* s = MakeLoopSource(f, "fx", clip);
    ASSERT_TRUE(s->Play());
    f.engine.StepSeconds(0.2);
    AudioListener::SetPause(true);
    f.engine.StepSeconds(3.0);
    // Under the global pause a source still counts as playing, whereas its own Pause() makes
    // IsPlaying() false.
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.2, 1e-3);
    AudioListener::SetPause(false);
    // 0.2 s before the pause and 0.4 s after it make 0.6 s, so the clip ends; the 3 s between do
    // not count.
    f.engine.StepSeconds(0.4);
    EXPECT_FALSE(s->IsPlaying());
}

// Several one-shots of one source overlap, a voice each, and end on their own.
TEST_F(SilentSourceTest, OneShotsOverlapOnAVoiceEach) {
    auto longer = f.Clip("long", {2.0, 22050, 1, 16});
    // The source's own clip differs from the one-shots and is not started until the last part, so
    // the voices counted before that are all one-shots.
    AudioSource* s = MakeLoopSource(f, "ui", longer);
    ASSERT_TRUE(s->PlayOneShot(clip));
    f.engine.StepSeconds(0.2);
    ASSERT_TRUE(s->PlayOneShot(clip, 0.5f));
    ASSERT_TRUE(s->PlayOneShot(clip));
    EXPECT_EQ(f.device->Stats().busy, 3);
    EXPECT_EQ(s->GetChannel(), -1) << "one-shots are not the source's clip";
    // True although the source's own clip never started: running one-shots count as playing.
    EXPECT_TRUE(s->IsPlaying());
    // Starts are at 0, 0.2 and 0.2 s, so the ends fall at 0.5, 0.7 and 0.7 s. At 0.6 s two are
    // left, at 0.8 s none.
    f.engine.StepSeconds(0.4);
    EXPECT_EQ(f.device->Stats().busy, 2) << "the first ended";
    f.engine.StepSeconds(0.2);
    EXPECT_FALSE(s->IsPlaying());

    ASSERT_TRUE(s->Play());
    ASSERT_TRUE(s->PlayOneShot(clip));
    s->Stop();
    EXPECT_EQ(f.device->Stats().busy, 0) << "Stop ends the one-shots too";
}

// What the game's music does: the same clip asked again goes on; another
// clip starts from the beginning.
TEST_F(SilentSourceTest, SameClipContinuesAnotherRestarts) {
    auto other = f.Clip("other", {2.0, 22050, 1, 16});
    AudioSource* music = MakeLoopSource(f, "music", clip, true);
    music->SetMusic(true);
    ASSERT_TRUE(music->Play());
    f.engine.StepSeconds(0.3);
    // Setting the clip that is already set must leave the voice alone, or music would start over
    // whenever the same track is asked for again.
    music->SetClip(clip);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->GetTime(), 0.3, 1e-3);

    music->SetClip(other);
    EXPECT_FALSE(music->IsPlaying()) << "a new clip stops the old one";
    // SetClip only stops the old clip; the new one needs its own Play.
    ASSERT_TRUE(music->Play());
    f.Frame();
    EXPECT_NEAR(music->GetTime(), 1.0 / 60, 1e-3);
    // The music source is expected on channel 0, also after its clip was changed.
    EXPECT_EQ(music->GetChannel(), 0);
}

TEST_F(SilentSourceTest, InactiveSourcesDoNotPlay) {
    AudioSource* s = MakeLoopSource(f, "fx", clip);
    s->SetEnabled(false);
    LogCapture log;
    EXPECT_FALSE(s->Play());
    EXPECT_FALSE(s->PlayOneShot(clip));
    // One line for each refused call, while the audio log stays empty: a refused play is no play
    // record.
    EXPECT_EQ(log.Count("inactive source"), 2);
    EXPECT_EQ(AudioLog::Pending(), 0u);
    // This source is enabled but has no clip, which is a second reason for Play to return false.
    AudioSource* none = MakeLoopSource(f, "none", nullptr);
    EXPECT_FALSE(none->Play());
    EXPECT_FALSE(none->IsPlaying());
}

// --- leaving the hierarchy stops every voice (both outputs) -----------------

struct ExitCase {
    const char* name;
    // Takes the parent, the node and the source so that one signature fits every way out; each
    // case uses just one of them.
    std::function<void(Node* parent, Node* node, AudioSource* source)> leave;
    // Whether the component outlives the exit. It decides if the handle must still resolve and how
    // many owners the clip has at the end.
    bool sourceStaysAlive;
};

// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores. Both the deferred Destroy and DestroyImmediate are listed, because the voices must
// be silent right after either call.
const ExitCase kExits[] = {
    {"DisableComponent", [](Node*, Node*, AudioSource* s) { s->SetEnabled(false); }, true},
    {"DeactivateNode", [](Node*, Node* n, AudioSource*) { n->SetActive(false); }, true},
    {"DeactivateParent", [](Node* p, Node*, AudioSource*) { p->SetActive(false); }, true},
    {"DestroyComponent", [](Node*, Node*, AudioSource* s) { Destroy(s); }, false},
    {"DestroyNode", [](Node*, Node* n, AudioSource*) { Destroy(n); }, false},
    {"DestroyParent", [](Node* p, Node*, AudioSource*) { Destroy(p); }, false},
    {"DestroyImmediateNode", [](Node*, Node* n, AudioSource*) { DestroyImmediate(n); }, false},
    {"DestroyImmediateComponent", [](Node*, Node*, AudioSource* s) { DestroyImmediate(s); }, false},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

// The bool picks the output: true for the silent device, false for the mixer on SDL's dummy
// driver.
class ExitTest : public ::testing::TestWithParam<std::tuple<bool, ExitCase>> {};

TEST_P(ExitTest, LeavingStopsTheClipAndTheOneShots) {
    const auto& [silent, exit] = GetParam();
    AudioFixture f(silent);
    // Ten seconds, looped: neither the clip nor the one-shot can end by itself in this test, so
    // silence afterwards comes from the exit alone.
    auto clip = f.Clip("loop", {10.0, 11025, 1, 8});
    Node* parent = f.scene->CreateRoot("parent");
    Node* node = parent->CreateChild("src");
    auto* s = node->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(true);
    ASSERT_TRUE(s->Play());
    ASSERT_TRUE(s->PlayOneShot(clip));
    // Read before leaving, since s may dangle afterwards; from then on the source is reached only
    // through the handle.
    const int ch = s->GetChannel();
    const Handle<AudioSource> handle(s);
    // Throws away the two play records, so that the count at the end tells only of the exit.
    AudioLog::Clear();

    exit.leave(parent, node, s);
    EXPECT_EQ(f.device->Stats().busy, 0);
    EXPECT_FALSE(f.device->IsChannelBusy(ch));
    if (!silent) {
        // With -1 SDL_mixer counts the playing channels over all of them, which checks the mixer
        // itself and not just the device's own table.
        EXPECT_EQ(Mix_Playing(-1), 0) << "the mixer let go of every channel";
    }
    if (exit.sourceStaysAlive) {
        ASSERT_NE(handle.Get(), nullptr);
        EXPECT_FALSE(handle->IsPlaying());
    } else {
        // The handle is null right after the call, also for Destroy, whose actual delete runs in a
        // later step.
        EXPECT_EQ(handle.Get(), nullptr);
    }
    f.engine.StepSeconds(0.1);  // deferred deletes run; nothing points at them
    // The test holds one reference and a living source the second. The check has to follow the
    // step, because a source awaiting its deferred delete could still hold the clip.
    EXPECT_EQ(clip.use_count(), exit.sourceStaysAlive ? 2 : 1);
    EXPECT_EQ(AudioLog::Pending(), 0u) << "leaving is no stop record";
}

// Two outputs times eight exits give sixteen tests, with names such as Silent_DestroyNode.
INSTANTIATE_TEST_SUITE_P(Ways, ExitTest,
                         ::testing::Combine(::testing::Values(false, true),
                                            ::testing::ValuesIn(kExits)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Silent_" : "Speakers_") +
                                    std::get<1>(info.param).name;
                         });

// --- the audio log (both outputs) --------------------------------------------

class AudioLogTest : public ::testing::TestWithParam<bool> {};

TEST_P(AudioLogTest, EveryPlayOneShotMusicAndStopIsARecord) {
    AudioFixture f(GetParam());
    f.dir.Sound("Sound/Effect/button.wav", {0.2});
    f.dir.Sound("Sound/BgMusic/bgm_ui.ogg", {1.0});
    // Moves the engine clock off zero, so that the time stored in the first record can be told
    // from an unset one.
    f.engine.StepSeconds(0.5);

    Node* canvas = f.scene->CreateRoot("Canvas");
    auto* ui = canvas->CreateChild("UI")->AddComponent<AudioSource>();
    auto* music = f.scene->CreateRoot("[AudioManager]")->AddComponent<AudioSource>();
    music->SetMusic(true);
    music->SetLoop(true);
    ASSERT_TRUE(music->SetClipPath("Sound/BgMusic/bgm_ui"));
    auto button = AudioResources::Load("Sound/Effect/button");
    ASSERT_NE(button, nullptr);

    ui->SetVolume(0.8f);
    ASSERT_TRUE(ui->PlayOneShot(button, 0.5f));
    ASSERT_TRUE(music->Play());
    // One frame between the music and the next play, so that their records must differ by exactly
    // one in the frame number.
    f.Frame();
    ui->SetClip(button);
    ASSERT_TRUE(ui->Play());
    ui->Stop();

    const auto events = AudioLog::Drain();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, AudioEventKind::OneShot);
    EXPECT_EQ(events[0].clip, "Sound/Effect/button");
    EXPECT_EQ(events[0].file, (f.dir.Path() / "Sound/Effect/button.wav").string());
    EXPECT_EQ(events[0].source, "Canvas/UI");
    // The record holds the source volume times the one-shot scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(events[0].volume, 0.4f);
    EXPECT_NEAR(events[0].time, 0.5, 1e-6);
    // The same Play() call as the button's below; the music flag on the source makes the record's
    // kind Music instead of Play.
    EXPECT_EQ(events[1].kind, AudioEventKind::Music);
    EXPECT_EQ(events[1].clip, "Sound/BgMusic/bgm_ui");
    EXPECT_EQ(events[1].source, "[AudioManager]");
    EXPECT_TRUE(events[1].loop);
    EXPECT_EQ(events[2].kind, AudioEventKind::Play);
    EXPECT_EQ(events[2].frame, events[1].frame + 1);
    EXPECT_EQ(events[3].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[3].clip, "Sound/Effect/button");
    EXPECT_STREQ(AudioLog::KindName(events[1].kind), "music");
    EXPECT_TRUE(AudioLog::Drain().empty()) << "drained: the next call starts afresh";

    // A muted or silenced play is still a play.
    AudioListener::SetVolume(0);
    // Together with the listener volume of 0 this makes the play inaudible in two ways. The
    // fixture's destructor sets the listener volume back to 1.
    ui->SetMute(true);
    ASSERT_TRUE(ui->Play());
    EXPECT_EQ(AudioLog::Pending(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioLogTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "Speakers"; });

TEST(AudioLogCapacityTest, UndrainedRecordsAreBoundedOldestFirstOut) {
    AudioLog::Clear();
    // Taken as a baseline, so the test does not depend on drops counted by earlier tests in the
    // same process.
    const uint64_t droppedBefore = AudioLog::Dropped();
    // Six records more than fit, each named by its index: 0 to 5 are pushed out, so the front is
    // "6" and the back is capacity + 5.
    for (size_t i = 0; i < AudioLog::kCapacity + 6; ++i) {
        AudioEvent e;
        e.clip = std::to_string(i);
        AudioLog::Record(std::move(e));
    }
    EXPECT_EQ(AudioLog::Pending(), AudioLog::kCapacity);
    EXPECT_EQ(AudioLog::Dropped() - droppedBefore, 6u);
    std::vector<AudioEvent> out;
    AudioLog::Drain(out);
    EXPECT_EQ(out.front().clip, "6");
    EXPECT_EQ(out.back().clip, std::to_string(AudioLog::kCapacity + 5));
}

// --- registered fields: layouts and templates ----------------------------------

TEST(AudioSourceFieldsTest, ATemplateCopyPlaysItsClipByPathWhenEnabled) {
    AudioFixture f(true);
    f.dir.Sound("Sound/Effect/bubble.wav", {0.5});
    const TypeInfo* info = ComponentRegistry::Find("AudioSource");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"clip", "volume", "loop", "playOnAwake", "mute", "music"})
        EXPECT_NE(info->FindField(field), nullptr) << field;

    // The template stands outside any scene, so its component is never enabled and cannot start to
    // play.
    Node tmpl("Bubble");
    auto* proto = tmpl.AddComponent<AudioSource>();
    // Setting the field loads the clip at once, which needs the open device and the root set by
    // the fixture.
    ASSERT_TRUE(
        info->FindField("clip")->set(*proto, FieldValue(std::string("Sound/Effect/bubble"))));
    ASSERT_TRUE(info->FindField("loop")->set(*proto, FieldValue(true)));
    ASSERT_TRUE(info->FindField("volume")->set(*proto, FieldValue(0.25f)));
    EXPECT_FALSE(proto->IsPlaying()) << "templates run no lifecycle";
    EXPECT_EQ(FieldValueToString(info->FindField("clip")->get(*proto)), "Sound/Effect/bubble");

    Node* copy = Instantiate(tmpl, f.scene);
    auto* s = copy->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsPlaying()) << "played on enable";
    EXPECT_EQ(s->GetClip(), proto->GetClip()) << "the copy shares the decoded clip";
    // The fixture sets the listener volume to 1, so the channel's gain is the source's volume
    // alone.
    EXPECT_FLOAT_EQ(f.device->ChannelGain(s->GetChannel()), 0.25f);
    // Twice the length of the 0.5 s clip: without the copied loop flag it would have ended.
    f.engine.StepSeconds(1.0);
    EXPECT_TRUE(s->IsPlaying()) << "loops";

    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_TRUE(s->IsPlaying()) << "enabled again, it plays again";

    // A missing sound is no layout error: the path is kept, nothing plays.
    ASSERT_TRUE(info->FindField("clip")->set(*s, FieldValue(std::string("Sound/Effect/absent"))));
    // The failed load also lets go of the earlier clip, so the source cannot go on with a sound
    // that its path no longer names.
    EXPECT_EQ(s->GetClip(), nullptr);
    EXPECT_EQ(s->GetClipPath(), "Sound/Effect/absent");
    EXPECT_FALSE(s->Play());
}

}  // namespace
}  // namespace engine::test
