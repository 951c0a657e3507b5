// The pet corner through the automation protocol: the home's pet button opens it, the free pet
// is adopted, a sweet is bought and dragged to the pet, which levels up; the way back leads home
// where that pet is animated.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Drives one headless program per test and follows the pet corner's gold, food and level through
// what the scene tree shows. Run sends a line and reads its answer; Ok also expects that answer to
// be ok. Questions such as Find and Scene go through Run, where a refusal is a usable answer,
// while actions such as Tap and Wait go through Ok, where it fails the test. Answers are paired
// with commands by order alone, so each must be read before the next line is written.
class PetCornerRun : public ::testing::Test {
  protected:
    // A failed assertion here skips the test body but not TearDown, which may then find child_
    // still null; reset() accepts that.
    void SetUp() override {
        dir_ = MakeRunFolder("coralcove-pets");
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath();
        const std::vector<std::string> args = {
            "--headless", "--virtual-clock", "--automation", "--data-dir", (dir_ / "data").string(),
            "--clock", "2025/06/01 10:00:00", "--lang", "English", "--seed", "5"};
        child_ = std::make_unique<ChildProcess>(args, (dir_ / "run.txt").string());
        ASSERT_TRUE(child_->Started());
    }
    void TearDown() override {
        // The program has to end before its log is read and its data folder removed.
        child_.reset();
        ReportAndRemove((dir_ / "run.txt").string(), dir_.string(), HasFailure(), 80);
    }
    // Gives null when no answer came and a discarded value when it is not JSON; parsing does not
    // throw, so callers check is_object() before reading fields.
    json Run(const json& line) {
        EXPECT_TRUE(child_->WriteLine(line.dump())) << line.dump();
        std::optional<std::string> answer = child_->ReadLine();
        return answer ? json::parse(*answer, nullptr, false) : json();
    }
    // The expectation is not fatal: the test goes on and the caller still gets the answer,
    // whatever it was.
    json Ok(const json& line) {
        json j = Run(line);
        EXPECT_TRUE(j.is_object() && j.value("ok", false)) << line.dump() << " -> " << j.dump();
        return j;
    }
    json Find(const std::string& path) { return Run({{"cmd", "find"}, {"path", path}}); }
    // False both for a node that is not found and for one that is there but inactive.
    bool Active(const std::string& path) {
        json j = Find(path);
        return j.is_object() && j.value("ok", false) && j.value("active", false);
    }
    std::string Scene() { return Run({{"cmd", "scene"}}).value("scene", ""); }
    void Wait(double seconds) { Ok({{"cmd", "wait"}, {"seconds", seconds}}); }
    void Tap(const std::string& path) { Ok({{"cmd", "tap"}, {"path", path}}); }
    // Waits at most 100 times 0.1, ten virtual seconds, then asks once more so that an arrival
    // during the last wait counts.
    bool WaitFor(const std::string& scene) {
        for (int i = 0; i < 100 && Scene() != scene; ++i) Wait(0.1);
        return Scene() == scene;
    }
    // The middle of a node's rect, window pixels.
    std::vector<double> Centre(const json& node) {
        // The rect is x, y, width, height: [100, 40, 60, 20] gives the point (130, 50).
        const json& r = node["rect"];
        return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
    }

    fs::path dir_;
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(PetCornerRun, AdoptFeedLevelUpAndGoHomeToTheAnimatedPet) {
    for (int i = 0; i < 20 && !Active("Canvas/launch/tipPage"); ++i) Wait(0.1);
    Tap("Canvas/launch/tipPage/yesBtn");
    ASSERT_TRUE(WaitFor("start"));
    Wait(0.5);
    if (Active("Canvas/UI/privacyPage")) Tap("Canvas/UI/privacyPage/yesBtn");
    Ok({{"cmd", "setprefs"}, {"key", "isShowFirstTip"}, {"int", 1}});
    // The date must stay the day given to --clock in SetUp.
    for (const std::string& line : GreetedTodayLines("2025/06/01")) Ok(json::parse(line));
    Tap("Canvas/UI/PlayBtn");
    ASSERT_TRUE(WaitFor("main"));
    Wait(1);
    Tap("Canvas/UI/BtnContainer/petBtn");
    ASSERT_TRUE(WaitFor("petgame"));
    Wait(1);

    Tap("Canvas/UI/choosePage/allbox/1/Lock");
    Tap("Canvas/UI/getPage/GetBtn");
    // This balance is the base for the purchase below: the sweet costs 10, so 130 becomes 120.
    EXPECT_EQ(Find("Canvas/UI/Common/gold/txt").value("text", ""), "130");

    // Buy the first sweet: the first cell of the food list.
    json cells = Ok({{"cmd", "tree"}, {"path", "Canvas/UI/petchoose/allchoose/food/Viewport/Content"}, {"depth", 1}});
    // With depth 1 the tree holds the Content node and its direct children, the cells. The first
    // is tapped at its centre, so the test needs no cell name.
    ASSERT_FALSE(cells["tree"][0]["children"].empty());
    const std::vector<double> cell = Centre(cells["tree"][0]["children"][0]);
    Ok({{"cmd", "tap"}, {"x", cell[0]}, {"y", cell[1]}});
    EXPECT_EQ(Find("Canvas/UI/Common/gold/txt").value("text", ""), "120");
    json sweet = Find("Game/food/food1");
    ASSERT_TRUE(sweet.value("active", false)) << sweet.dump();
    EXPECT_EQ(sweet.value("sprite", ""), "sweetmeats_1");

    // Feed it: drag it onto the pet.
    const std::vector<double> pet = Centre(Find("Game/allpet/1/slots/Body/body"));
    // The drag starts at a node path but ends at a point, the middle of the pet's body as measured
    // just before.
    Ok({{"cmd", "drag"}, {"from", "Game/food/food1"}, {"to", {pet[0], pet[1]}}, {"seconds", 0.5}});
    Wait(1.5);
    EXPECT_TRUE(Active("Canvas/UI/levelupPage")) << "10 experience lift a new pet to level 2";
    EXPECT_EQ(Find("Canvas/UI/levelupPage/level/txt").value("text", ""), "2");
    Tap("Canvas/UI/levelupPage/GetBtn");
    EXPECT_EQ(Find("Canvas/UI/star/txt").value("text", ""), "2");

    // Home: the pet lives in the tank, animated.
    Tap("Canvas/UI/quitBtn");
    ASSERT_TRUE(WaitFor("main"));
    Wait(1);
    EXPECT_TRUE(Active("Game/BG/allpet/1"));
    const json body = Find("Game/BG/allpet/1/slots/Body/body");
    EXPECT_EQ(body.value("sprite", ""), "petbody_1");
    // Keeps a copy of the rect to compare with a second reading 0.6 virtual seconds later; a pet
    // that stands still would give the same four numbers.
    const json before = body["rect"];
    Wait(0.6);
    EXPECT_NE(Find("Game/BG/allpet/1/slots/Body/body")["rect"], before) << "it breathes";
    Ok({{"cmd", "quit"}});
    // Wait gives the exit status, so a run that passed every check but ended badly still fails.
    EXPECT_EQ(child_->Wait(), 0);
}

}  // namespace
}  // namespace e2e
