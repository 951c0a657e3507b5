/*
 * Passes argument lists to ParseOptions and checks the pair it returns: an error text, empty on
 * success, and the options read. Accepted lists are compared field by field, an empty list shows
 * the defaults, and a table of bad lists checks which complaint each one draws.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

TEST(Options, ReadsEveryOption) {
    auto r = ParseOptions({"--headless", "--virtual-clock", "--clock", "2026/12/23 10:00:00",
                           "--seed", "7", "--data-dir", "/tmp/x", "--lang", "German", "--window",
                           "540x960", "--automation", "--frames", "3", "--screenshot", "a.png"});
    // ASSERT ends the test here on a parse error, so the fields below are read only from an
    // accepted list.
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.virtualClock);
    EXPECT_EQ(o.clock, "2026/12/23 10:00:00");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.lang, "German");
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_TRUE(o.windowGiven) << "a given size is kept, not fitted to the desktop";
    EXPECT_TRUE(o.automation);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_FALSE(o.drawEveryFrame);
}

TEST(Options, ReadsTheRecordReplayAndDrawingOptions) {
    auto r = ParseOptions({"--headless", "--virtual-clock", "--record", "run.rec", "--draw-every-frame"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.record, "run.rec");
    EXPECT_TRUE(r.options.drawEveryFrame);
    // Unlike --record, --replay is accepted without --headless and --virtual-clock beside it.
    auto p = ParseOptions({"--replay", "run.rec"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.replay, "run.rec");
}

TEST(Options, ReadsThePreviewDemoAndWindowOptions) {
    auto r = ParseOptions({"--preview", "common/button", "--engine-demo", "--fullscreen", "--help",
                           "--version"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.preview, "common/button");
    EXPECT_TRUE(r.options.engineDemo);
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_TRUE(r.options.help);
    EXPECT_TRUE(r.options.version);
    // Without options: a window fitted to the desktop (the reference size headless), real clocks.
    const Options none = ParseOptions({}).options;
    EXPECT_EQ(none.windowWidth, 768);
    EXPECT_EQ(none.windowHeight, 1024);
    EXPECT_FALSE(none.windowGiven);
    EXPECT_FALSE(none.virtualClock);
    // An optional without a value tells "not given" apart from any number, zero included.
    EXPECT_FALSE(none.frames.has_value());
}

TEST(Options, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        // A part of the expected message, not the whole: the test searches for it in the returned
        // error.
        const char* error;
    };
    // Each list breaks one rule. "10x10" has the right form, yet its size is refused. "-1" is
    // taken as the value of --frames and then refused. The last list meets both needs of --record,
    // which leaves the clash with --replay as the complaint.
    const Case cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x"}, "--seed wants a whole number"},
        {{"--clock", "2026/12/23"}, "--clock wants"},
        {{"--window", "800"}, "--window wants"},
        {{"--window", "10x10"}, "--window wants"},
        {{"--frames", "-1"}, "--frames wants"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--record"}, "--record needs a value"},
        {{"--record", "r.rec"}, "--record needs --headless and --virtual-clock"},
        {{"--record", "r.rec", "--virtual-clock"}, "--record needs --headless and --virtual-clock"},
        {{"--record", "r.rec", "--headless", "--virtual-clock", "--replay", "p.rec"}, "do not go together"},
    };
    for (const Case& c : cases) {
        auto r = ParseOptions(c.args);
        // Printing args[0] needs at least one argument in every case.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

}  // namespace
}  // namespace app
