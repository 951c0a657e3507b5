// Two whole runs of the game in one process, one after the other, each with its own data folder
// (so its own preference store) and its own clocks: the second run is a new player on a new day
// and sees nothing of the first — not its gold, not its day, not the state its pages and
// listeners left behind in the game's services.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "game/context/game_context.h"
#include "game/home/fish_data.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "game/util/input_util.h"
#include "game/util/messenger.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr const char* kEcho = "two-runs-echo";

TEST(TwoRuns, EachRunOfTheHomeHasItsOwnStoreClockAndServices) {
    {
        SceneHarness h;
        BootSetup setup;
        setup.clock = "2025/06/01 10:00:00";
        setup.ints.emplace_back("GoldNum", 777);
        ASSERT_TRUE(h.BootIntoMain(setup));
        EXPECT_EQ(records::GameData::Instance().GetGoldNum(), 777);
        EXPECT_EQ(h.TextOf(Hub("Common/gold/txt")).value_or("<none>"), "777");
        EXPECT_EQ(h.PrefString("BtntipTime"), "2025/06/01");
        // What a run leaves in its services: a page that blocked the scene's touches, a
        // listener, the tank's record read from this store.
        shell::InputUtil::isOnUI() = true;
        shell::Messenger::AddListener(kEcho, h.Find("Game"), [](const engine::MessageArg&) {});
        ASSERT_EQ(shell::Messenger::ListenerCount(kEcho), 1u);
        home::FishData::Instance();
        h.Shutdown();
    }
    SceneHarness h;
    BootSetup setup;
    setup.clock = "2026/12/24 08:30:00";
    ASSERT_TRUE(h.Boot(setup));
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "start") << "the new run starts at its own launch";
    ASSERT_TRUE(h.OpenMain());
    // The first run's context is gone, so its address may be the new one's: what the new
    // context holds (the store, the records, no listeners) tells the two apart.
    EXPECT_EQ(records::GameData::Instance().GetGoldNum(), records::GameData::kStartGold) << "a new player's gold";
    EXPECT_EQ(h.TextOf(Hub("Common/gold/txt")).value_or("<none>"), std::to_string(records::GameData::kStartGold));
    EXPECT_EQ(h.PrefString("BtntipTime"), "2026/12/24") << "the day is the second run's";
    EXPECT_NE(h.PrefInt("GoldNum"), 777) << "the second run reads its own store";
    EXPECT_FALSE(shell::InputUtil::isOnUI()) << "the first run's touch block leaked";
    EXPECT_EQ(shell::Messenger::ListenerCount(kEcho), 0u) << "the first run's listener leaked";
    // The tank of the new run plays: a tap on a hub button reaches its handler.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Button("dressBtn")));
    h.Step(0.2);
    EXPECT_GE(h.CountSound("button"), 1);
}

}  // namespace
}  // namespace scenes::test
