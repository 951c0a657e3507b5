// Game code reaches platform classes by name: static fields, static and
// instance calls with text, int, long and bool arguments and answers.
#include <gtest/gtest.h>

#include "engine/bridge/java_class.h"
#include "engine/core/log.h"
#include "tests/engine/bridge/bridge_test_support.h"

namespace engine::test {
namespace {

constexpr const char* kHelper = "com.example.Helper";

// A class with an "instance" whose methods echo what they were given.
struct EchoPlatform {
    explicit EchoPlatform(Bridge& bridge) {
        auto object = std::make_shared<PlatformObject>(kHelper);
        object->Method("concat", [](const BridgeArgs& a) {
            return BridgeValue(ArgString(a, 0) + ArgString(a, 1));
        });
        object->Method("add", [](const BridgeArgs& a) { return BridgeValue(ArgInt(a, 0) + ArgInt(a, 1)); });
        object->Method("mask", [](const BridgeArgs& a) { return BridgeValue(ArgLong(a, 0) * 2); });
        object->Method("negate", [](const BridgeArgs& a) { return BridgeValue(!ArgBool(a, 0)); });
        object->Method("record", [this](const BridgeArgs& a) {
            calls.push_back(a);
            return BridgeValue();
        });
        auto cls = std::make_shared<PlatformClass>(kHelper);
        cls->StaticObject("instance", object);
        cls->StaticField("version", [] { return BridgeValue(7); });
        cls->StaticMethod("platformName", [](const BridgeArgs&) { return BridgeValue("desk"); });
        bridge.Register(cls);
    }
    std::vector<BridgeArgs> calls;
};

TEST(BridgeCalls, StaticFieldsAndCallsAnswerByName) {
    BridgeFixture f;
    EchoPlatform platform(f.bridge());
    JavaClass cls(kHelper);
    ASSERT_TRUE(cls.Exists());
    EXPECT_EQ(cls.GetStatic<int>("version"), 7);
    EXPECT_EQ(cls.CallStatic<std::string>("platformName"), "desk");

    JavaObject instance = cls.GetStatic<JavaObject>("instance");
    ASSERT_FALSE(instance.IsNull());
    EXPECT_EQ(instance.ClassName(), kHelper);
    EXPECT_EQ(instance.Call<std::string>("concat", "sd", std::string("card")), "sdcard");
    EXPECT_EQ(instance.Call<int>("add", 40, 2), 42);
    // A long keeps its 64 bits both ways.
    EXPECT_EQ(instance.Call<int64_t>("mask", int64_t{1} << 40), int64_t{1} << 41);
    EXPECT_TRUE(instance.Call<bool>("negate", false));
    // The same object every time the field is read.
    EXPECT_EQ(cls.GetStatic<JavaObject>("instance"), instance);
}

TEST(BridgeCalls, ArgumentsKeepTheirKinds) {
    BridgeFixture f;
    EchoPlatform platform(f.bridge());
    JavaObject instance = JavaClass(kHelper).GetStatic<JavaObject>("instance");
    // A literal text must not turn into a bool; a long stays a long even
    // when its value would fit an int (Java overloads tell them apart).
    instance.Call("record", "[Receiver]", 100, int64_t{8388608}, true);
    ASSERT_EQ(platform.calls.size(), 1u);
    const BridgeArgs& a = platform.calls[0];
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(std::get<std::string>(a[0]), "[Receiver]");
    EXPECT_EQ(std::get<int>(a[1]), 100);
    EXPECT_EQ(std::get<int64_t>(a[2]), 8388608);
    EXPECT_EQ(std::get<bool>(a[3]), true);
}

TEST(BridgeCalls, AnswerOfAnotherKindGivesNeutralAndLogsOnce) {
    BridgeFixture f;
    EchoPlatform platform(f.bridge());
    JavaObject instance = JavaClass(kHelper).GetStatic<JavaObject>("instance");
    LogCapture log;
    EXPECT_EQ(instance.Call<int>("concat", "a", "b"), 0);
    EXPECT_EQ(instance.Call<int>("concat", "a", "b"), 0);
    EXPECT_EQ(log.Count("concat answered string, not int"), 1);
    // int and long answers convert where the value fits.
    EXPECT_EQ(instance.Call<int64_t>("add", 1, 2), 3);
}

TEST(BridgeCalls, ReferencesEndWithTheirClassOrEngine) {
    JavaObject kept;
    {
        BridgeFixture f;
        EchoPlatform platform(f.bridge());
        kept = JavaClass(kHelper).GetStatic<JavaObject>("instance");
        ASSERT_FALSE(kept.IsNull());
        // Replacing the class ends its objects: a cached reference goes null
        // instead of reaching the old platform side.
        f.bridge().Register(std::make_shared<PlatformClass>(kHelper));
        EXPECT_TRUE(kept.IsNull());
        kept = JavaClass(kHelper).GetStatic<JavaObject>("instance");  // now missing
        EchoPlatform again(f.bridge());
        kept = JavaClass(kHelper).GetStatic<JavaObject>("instance");
        ASSERT_FALSE(kept.IsNull());
    }
    // The engine (and its bridge) is gone.
    EXPECT_TRUE(kept.IsNull());
    BridgeFixture next;
    LogCapture log;
    EXPECT_EQ(kept.Call<std::string>("concat", "a", "b"), "");
    EXPECT_EQ(log.Count("'concat' called on a null object"), 1);
}

TEST(BridgeCalls, InstallersGiveEveryNewBridgeItsClasses) {
    static int installs = 0;
    static bool added = false;
    if (!added) {
        added = true;
        Bridge::AddPlatformInstaller([](Bridge& b) {
            ++installs;
            auto cls = std::make_shared<PlatformClass>("com.example.Installed");
            cls->StaticField("ready", [] { return BridgeValue(true); });
            b.Register(cls);
        });
    }
    const int before = installs;
    {
        BridgeFixture f;
        EXPECT_TRUE(JavaClass("com.example.Installed").GetStatic<bool>("ready"));
    }
    {
        BridgeFixture f;
        EXPECT_TRUE(JavaClass("com.example.Installed").GetStatic<bool>("ready"));
    }
    EXPECT_EQ(installs, before + 2);
}

}  // namespace
}  // namespace engine::test
