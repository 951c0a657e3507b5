// The desktop's permission class answers a request on the next frame, to the
// node named before, with the request code as text; a setting makes it deny
// or stay silent.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/host/android_names.h"
#include "tests/engine/host/host_test_support.h"

namespace engine::test {
namespace {

using host::PermissionAnswer;

// Drives the desktop permission class through the Java-style calls a game would make and reads the
// answers from a recorder component. The fixture puts the recorder on a root node called
// "[Answers]" and fetches the class's shared instance. A test then names that node as receiver,
// sends a request and runs a frame, since answers are delivered by frames and not by the call. The
// answer setting belongs to the host, which takes its starting value from an environment variable.
struct PermissionFixture : HostFixture {
    PermissionFixture() {
        recorder = scene->CreateRoot("[Answers]")->AddComponent<AnswerRecorder>();
        helper = JavaClass(host::kPermissionClass).GetStatic<JavaObject>(host::kInstanceField);
    }
    AnswerRecorder* recorder;
    JavaObject helper;
};

TEST(DesktopPermission, AnswersOnTheNextFrameAsSet) {
    const struct {
        PermissionAnswer answer;
        std::vector<std::string> expected;
    } cases[] = {
        {PermissionAnswer::Grant, {"granted 100"}},
        {PermissionAnswer::Deny, {"denied 100"}},
        {PermissionAnswer::Silent, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::PermissionAnswerName(c.answer));
        // A new fixture for each case starts with an empty recorder, so answers from the case
        // before cannot leak in.
        PermissionFixture f;
        ASSERT_FALSE(f.helper.IsNull());
        f.desktop().SetPermissionAnswer(c.answer);
        f.helper.Call(host::kSetGameletName, "[Answers]");
        EXPECT_EQ(f.desktop().PermissionReceiver(), "[Answers]");
        // The braces make the second argument 64-bit; a bare literal of this size would be passed
        // as an int.
        f.helper.Call(host::kRequestPermissions, 100, int64_t{8388608});
        EXPECT_TRUE(f.recorder->answers.empty());  // never inside the request
        f.Frame();
        EXPECT_EQ(f.recorder->answers, c.expected);
        f.Frame();
        EXPECT_EQ(f.recorder->answers, c.expected);  // one answer per request
    }
}

TEST(DesktopPermission, EveryRequestGetsItsOwnAnswerWithItsCode) {
    PermissionFixture f;
    f.desktop().SetPermissionAnswer(PermissionAnswer::Grant);
    // The class answers static calls the same way as its instance.
    JavaClass cls(host::kPermissionClass);
    // The receiver is named through the static call and used by the instance request below, so
    // both routes must share one state.
    cls.CallStatic(host::kSetGameletName, "[Answers]");
    cls.CallStatic(host::kRequestPermissions, 100, int64_t{8388608});
    f.helper.Call(host::kRequestPermissions, 7, int64_t{1});
    f.Frame();
    // Both requests were made before the frame, so one frame must deliver both, in request order,
    // and the second must not replace the first.
    EXPECT_EQ(f.recorder->answers, (std::vector<std::string>{"granted 100", "granted 7"}));
}

TEST(DesktopPermission, WithoutANamedReceiverNothingIsAnswered) {
    PermissionFixture f;
    LogCapture log;
    f.helper.Call(host::kRequestPermissions, 100, int64_t{8388608});
    f.Frame();
    EXPECT_TRUE(f.recorder->answers.empty());
    EXPECT_EQ(log.Count("no receiver was named with setGameletName"), 1);
    // The one root is the fixture's own "[Answers]": a request without a receiver must not create
    // a node to answer to.
    EXPECT_EQ(f.engine.Scenes().GetActiveScene()->GetRootCount(), 1u);
}

TEST(DesktopPermission, TheSettingComesFromTheEnvironment) {
    const struct {
        const char* value;
        PermissionAnswer answer;
        bool warns;
    } cases[] = {
        {"deny", PermissionAnswer::Deny, false},
        {"silent", PermissionAnswer::Silent, false},
        {"grant", PermissionAnswer::Grant, false},
        {"", PermissionAnswer::Grant, false},
        {"maybe", PermissionAnswer::Grant, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The variable is set and the log capture opened before the fixture exists, so a warning
        // logged while the host starts up is counted.
        setenv(host::kPermissionAnswerVariable, c.value, 1);
        LogCapture log;
        HostFixture f;
        EXPECT_EQ(f.desktop().GetPermissionAnswer(), c.answer);
        EXPECT_EQ(log.Count(host::kPermissionAnswerVariable), c.warns ? 1 : 0);
    }
    // The last case leaves "maybe" in the process environment, where hosts built by later tests
    // would find it.
    unsetenv(host::kPermissionAnswerVariable);
}

TEST(DesktopPermission, AnswerNamesReadBack) {
    for (auto a : {PermissionAnswer::Grant, PermissionAnswer::Deny, PermissionAnswer::Silent})
        EXPECT_EQ(host::ParsePermissionAnswer(host::PermissionAnswerName(a)), a);
    // Parsing is case-sensitive: "grant" is accepted above, while "Grant" gives no value.
    EXPECT_FALSE(host::ParsePermissionAnswer("Grant"));
}

}  // namespace
}  // namespace engine::test
