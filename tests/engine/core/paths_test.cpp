/*
 * Checks that a relative name joined to a folder cannot lead out of it, and that the standard
 * folders follow their overrides.
 */
#include <gtest/gtest.h>

#include "engine/core/paths.h"

namespace engine {
namespace {

TEST(Paths, JoinInsideRefusesWhatWouldLeaveTheFolder) {
    struct Case {
        const char* relative;
        const char* joined;  // "" = refused
    };
    // Doubled slashes, a trailing slash and "." segments are refused, not tidied up. A ".." counts
    // only as a whole segment, which is why "..hidden" passes.
    const Case cases[] = {
        {"a.png", "/root/a.png"},
        {"Sound/Effect/button", "/root/Sound/Effect/button"},
        {"../etc/passwd", ""},
        {"a/../../b", ""},
        {"/etc/passwd", ""},
        {"a//b", ""},
        {"./a", ""},
        {"a\\b", ""},
        {"", ""},
        {"a/", ""},
        {"..hidden", "/root/..hidden"},  // a name that merely starts with dots is fine
    };
    for (const Case& c : cases) EXPECT_EQ(Paths::JoinInside("/root", c.relative), c.joined) << c.relative;
    // The explicit length of 3 keeps the zero byte in the view; built from the bare literal it
    // would stop after "a" and be accepted.
    EXPECT_EQ(Paths::JoinInside("/root", std::string_view("a\0b", 3)), "");
}

TEST(Paths, OverridesWin) {
    // Overrides are static, so they outlast this test's body.
    Paths::SetPersistentData("/tmp/cc-data");
    EXPECT_EQ(Paths::PersistentData(), "/tmp/cc-data");
    Paths::SetPersistentData("");
    EXPECT_NE(Paths::PersistentData().find("coralcove"), std::string::npos);
    Paths::SetProgramDir("/opt/cc");
    EXPECT_EQ(Paths::StreamingAssets(), "/opt/cc/StreamingAssets");
    EXPECT_EQ(Paths::Resources(), "/opt/cc/Resources");
    Paths::SetProgramDir("");
    EXPECT_NE(Paths::Pictures().find("Coral Cove"), std::string::npos);
}

}  // namespace
}  // namespace engine
