// Built-in sounds by resource path: the default resolver, an installed one,
// and the per-device cache.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/audio_resources.h"
#include "engine/core/log.h"

namespace engine::test {
namespace {

// Gives each test a silent device and a small folder of sounds that covers the lookup cases: one
// name with both extensions, one with WAV only, one with OGG only and one asked for with its
// extension.
class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() : f(true) {
        f.dir.Sound("Sound/Effect/both.ogg");
        f.dir.Sound("Sound/Effect/both.wav");
        f.dir.Sound("Sound/Effect/wavonly.wav");
        f.dir.Sound("Sound/BgMusic/oggonly.ogg");
        f.dir.Sound("Sound/Effect/named.wav");
        // Lies directly in the root, so "Sound/../outside" and the absolute path lead to a real
        // file; an empty answer for them is a refusal and not a mere miss.
        f.dir.Sound("outside.wav");
    }
    std::string Under(const std::string& relative) const {
        return (f.dir.Path() / relative).string();
    }
    AudioFixture f;
};

TEST_F(ResourcesTest, DefaultResolverTriesOggThenWavThenThePathAsWritten) {
    struct Case {
        const char* resourcePath;
        const char* expected;  // relative to the root; "" for none
    };
    const Case cases[] = {
        {"Sound/Effect/both", "Sound/Effect/both.ogg"},
        {"Sound/Effect/wavonly", "Sound/Effect/wavonly.wav"},
        {"Sound/BgMusic/oggonly", "Sound/BgMusic/oggonly.ogg"},
        {"Sound/Effect/named.wav", "Sound/Effect/named.wav"},
        {"Sound/Effect/absent", ""},
        {"Sound/Effect", ""},  // a folder is no sound
        {"", ""},
        // nothing outside the root, however the path is spelled
        {"Sound/../outside", ""},
        {"../outside", ""},
        {"Sound/Effect/../../outside", ""},
    };
    for (const Case& c : cases) {
        // An empty expectation must stay empty: Under("") would give the root folder itself.
        const std::string expected = *c.expected ? Under(c.expected) : "";
        EXPECT_EQ(AudioResources::Resolve(c.resourcePath), expected) << c.resourcePath;
    }
    EXPECT_EQ(AudioResources::Resolve(Under("outside")), "") << "absolute paths";
}

TEST_F(ResourcesTest, LoadNamesTheClipByItsResourcePathAndCachesIt) {
    auto a = AudioResources::Load("Sound/Effect/wavonly");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "Sound/Effect/wavonly");
    EXPECT_EQ(a->GetFilePath(), Under("Sound/Effect/wavonly.wav"));
    EXPECT_EQ(AudioResources::Load("Sound/Effect/wavonly"), a);
    EXPECT_TRUE(f.device->Clips().Contains("Sound/Effect/wavonly"));

    // Drops the cache's reference only. Since a is still held, its address cannot be reused, so a
    // different pointer below proves a second decode.
    f.device->Clips().Unload("Sound/Effect/wavonly");
    auto b = AudioResources::Load("Sound/Effect/wavonly");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a) << "unloaded entries are decoded again";
    EXPECT_NEAR(a->GetLength(), 0.5, 0.002) << "a clip in use outlives its cache entry";
}

// A sound that does not exist is an answer, not a fault; one that exists and
// cannot be decoded is logged.
TEST_F(ResourcesTest, MissingIsSilentBrokenIsLogged) {
    // Sixty-four bytes of 1 carry no RIFF tag: the resolver finds the file, but decoding it fails.
    WriteFile(f.dir.Path() / "Sound/Effect/broken.wav", std::vector<uint8_t>(64, 1));
    LogCapture log;
    EXPECT_EQ(AudioResources::Load("Sound/Effect/absent"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(AudioResources::Load("Sound/Effect/broken"), nullptr);
    EXPECT_EQ(log.Count("broken.wav"), 1);
    // A failed load leaves no entry behind, neither for the absent path nor for the broken one.
    EXPECT_EQ(f.device->Clips().Count(), 0u);
}

TEST_F(ResourcesTest, InstalledResolverReplacesTheDefaultUntilReset) {
    std::vector<std::string> asked;
    // The resolver captures the local list by reference, so no path may be resolved through it
    // once this test has returned.
    AudioResources::SetResolver([&](std::string_view path) {
        asked.emplace_back(path);
        return path == "bundle/bubble" ? Under("Sound/Effect/wavonly.wav") : std::string();
    });
    auto clip = AudioResources::Load("bundle/bubble");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "bundle/bubble");
    // This file exists on disk, so null shows that the default lookup is no fallback behind an
    // installed resolver.
    EXPECT_EQ(AudioResources::Load("Sound/Effect/both"), nullptr);
    // One entry for each Load: the resolver is asked once per path, in call order.
    EXPECT_EQ(asked, (std::vector<std::string>{"bundle/bubble", "Sound/Effect/both"}));

    AudioResources::SetResolver({});
    EXPECT_EQ(AudioResources::Resolve("Sound/Effect/both"), Under("Sound/Effect/both.ogg"));
}

TEST_F(ResourcesTest, TheCacheClosesWithItsDevice) {
    auto kept = AudioResources::Load("Sound/Effect/both");
    ASSERT_NE(kept, nullptr);
    f.device.reset();
    // The file is still on disk; without an open device there is no cache to load into and the
    // answer is null.
    EXPECT_EQ(AudioResources::Load("Sound/Effect/both"), nullptr);
    EXPECT_NEAR(kept->GetLength(), 0.5, 0.002);

    f.device = std::make_unique<AudioDevice>(AudioDeviceOptions{.silent = true}, &f.engine);
    auto again = AudioResources::Load("Sound/Effect/both");
    ASSERT_NE(again, nullptr);
    // The first clip is still alive here, so a different pointer means that the new device started
    // with an empty cache.
    EXPECT_NE(again, kept);
}

}  // namespace
}  // namespace engine::test
