// The baby maker through the automation protocol: the home's baby button opens it, a baby is made
// (its adverts granted by the simulated advert page), its wishes fed until the prize comes, a dress
// wish dresses it, and the way home ends in the aquarium; no log line on the way names a missing
// picture, text or sound.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "child_process.h"

namespace e2e {
namespace {

using nlohmann::json;

class MakerRun {
  public:
    explicit MakerRun(const std::string& dir)
        : child_(std::make_unique<ChildProcess>(
              std::vector<std::string>{"--headless", "--virtual-clock", "--automation", "--data-dir", dir + "/data",
                                       "--clock", "2026/12/23 10:00:00", "--seed", "5", "--service-url",
                                       "https://127.0.0.1:9"},
              dir + "/stderr.txt")) {}

    bool Started() const { return child_->Started(); }
    void Stop() { child_.reset(); }

    json Ask(const json& command) {
        const std::string line = command.dump();
        EXPECT_TRUE(child_->WriteLine(line)) << line;
        const std::optional<std::string> answer = child_->ReadLine();
        json reply = answer ? json::parse(*answer, nullptr, false) : json();
        EXPECT_TRUE(reply.is_object() && reply.value("ok", false)) << line << " -> " << answer.value_or("none");
        return reply;
    }
    void Wait(double seconds) { Ask({{"cmd", "wait"}, {"seconds", seconds}}); }
    std::string Scene() { return Ask({{"cmd", "scene"}}).value("scene", std::string()); }
    json Find(const std::string& path) { return Ask({{"cmd", "find"}, {"path", "Canvas/UI/" + path}}); }
    bool Active(const std::string& path) { return Find(path).value("active", false); }
    std::string Sprite(const std::string& path) { return Find(path).value("sprite", std::string()); }
    std::string Tap(const std::string& path) {
        return Ask({{"cmd", "tap"}, {"path", "Canvas/UI/" + path}}).value("hit", std::string());
    }
    // Waits (in steps of `step` seconds, at most `most`) until `path` is shown.
    bool WaitShown(const std::string& path, double most, double step = 0.5) {
        for (double t = 0; t < most; t += step) {
            if (Active(path)) return true;
            Wait(step);
        }
        return Active(path);
    }

