// Reading emitter descriptions into the particle record.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/resources/particle_2d_config.h"

namespace shell::test {
namespace {

using engine::Color;

// A member that a description leaves out or gets wrong keeps its value from here, so a changed
// default also changes how such descriptions read.
TEST(Particle2DConfig, DefaultsAreTheEmittersOwn) {
    const Particle2DConfig c;
    EXPECT_EQ(c.maxParticles, 500);
    EXPECT_TRUE(c.isLooop);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 1.9f);
    EXPECT_FLOAT_EQ(c.emitAngle, -4.7123f);
    EXPECT_EQ(c.startColor, Color(1, 0.3593508f, 0, 0.61960787f));
    EXPECT_FALSE(c.enableLifeColor);
    EXPECT_TRUE(c.lifeColors.Empty());
}

TEST(Particle2DConfig, ADescriptionSetsWhatItNamesAndReportsWhatItSkips) {
    engine::LogCapture log;
    Particle2DConfig c;
    std::vector<std::string> problems;
    // Good and bad members are mixed in one text on purpose. Read still returns true, because a
    // bad member costs only itself and adds one entry to `problems`.
    ASSERT_TRUE(Particle2DDescription::Read(
        R"({"maxParticles": 60, "lifespan": 1.25, "isLooop": false, "emitterType": 1,
            "startColor": [1, 0.5, 0.25, 1], "endColor": {"r": 0, "g": 0, "b": 1, "a": 0},
            "enableLifeColor": true, "lifeColors": [{"time": 1, "color": [0, 0, 0, 0]},
                                                    {"time": 0, "color": [1, 1, 1, 1]}],
            "speed": "fast", "maxRadius": [1], "endSize": 3.5, "spin": 2,
            "sprite": "nowhere", "minRadius": 1e300, "emitterXVariance": 4})",
        c, &problems));
    EXPECT_EQ(c.maxParticles, 60);
    EXPECT_FLOAT_EQ(c.lifespan, 1.25f);
    EXPECT_FALSE(c.isLooop);
    EXPECT_EQ(c.emitterType, 1);
    EXPECT_EQ(c.startColor, Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(c.endColor, Color(0, 0, 1, 0));
    ASSERT_EQ(c.lifeColors.keys.size(), 2u);
    // The text gives the key at time 1 first, so finding time 0 in front proves the sorting.
    EXPECT_EQ(c.lifeColors.keys[0].time, 0);  // sorted by time
    EXPECT_FLOAT_EQ(c.endSize, 3.5f);
    EXPECT_FLOAT_EQ(c.emitterXVariance, 4);
    // Skipped: the wrong kinds keep their defaults.
    EXPECT_FLOAT_EQ(c.speed, 100);
    EXPECT_FLOAT_EQ(c.maxRadius, 100);
    // 1e300 is a valid JSON number but far beyond what a float holds (about 3.4e38), so it is
    // skipped instead of becoming infinity.
    EXPECT_FLOAT_EQ(c.minRadius, 0);
    EXPECT_EQ(c.sprite, nullptr);
    EXPECT_EQ(problems.size(), 5u);  // speed, maxRadius, spin, sprite, minRadius
    EXPECT_TRUE(log.Contains("unknown member 'spin'"));

    Particle2DConfig text;
    // The same list can be one string: keys parted by a semicolon, five numbers in each. The
    // problem list is left out here, so it is optional.
    ASSERT_TRUE(Particle2DDescription::Read(R"({"lifeColors": "0 1 1 1 1; 1 1 0 0 0"})", text));
    EXPECT_EQ(text.lifeColors.keys.size(), 2u);

    // One record goes through both failures: a root that is not an object and a text that does not
    // parse. Each returns false and leaves the defaults standing.
    Particle2DConfig untouched;
    EXPECT_FALSE(Particle2DDescription::Read("[1, 2]", untouched));
    EXPECT_FALSE(Particle2DDescription::Read("{broken", untouched));
    EXPECT_EQ(untouched.maxParticles, 500);
}

}  // namespace
}  // namespace shell::test
