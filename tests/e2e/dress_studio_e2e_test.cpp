// The dress-up studio through the automation protocol: the home's dress button opens it past the
// loading screen, its tabs switch their lists, its home button returns to the aquarium, and no log line
// on the way names a missing picture, text or sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;

TEST(DressStudioE2E, TheHomesDressButtonOpensTheStudioAndItsHomeButtonGoesBack) {
    const std::string dir = MakeRunFolder("coralcove-dress");
    ASSERT_FALSE(dir.empty());
    const std::string log = dir + "/stderr.txt";
    auto child = std::make_unique<ChildProcess>(
        std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir", dir + "/data",
                                 "--clock", "2026/12/23 10:00:00", "--seed", "3", "--service-url",
                                 "https://127.0.0.1:9"},
        log);
    ASSERT_TRUE(child->Started());
    auto send = [&](const std::string& line) {
        EXPECT_TRUE(child->WriteLine(line)) << line;
        const std::optional<std::string> answer = child->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        EXPECT_EQ(j.is_object() && j.value("ok", false), true) << line << " -> " << (answer ? *answer : "none");
        return j;
    };
    auto sceneAfter = [&](double seconds) {
        send(R"({"cmd":"wait","seconds":)" + std::to_string(seconds) + "}");
        return send(R"({"cmd":"scene"})").value("scene", std::string());
    };
    for (const char* key : {"AgreeService", "PrivacyConfirm", "isShowFirstTip", "GetDailyReward1"})
        send(std::string(R"({"cmd":"setprefs","key":")") + key + R"(","int":1})");
    // Greeted today already: the daily cards and the calendar stay shut.
    for (const char* key : {"BtntipTime", "DailyRewardPageTime"})
        send(std::string(R"({"cmd":"setprefs","key":")") + key + R"(","string":"2026/12/23"})");
    ASSERT_EQ(sceneAfter(8), "start");
    send(R"({"cmd":"tap","path":"Canvas/UI/PlayBtn"})");
    ASSERT_EQ(sceneAfter(8), "main");
    send(R"({"cmd":"logs"})");  // what the way to the home logged is not this test's

    const json tap = send(R"({"cmd":"tap","path":"Canvas/UI/BtnContainer/dressBtn"})");
    EXPECT_EQ(tap.value("hit", std::string()), "Canvas/UI/BtnContainer/dressBtn");
    EXPECT_EQ(send(R"({"cmd":"scene"})").value("scene", std::string()), "loading");
    ASSERT_EQ(sceneAfter(8), "dress");
    const json hair = send(R"({"cmd":"find","path":"Canvas/UI/allchoose/hair"})");
    EXPECT_EQ(hair.value("active", false), true);
    const json tab = send(R"({"cmd":"find","path":"Canvas/UI/alltoggle/top"})");
    EXPECT_EQ(tab.value("active", false), true);

    send(R"({"cmd":"tap","path":"Canvas/UI/alltoggle/top"})");
    send(R"({"cmd":"wait","seconds":1.5})");
    EXPECT_EQ(send(R"({"cmd":"find","path":"Canvas/UI/allchoose/top"})").value("active", false), true);
    EXPECT_EQ(send(R"({"cmd":"find","path":"Canvas/UI/allchoose/hair"})").value("active", false), false);

    send(R"({"cmd":"tap","path":"Canvas/UI/quitBtn"})");
    ASSERT_EQ(sceneAfter(8), "main");

    const json logs = send(R"({"cmd":"logs"})");
    for (const json& line : logs.value("logs", json::array())) {
        if (line.value("level", std::string()) == "info") continue;
        const std::string text = line.value("text", std::string());
        for (const char* missing : {"未找到", "找不到", "missing", "no template", "no font", "has no glyph", "no child"})
            EXPECT_EQ(text.find(missing), std::string::npos) << text;
    }
    send(R"({"cmd":"quit"})");
    child.reset();
    ReportAndRemove(log, dir, ::testing::Test::HasFailure(), 60);
}

}  // namespace
}  // namespace e2e
