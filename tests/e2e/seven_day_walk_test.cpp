// The seven-day calendar through the real program and the automation protocol: the clock moves
// a day at a time, the home is entered again each day, each day's prize is claimed from the
// calendar the home shows, and gold and item keys are checked at every step. The same day
// offers nothing twice, and after day 7 the calendar never comes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kSeven = "Canvas/UI/dailyRewardPageSeven";

class SevenDayWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-seven");
        ASSERT_FALSE(dir_.empty());
        child_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir",
                                     (dir_ / "data").string(), "--clock", "2025/06/01 10:00:00",
                                     "--lang", "English", "--seed", "7"},
            (dir_ / "stderr.txt").string());
        ASSERT_TRUE(child_->Started());
    }
    void TearDown() override {
        child_.reset();
        ReportAndRemove((dir_ / "stderr.txt").string(), dir_.string(), HasFailure(), 80);
    }
    json Ok(const json& command) {
        const std::string line = command.dump();
        EXPECT_TRUE(child_->WriteLine(line)) << line;
        std::optional<std::string> answer = child_->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        EXPECT_TRUE(j.is_object() && j.value("ok", false)) << line << " -> " << answer.value_or("");
        return j;
    }
    bool Active(const std::string& path) {
        EXPECT_TRUE(child_->WriteLine(json{{"cmd", "find"}, {"path", path}}.dump()));
        std::optional<std::string> answer = child_->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        return j.is_object() && j.value("ok", false) && j.value("active", false);
    }
    // The balance as the gold counter shows it.
    int Gold() {
        EXPECT_TRUE(child_->WriteLine(json{{"cmd", "find"}, {"path", "Canvas/UI/Common/gold/txt"}}.dump()));
        std::optional<std::string> answer = child_->ReadLine();
        json j = answer ? json::parse(*answer, nullptr, false) : json();
        const std::string text = j.is_object() ? j.value("text", "") : "";
        return text.empty() ? -1 : std::stoi(text);
    }
    json Pref(const std::string& key) { return Ok({{"cmd", "prefs"}, {"key", key}})["value"]; }
    int IntPref(const std::string& key) {
        const json v = Pref(key);
        return v.is_number_integer() ? v.get<int>() : 0;
    }
    void Wait(double seconds) { Ok({{"cmd", "wait"}, {"seconds", seconds}}); }
    bool WaitForMain() {
        for (int i = 0; i < 200; ++i) {
            if (Ok({{"cmd", "scene"}}).value("scene", "") == "main" && Active("Canvas/UI/BtnContainer")) return true;
            Wait(0.1);
        }
        return false;
    }
    // Enters the home on day `day` of June 2025 at ten in the morning.
    void EnterHomeOn(int day) {
        Ok({{"cmd", "clock"}, {"set", "2025/06/0" + std::to_string(day) + " 10:00:00"}});
        Ok({{"cmd", "load"}, {"scene", "main"}});
        Wait(0.5);
        ASSERT_TRUE(WaitForMain()) << "day " << day;
        Wait(0.5);
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(SevenDayWalk, EachDayGivesItsPrizeOnceAndTheWeekEndsAfterDaySeven) {
    for (const char* key : {"AgreeService", "PrivacyConfirm", "isShowFirstTip"})
        Ok({{"cmd", "setprefs"}, {"key", key}, {"int", 1}});
    for (int i = 0; i < 100 && !Active("Canvas/UI/PlayBtn"); ++i) Wait(0.1);
    Ok({{"cmd", "tap"}, {"path", "Canvas/UI/PlayBtn"}});
    ASSERT_TRUE(WaitForMain());
    Wait(0.5);

    // Day by day: the keys each prize opens (day 1 is 200 gold, day 3 the pet).
    const std::vector<std::vector<std::string>> keys = {
        {}, {"fishLock21", "waistLock21", "tailLock21"}, {}, {"toushiLock24"},
        {"necklaceLock25"}, {"earringLock25"}, {"topLock21"}};
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        if (day > 1) EnterHomeOn(day);
        ASSERT_TRUE(Active(kSeven)) << "the home shows the calendar";
        ASSERT_TRUE(Active(std::string(kSeven) + "/GetBtn"));
        const int gold = Gold();
        for (const std::string& key : keys[static_cast<size_t>(day - 1)]) EXPECT_EQ(IntPref(key), 0) << key;
        Ok({{"cmd", "tap"}, {"path", std::string(kSeven) + "/GetBtn"}});
        Wait(1.2);
        EXPECT_EQ(IntPref("GetDailyReward" + std::to_string(day)), 1);
        EXPECT_EQ(Pref("DailyRewardPageTime"), "2025/06/0" + std::to_string(day));
        EXPECT_EQ(Gold(), gold + (day == 1 ? 200 : 0));
        for (const std::string& key : keys[static_cast<size_t>(day - 1)]) EXPECT_EQ(IntPref(key), 1) << key;
        if (day == 3) {
            EXPECT_TRUE(Pref("PetLevelData").is_string()) << "pet 9 joined";
        }
        EXPECT_FALSE(Active(std::string(kSeven) + "/GetBtn"));
        Ok({{"cmd", "tap"}, {"path", std::string(kSeven) + "/closeBtn"}});
        if (day == 1) {
            // The same day again: nothing is offered.
            Ok({{"cmd", "load"}, {"scene", "main"}});
            Wait(0.5);
            ASSERT_TRUE(WaitForMain());
            Wait(0.5);
            EXPECT_FALSE(Active(kSeven));
        }
    }
    EnterHomeOn(8);
    EXPECT_FALSE(Active(kSeven)) << "the week is over";
    Ok({{"cmd", "quit"}});
}

}  // namespace
}  // namespace e2e
