// The hatchery's clocks: hatch waits on the wall clock, the repair of stored hatches, the shells'
// tick count, the countdown text and the queue of newborn pages.
#include "game/hatchery/hatch_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/hatchery/eggfish_data.h"

namespace hatchery {
namespace {

engine::DateTime At(const char* stamp) { return *engine::DateTime::Parse(stamp); }

class HatchClockTest : public ::testing::Test {
  protected:
    void SetUp() override { EggfishData::Instance().Load(); }
    // Egg `egg` with its three tools, hatching fish `fish` since `stamp`.
    static void Hatching(int egg, int fish, const char* stamp) {
        for (int t = 1; t <= kToolCount; ++t) EggfishData::Instance().SetEggStep(egg, t);
        EggfishData::SetHatchStamp(egg, stamp);
        EggfishData::SetHatchFish(egg, fish);
    }
    engine::ScopedPrefsStore store;
};

TEST(CalcuteTime, MinutesAndSecondsWithTwoDigitsAndNothingBelowZero) {
    const std::pair<int64_t, const char*> rows[] = {
        {0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}, {2640, "44:00"},
        {-1, "00:00"}, {-3600, "00:00"}};
    for (const auto& [seconds, text] : rows) EXPECT_EQ(CalcuteTime(seconds), text) << seconds;
}

TEST_F(HatchClockTest, AFishIsDueOnceTheWholeSecondsReachItsWait) {
    Hatching(1, 1, "2025/06/01 10:00:00");  // fish 1: 5 s
    Hatching(3, 24, "2025/06/01 10:00:00");  // fish 24: 2640 s
    struct Row {
        const char* now;
        std::vector<int> dueEggs;
    };
    const Row rows[] = {
        {"2025/06/01 09:59:00", {}},  // the clock was turned back: not yet
        {"2025/06/01 10:00:04", {}},
        {"2025/06/01 10:00:05", {1}},  // reached, not passed
        {"2025/06/01 10:43:59", {1}},
        {"2025/06/01 10:44:00", {1, 3}},
        {"2025/06/03 08:00:00", {1, 3}},
    };
    for (const Row& row : rows) {
        std::vector<int> eggs;
        for (const Hatch& h : DueHatches(At(row.now))) eggs.push_back(h.egg);
        EXPECT_EQ(eggs, row.dueEggs) << row.now;
    }
    EXPECT_EQ(SecondsLeft(3, At("2025/06/01 10:00:01")), 2639);
    EXPECT_EQ(SecondsLeft(2, At("2025/06/01 10:00:01")), std::nullopt) << "egg 2 is not hatching";
    EXPECT_EQ(DueHatches(At("2025/06/01 10:44:00"))[1].fishNum, 24);
}

TEST_F(HatchClockTest, StoredHatchesAreRepairedSoTheClockCanRunThem) {
    const engine::DateTime now = At("2025/06/01 12:00:00");
    struct Row {
        int tools;            // given to the egg
        const char* stamp;    // "EggTime1" before
        const char* settled;  // after
        int toolsAfter;
    };
    const Row rows[] = {
        {3, "2025/06/01 11:00:00", "2025/06/01 11:00:00", 3},  // a good hatch stays
        {3, "yesterday", "2025/06/01 12:00:00", 3},            // unreadable: care kept, wait restarts
        {3, "", "2025/06/01 12:00:00", 3},                     // cared for, never started
        {2, "2025/06/01 11:00:00", "", 2},                     // no hatch without three tools
        {0, "garbage", "", 0},
        {1, "", "", 1},
    };
    for (const Row& row : rows) {
        EggfishData::Instance().SetEggStep(1, 0);
        for (int t = 1; t <= row.tools; ++t) EggfishData::Instance().SetEggStep(1, t);
        EggfishData::SetHatchStamp(1, row.stamp);
        SettleStoredHatch(1, now);
        EXPECT_EQ(EggfishData::HatchStamp(1), row.settled) << row.stamp;
        EXPECT_EQ(EggfishData::Instance().StepCount(1), row.toolsAfter) << row.stamp;
    }
}

TEST(ShellClock, TheShellsAreOpenForTwoTicksInEveryFourteen) {
    ShellClock clock;
    std::vector<int> openTicks;
    bool open = false;
    for (int tick = 0; tick < 28; ++tick) {
        switch (clock.Tick()) {
            case ShellClock::Change::Open:
                EXPECT_FALSE(open) << tick;
                open = true;
                break;
            case ShellClock::Change::Close:
                EXPECT_TRUE(open) << tick;
                open = false;
                break;
            case ShellClock::Change::None: break;
        }
        if (open) openTicks.push_back(tick);
    }
    EXPECT_EQ(openTicks, (std::vector<int>{11, 12, 25, 26}));
}

TEST(NewbornQueue, ThreeHatchesInOneTickArePaidOneByOneInOrder) {
    NewbornQueue queue;
    EXPECT_EQ(queue.Front(), std::nullopt);
    for (int fish : {2, 3, 4}) queue.Push(fish);
    std::vector<int> shown;
    while (const std::optional<int> fish = queue.Front()) {
        shown.push_back(*fish);
        queue.Pop();
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4}));
    queue.Pop();  // popping an empty queue is harmless
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace hatchery