  private:
    std::unique_ptr<ChildProcess> child_;
};

TEST(BabyMakerE2E, FromTheHomesBabyButtonABabyIsMadeFedDressedAndTheWayLeadsHome) {
    const std::string dir = MakeRunFolder("coralcove-babies");
    ASSERT_FALSE(dir.empty());
    MakerRun run(dir);
    ASSERT_TRUE(run.Started());
    for (const char* key : {"AgreeService", "PrivacyConfirm", "isShowFirstTip", "GetDailyReward1"})
        run.Ask({{"cmd", "setprefs"}, {"key", key}, {"int", 1}});
    // Already greeted today: no daily page covers the home's buttons.
    for (const char* key : {"BtntipTime", "DailyRewardPageTime"})
        run.Ask({{"cmd", "setprefs"}, {"key", key}, {"string", "2026/12/23"}});
    run.Wait(8);
    ASSERT_EQ(run.Scene(), "start");
    run.Tap("PlayBtn");
    run.Wait(8);
    ASSERT_EQ(run.Scene(), "main");
    run.Ask({{"cmd", "logs"}});  // what the way to the home logged is not this test's
    run.Ask({{"cmd", "advert"}, {"mode", "grant"}});

    EXPECT_EQ(run.Tap("BtnContainer/babycBtn"), "Canvas/UI/BtnContainer/babycBtn");
    run.Wait(8);
    ASSERT_EQ(run.Scene(), "babygame");
    ASSERT_TRUE(run.Active("step1"));

    // Making the baby.
    const std::pair<const char*, const char*> steps[] = {
        {"step1/beginBtn", "step2/stopBtn"}, {"step2/stopBtn", "step2/goBtn"},  {"step2/goBtn", "step3/ADBtn"},
        {"step3/ADBtn", "step4"},            {"step4/alltoggle/1", "step5"},   {"step5/alltoggle/9", "step5/ADBtn"},
        {"step5/ADBtn", "step6/foodBtn"},    {"step6/foodBtn", "foodgame"},
    };
    for (const auto& [button, next] : steps) {
        SCOPED_TRACE(button);
        EXPECT_EQ(run.Tap(button), std::string("Canvas/UI/") + button);
        ASSERT_TRUE(run.WaitShown(next, 20));
        // The simulated advert page grants its reward and then closes itself.
        run.Wait(std::string(button).find("ADBtn") != std::string::npos ? 5 : 0.5);
    }
    const json owned = run.Ask({{"cmd", "prefs"}, {"key", "haveBabyData"}});
    EXPECT_TRUE(owned["value"].is_string());

    // Its first meal: the two wished foods of each of the four pairs.
    for (int pair = 1; pair <= 4; ++pair) {
        SCOPED_TRACE(pair);
        for (const char* wish : {"foodgame/demand/1", "foodgame/demand/2"}) {
            const std::string food = run.Sprite(wish);
            int position = 0;
            for (int i = 1; i <= 20 && position == 0; ++i)
                if (run.Sprite("foodgame/allfood/" + std::to_string(i)) == food) position = i;
            ASSERT_NE(position, 0) << food;
            run.Tap("foodgame/allfood/" + std::to_string(position));
            run.Wait(2.5);
            for (int wait = 0; wait < 20 && run.Active("foodgame/allfood/" + std::to_string(position)); ++wait)
                run.Wait(1);  // an advert food: the simulated advert plays first
        }
        run.Wait(0.5);
    }
    ASSERT_TRUE(run.WaitShown("foodgame/giftPage", 5)) << "the gift shower after eight right foods";
    ASSERT_TRUE(run.WaitShown("foodgame/GetPage", 8));
    run.Tap("foodgame/GetPage/GetBtn");
    run.Wait(0.5);
    EXPECT_FALSE(run.Active("foodgame"));

    // A dress wish: the dress page, an item, saving.
    bool dressWish = false;
    for (int i = 0; i < 80 && !dressWish; ++i) {
        dressWish = run.Active("demandPage/1/demand") && run.Sprite("demandPage/1/demand") == "ui_paopao4";
        if (!dressWish) run.Wait(0.25);
    }
    ASSERT_TRUE(dressWish);
    run.Tap("demandPage/1/demand");
    ASSERT_TRUE(run.WaitShown("dressgame", 2));
    // The list's cells share the name "itembg": item 3 is found by its own name in the tree.
    const json content =
        run.Ask({{"cmd", "tree"}, {"path", "Canvas/UI/allchoose/btoushi/Viewport/Content"}, {"depth", 2}});
    json rect;
    for (const json& cell : content["tree"][0].value("children", json::array()))
        for (const json& item : cell.value("children", json::array()))
            if (item.value("name", std::string()) == "Item_3") rect = item["rect"];
    ASSERT_TRUE(rect.is_array() && rect.size() == 4);
    run.Ask({{"cmd", "tap"},
             {"x", rect[0].get<double>() + rect[2].get<double>() / 2},
             {"y", rect[1].get<double>() + rect[3].get<double>() / 2}});
    run.Wait(0.3);
    EXPECT_EQ(run.Sprite("dressgame/main/slots/toushi/toushi"), "btoushi_2");
    run.Tap("dressgame/SaveBtn");
    run.Wait(5);
    EXPECT_FALSE(run.Active("dressgame"));
    EXPECT_EQ(run.Sprite("demandPage/1/slots/toushi/toushi"), "btoushi_2");

    run.Tap("demandPage/QuitBtn");
    run.Wait(8);
    EXPECT_EQ(run.Scene(), "main");

    const json logs = run.Ask({{"cmd", "logs"}});
    for (const json& line : logs.value("logs", json::array())) {
        if (line.value("level", std::string()) == "info") continue;
        const std::string text = line.value("text", std::string());
        for (const char* missing : {"未找到", "找不到", "missing", "no template", "no font", "has no glyph", "no child"})
            EXPECT_EQ(text.find(missing), std::string::npos) << text;
    }
    run.Ask({{"cmd", "quit"}});
    run.Stop();
    ReportAndRemove(dir + "/stderr.txt", dir, ::testing::Test::HasFailure(), 60);
}

}  // namespace
}  // namespace e2e
