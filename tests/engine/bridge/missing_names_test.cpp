// A class, field or method that this platform does not have: one log line
// naming it, however often it is used, a neutral answer, and no crash.
#include <gtest/gtest.h>

#include <functional>

#include "engine/bridge/java_class.h"
#include "engine/core/log.h"
#include "tests/engine/bridge/bridge_test_support.h"

namespace engine::test {
namespace {

constexpr const char* kPresent = "com.example.Present";

void RegisterPresent(Bridge& bridge) {
    auto object = std::make_shared<PlatformObject>(kPresent);
    object->Method("known", [](const BridgeArgs&) { return BridgeValue("yes"); });
    auto cls = std::make_shared<PlatformClass>(kPresent);
    cls->StaticObject("instance", object);
    bridge.Register(cls);
}

struct MissingCase {
    const char* what;
    const char* logged;  // a fragment of the one line
    std::function<void()> use;
};

TEST(BridgeMissingNames, LogTheirNameOnceAndAnswerNeutral) {
    const MissingCase cases[] = {
        {"class", "no class 'com.example.Absent'",
         [] {
             JavaClass cls("com.example.Absent");
             EXPECT_FALSE(cls.Exists());
             EXPECT_TRUE(cls.GetStatic<JavaObject>("instance").IsNull());
             EXPECT_EQ(cls.CallStatic<std::string>("anything", 1), "");
             // Calls through the null object the absent class gave.
             EXPECT_EQ(cls.GetStatic<JavaObject>("instance").Call<int>("size"), 0);
         }},
        {"static field", "no static field 'version' on 'com.example.Present'",
         [] { EXPECT_EQ(JavaClass(kPresent).GetStatic<int>("version"), 0); }},
        {"static method", "no static method 'reset' on 'com.example.Present'",
         [] { EXPECT_FALSE(JavaClass(kPresent).CallStatic<bool>("reset")); }},
        {"instance method", "no method 'quitGame' on 'com.example.Present'",
         [] {
             JavaObject o = JavaClass(kPresent).GetStatic<JavaObject>("instance");
             ASSERT_FALSE(o.IsNull());
             o.Call("quitGame");
             EXPECT_EQ(o.Call<std::string>("quitGame"), "");
         }},
        {"null object", "'getSdCardPath' called on a null object",
         [] { EXPECT_EQ(JavaObject().Call<std::string>("getSdCardPath"), ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BridgeFixture f;
        RegisterPresent(f.bridge());
        LogCapture log;
        c.use();
        c.use();
        c.use();
        EXPECT_EQ(log.Count(c.logged), 1);
        // Nothing else was said: the known parts of the platform still work.
        const auto lines = log.Lines().size();
        EXPECT_EQ(JavaClass(kPresent).GetStatic<JavaObject>("instance").Call<std::string>("known"),
                  "yes");
        EXPECT_EQ(log.Lines().size(), lines);
    }
}

TEST(BridgeMissingNames, EachBridgeReportsAgain) {
    // A new engine is a new run of the platform side: its first use of a
    // missing name is reported again.
    for (int run = 0; run < 2; ++run) {
        BridgeFixture f;
        LogCapture log;
        JavaClass("com.example.Absent");
        JavaClass("com.example.Absent");
        EXPECT_EQ(log.Count("no class 'com.example.Absent'"), 1);
    }
}

TEST(BridgeMissingNames, NoActivityIsANullObject) {
    BridgeFixture f;
    LogCapture log;
    JavaObject activity = f.bridge().CurrentActivity();
    EXPECT_TRUE(activity.IsNull());
    activity.Call("quitGame");
    EXPECT_EQ(log.Count("'quitGame' called on a null object"), 1);
    EXPECT_FALSE(f.engine.QuitRequested());
}

}  // namespace
}  // namespace engine::test
