// Clips: decoding files and memory into the device format, their lengths,
// and the failures a caller can test.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

struct LengthCase {
    const char* file;
    SoundShape desc;
    bool ogg = false;
};

class ClipLengthTest : public ::testing::TestWithParam<LengthCase> {};

// Whatever the file's rate, width and channel count, the decoded clip lasts
// as long as the sound it holds (converted to the device's 44100 Hz stereo).
TEST_P(ClipLengthTest, LengthIsTheSoundsDuration) {
    AudioFixture f(true);
    const LengthCase& c = GetParam();
    const auto path = f.dir.Path() / c.file;
    WriteFile(path, c.ogg ? OggBytes(c.desc) : WavBytes(c.desc));
    auto clip = AudioClip::LoadFile(path.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->GetLength(), c.desc.seconds, 0.002);
    EXPECT_NEAR(clip->GetSampleFrames(), c.desc.seconds * 44100, 0.002 * 44100);
    EXPECT_EQ(clip->GetFilePath(), path.string());
}

INSTANTIATE_TEST_SUITE_P(Formats, ClipLengthTest,
                         ::testing::Values(LengthCase{"mono16.wav", {0.5, 44100, 1, 16}},
                                           LengthCase{"stereo16.wav", {1.25, 44100, 2, 16}},
                                           LengthCase{"mono8_22k.wav", {0.75, 22050, 1, 8}},
                                           LengthCase{"stereo16_48k.wav", {0.3, 48000, 2, 16}},
                                           LengthCase{"mono16_11k.wav", {2.0, 11025, 1, 16}},
                                           LengthCase{"mono.ogg", {0.6, 44100, 1, 16}, true},
                                           LengthCase{"stereo_22k.ogg", {1.1, 22050, 2, 16}, true},
                                           // the content decides: an OGG named .wav still decodes
                                           LengthCase{
                                               "misnamed_ogg.wav", {0.4, 44100, 2, 16}, true}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             for (char& ch : n)
                                 if (ch == '.') ch = '_';
                             return n;
                         });

TEST(ClipTest, MemoryDecodesLikeAFileAndKeepsNoReferenceToTheBytes) {
    AudioFixture f(true);
    for (auto bytes : {WavBytes({0.5, 22050, 2, 16}), OggBytes({0.5, 22050, 2, 16})}) {
        auto clip = AudioClip::LoadMemory("Sound/Effect/net", bytes.data(), bytes.size());
        std::fill(bytes.begin(), bytes.end(), 0);
        bytes.clear();
        bytes.shrink_to_fit();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetName(), "Sound/Effect/net");
        EXPECT_TRUE(clip->GetFilePath().empty());
        EXPECT_NEAR(clip->GetLength(), 0.5, 0.002);
    }
}

// Each failure is a null clip and one log line naming the sound.
TEST(ClipTest, FailuresAreNullWithOneLineNamingTheSound) {
    AudioFixture f(true);
    const std::vector<uint8_t> garbage(200, 0x5a);
    auto truncated = WavBytes({0.5, 44100, 1, 16});
    truncated.resize(30);
    WriteFile(f.dir.Path() / "broken.wav", garbage);

    LogCapture log;
    EXPECT_EQ(AudioClip::LoadFile((f.dir.Path() / "absent.wav").string()), nullptr);
    EXPECT_EQ(AudioClip::LoadFile((f.dir.Path() / "broken.wav").string()), nullptr);
    EXPECT_EQ(AudioClip::LoadMemory("garbage", garbage.data(), garbage.size()), nullptr);
    EXPECT_EQ(AudioClip::LoadMemory("truncated", truncated.data(), truncated.size()), nullptr);
    EXPECT_EQ(AudioClip::LoadMemory("empty", nullptr, 0), nullptr);
    ASSERT_EQ(log.Lines().size(), 5u);
    for (const char* name : {"absent.wav", "broken.wav", "garbage", "truncated", "empty"})
        EXPECT_EQ(log.Count(name), 1) << name;
}

TEST(ClipTest, NoOpenDeviceMeansNoClip) {
    TempDir dir;
    const auto path = dir.Sound("a.wav");
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadFile(path.string()), nullptr);
    EXPECT_TRUE(log.Contains("no audio device is open"));
}

// A clip held by game code may outlive the device that decoded it.
TEST(ClipTest, ClipOutlivesItsDevice) {
    std::shared_ptr<AudioClip> kept;
    {
        AudioFixture f(false);
        kept = f.Clip("kept", {0.25, 44100, 1, 16});
        ASSERT_NE(kept, nullptr);
    }
    EXPECT_NEAR(kept->GetLength(), 0.25, 0.002);
    kept.reset();  // freed after the mixer closed: no fault under the sanitizers
}

}  // namespace
}  // namespace engine::test
