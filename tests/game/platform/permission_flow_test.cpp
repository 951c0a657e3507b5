// The permission request of picture saving, from PluginManager to the
// platform and back.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/host/desktop_host.h"
#include "tests/game/platform/platform_test_support.h"

namespace platform::test {
namespace {

using engine::host::PermissionAnswer;

// Pins down the method names, argument order and argument types that the platform side receives.
// The number 8388608 has to travel as a 64-bit value, which the recorder marks with an L; sent as
// an int it would be written without it.
TEST(PermissionFlow, CallsThePermissionClassByItsNames) {
    PlatformFixture f;
    // Registered before the first request, because the permission object is looked up then and
    // kept; a later replacement would not be seen.
    RecordingPermissionClass platform(f.bridge());
    engine::LogCapture log;
    PluginManager* manager = PluginManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->RequestPermission();
    manager->RequestPermission();
    // The receiver is named once, before the first request; the mask goes as
    // a long.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{
                                  "setGameletName(\"[PluginManager]\")",
                                  "requestRuntimePermissionsForGlimmer(100, 8388608L)",
                                  "requestRuntimePermissionsForGlimmer(100, 8388608L)",
                              }));
    ASSERT_TRUE(manager->m_permissiom);
    EXPECT_EQ(manager->m_permissiom->_answerNodeName, "[PluginManager]");
    // The getter runs for each of the two requests, while the line logged by the lookup itself
    // appears once.
    EXPECT_EQ(log.Count("AndroidHelper.getPermissionManagerAndroidObject"), 2);
    // The permission object is looked up once and kept.
    EXPECT_EQ(log.Count("getPermissionManagerAndroidObject1: com.common.android.permission.PermissionHelper"), 1);
}

// What OnPermissionAction received, in order, for a script of requests and
// answers. "R" requests (after setting the continuation named by the next
// letter), "g"/"d" delivers a granted/denied answer from the platform side
// with the given code, "f" runs a frame.
struct FlowCase {
    const char* what;
    // How the desktop host answers a request: Grant and Deny reply by themselves, Silent leaves
    // the reply to the "grant" and "deny" steps.
    PermissionAnswer desktop;
    std::vector<std::string> steps;
    std::vector<std::string> expected;  // "<continuation>:<true|false>"
};

TEST(PermissionFlow, EdgeCases) {
    // In the case with two requests, A is replaced by B before any frame runs. Both answers then
    // find B, which gives "B:true" twice and nothing for A. In the last case the answer comes
    // while no continuation is set; setting A afterwards does not replay it.
    const FlowCase cases[] = {
        {"granted on the desktop, on the next frame", PermissionAnswer::Grant,
         {"set A", "request", "check", "frame"}, {"A:true"}},
        {"denied when the desktop is set to deny", PermissionAnswer::Deny,
         {"set A", "request", "frame"}, {"A:false"}},
        {"no answer, no call", PermissionAnswer::Silent,
         {"set A", "request", "frame", "frame"}, {}},
        {"two requests before an answer: only the last continuation, once per answer",
         PermissionAnswer::Grant, {"set A", "request", "set B", "request", "frame"},
         {"B:true", "B:true"}},
        {"denied with any request code", PermissionAnswer::Silent,
         {"set A", "deny 100", "deny 7", "deny ", "deny abc", "frame"},
         {"A:false", "A:false", "A:false", "A:false"}},
        {"granted with any request code", PermissionAnswer::Silent,
         {"set A", "grant 3", "grant -1", "frame"}, {"A:true", "A:true"}},
        {"the continuation is kept for later answers", PermissionAnswer::Grant,
         {"set A", "request", "frame", "request", "frame", "deny 100", "frame"},
         {"A:true", "A:true", "A:false"}},
        {"an answer without a continuation does nothing", PermissionAnswer::Grant,
         {"request", "frame", "set A", "frame"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so no continuation, kept object or undelivered answer
        // carries over from the case before.
        PlatformFixture f;
        engine::host::DesktopHost::Of(f.engine).SetPermissionAnswer(c.desktop);
        PluginManager* manager = PluginManager::Instance();
        ASSERT_NE(manager, nullptr);
        std::vector<std::string> got;
        for (const std::string& step : c.steps) {
            // rfind with start position 0 can match only at the beginning, so this tests for a
            // prefix; "set A" then leaves "A" after the four characters are cut.
            if (step.rfind("set ", 0) == 0) {
                const std::string name = step.substr(4);
                // The name is copied, since it ends with this loop step while the continuation
                // runs in a later one; the list outlives all steps and is held by reference.
                manager->OnPermissionAction = [&got, name](bool granted) {
                    got.push_back(name + (granted ? ":true" : ":false"));
                };
            } else if (step == "request") {
                manager->RequestPermission();
            } else if (step == "check") {
                // The answer must not come from inside RequestPermission, even on a desktop that
                // grants: callers can rely on their own code finishing first.
                EXPECT_TRUE(got.empty()) << "answered inside the request";
            } else if (step == "frame") {
                f.Frame();
            } else if (step.rfind("deny ", 0) == 0) {
                // The step "deny " has exactly five characters, so substr(5) gives an empty code
                // rather than throwing. Empty and non-numeric codes must still reach the
                // continuation as a denial.
                f.bridge().SendMessage("[PluginManager]", "onPermissionDenied", step.substr(5));
            } else if (step.rfind("grant ", 0) == 0) {
                f.bridge().SendMessage("[PluginManager]", "onPermissionGranted", step.substr(6));
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(PermissionFlow, AContinuationMayReplaceItselfOrEndTheManager) {
    PlatformFixture f;
    PluginManager* manager = PluginManager::Instance();
    std::vector<std::string> got;
    manager->OnPermissionAction = [&](bool) {
        got.push_back("first");
        // This assigns to the very function that is running, so the manager must not depend on the
        // stored one staying alive during the call. The new continuation gets only the next
        // answer.
        manager->OnPermissionAction = [&](bool) { got.push_back("second"); };
    };
    // Called directly instead of through the bridge, so both answers arrive without a frame
    // between them.
    manager->onPermissionGranted("100");
    manager->onPermissionGranted("100");
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));

    // An answer that arrives after the manager's node was destroyed is dropped.
    manager->OnPermissionAction = [&](bool) { got.push_back("late"); };
    // The request is under way when the node is marked for destruction. Two frames give both the
    // answer and the removal time to happen, and the count stays at the two calls from above.
    manager->RequestPermission();
    engine::Destroy(manager->GetNode());
    f.Frame();
    f.Frame();
    EXPECT_EQ(got.size(), 2u);
}

TEST(PermissionFlow, AMissingPermissionClassLogsAndDoesNothing) {
    PlatformFixture f;
    // Removed before the first request, so the very first lookup fails.
    f.bridge().Unregister("com.common.android.permission.PermissionHelper");
    PluginManager* manager = PluginManager::Instance();
    bool called = false;
    manager->OnPermissionAction = [&](bool) { called = true; };
    engine::LogCapture log;
    manager->RequestPermission();
    manager->RequestPermission();
    f.Frame();
    f.Frame();
    EXPECT_FALSE(called);
    // Two requests, yet one message: the failed lookup is reported a single time.
    EXPECT_EQ(log.Count("no class 'com.common.android.permission.PermissionHelper'"), 1);
    EXPECT_EQ(log.Count("called on a null object"), 2);  // once per method name
}

}  // namespace
}  // namespace platform::test
