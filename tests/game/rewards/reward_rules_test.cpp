// The rules of the timed rewards on tables of stamps, days, seconds and progress: the card
// period, the calendar's walk over midnights, the online gifts' boundaries and the hub's
// countdown, the suits' marks and the daily bonus cycle.
#include "game/rewards/reward_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace rewards {
namespace {

using engine::DateTime;

DateTime At(const char* stamp) {
    return *DateTime::Parse(stamp);
}

TEST(RewardRules, CardsAreDealtAnewOnlyAfterMoreThanSevenWholeHours) {
    const DateTime now = At("2026/03/10 18:00:00");
    const struct {
        const char* dealt;
        bool due;
    } rows[] = {
        {"", true},                          // never dealt
        {"2026/03/10 10:01:00", false},      // 7 h 59 min ago
        {"2026/03/10 10:00:00", true},       // 8 h ago
        {"2026/03/10 19:00:00", false},      // in the future: the clock was turned back
        {"2026/03/10", true},                // a day stamp is midnight, 18 h ago
        {"not a stamp", true},               // unreadable counts as never dealt
        {"2026/13/45 99:00:00", true},
    };
    for (const auto& row : rows) EXPECT_EQ(CardsDue(row.dealt, now), row.due) << row.dealt;
}

TEST(RewardRules, ADealPutsTheDrawsInTheOrderOfTheCoinAndGoldLast) {
    const std::array<Prize, 3> starter = StarterCards();
    EXPECT_EQ(starter[0], (Prize{"top", 3}));
    EXPECT_EQ(starter[1], (Prize{"diamond", 15}));
    EXPECT_EQ(starter[2], (Prize{"diamond", 20}));
    const std::array<Prize, 3> dressFirst = LaterCards(1, "hair_5", "lip_4");
    EXPECT_EQ(dressFirst[0], (Prize{"hair", 5}));
    EXPECT_EQ(dressFirst[1], (Prize{"lip", 4}));
    EXPECT_EQ(dressFirst[2], (Prize{"diamond", 30}));
    const std::array<Prize, 3> makeFirst = LaterCards(2, "hair_5", "lip_4");
    EXPECT_EQ(makeFirst[0], (Prize{"lip", 4}));
    EXPECT_EQ(makeFirst[1], (Prize{"hair", 5}));
    // A draw with nothing left is gold; a broken one too.
    EXPECT_EQ(PrizeOf("diamond_30"), (Prize{"diamond", 30}));
    EXPECT_TRUE(PrizeOf("garbage").IsGold());
}

TEST(RewardRules, TheCalendarOffersOneDayEachCalendarDayInOrder) {
    using Claimed = std::array<bool, kCalendarDays>;
    const Claimed none{};
    const Claimed first{true};
    const Claimed firstTwo{true, true};
    const Claimed all{true, true, true, true, true, true, true};
    const Claimed holeless = {true, true, true, true, true, true, false};
    const struct {
        const char* last;
        Claimed claimed;
        const char* now;
        int offered;  // 0: the page stays shut
    } rows[] = {
        {"", none, "2026/03/10 10:00:00", 1},                  // a new player
        {"2026/03/10", first, "2026/03/10 23:59:59", 0},       // claimed today: nothing more
        {"2026/03/10", first, "2026/03/11 00:01:00", 2},       // just after midnight
        {"2026/03/10", firstTwo, "2026/03/14 09:00:00", 3},    // days missed: the next one waits
        {"2026/03/10", first, "2026/03/09 12:00:00", 0},       // the clock turned back
        {"2026/03/10 23:59:00", first, "2026/03/11 00:00:30", 2},
        {"2026/03/10", holeless, "2026/03/11 08:00:00", 7},
        {"2026/03/10", all, "2026/04/01 08:00:00", 0},         // day 7 claimed: never again
        {"broken", firstTwo, "2026/03/10 10:00:00", 3},        // unreadable: as if never claimed
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.last) + " at " + row.now);
        const std::optional<int> day = OfferedCalendarDay(row.last, row.claimed, At(row.now));
        EXPECT_EQ(day.value_or(0), row.offered);
    }
}

TEST(RewardRules, CalendarPrizesAreTheTableOfTheWeek) {
    EXPECT_EQ(CalendarPrizeOf(1).gold, 200);
    EXPECT_EQ(CalendarPrizeOf(2).items.size(), 3u);
    EXPECT_EQ(CalendarPrizeOf(3).pet, 9);
    const std::pair<int, std::pair<const char*, int>> single[] = {
        {4, {"toushi", 24}}, {5, {"necklace", 25}}, {6, {"earring", 25}}, {7, {"top", 21}}};
    for (const auto& [day, item] : single) {
        ASSERT_EQ(CalendarPrizeOf(day).items.size(), 1u) << day;
        EXPECT_STREQ(CalendarPrizeOf(day).items[0].first, item.first);
        EXPECT_EQ(CalendarPrizeOf(day).items[0].second, item.second);
        EXPECT_EQ(CalendarPrizeOf(day).gold, 0);
    }
}

TEST(RewardRules, EachOnlineGiftOpensAtItsMinute) {
    const struct {
        int gift;
        int64_t lastClosed;  // seconds played: still closed here, open one second later
    } rows[] = {{1, 59}, {2, 119}, {3, 179}, {4, 299}, {5, 479}, {6, 779}, {7, 1259}, {8, 1859}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.gift);
        EXPECT_TRUE(OnlineGiftMasked(row.gift, row.lastClosed));
        EXPECT_FALSE(OnlineGiftMasked(row.gift, row.lastClosed + 1));
    }
    EXPECT_TRUE(OnlineGiftMasked(0, 100000));
    EXPECT_TRUE(OnlineGiftMasked(9, 100000));
    EXPECT_EQ(OnlineGold(1), 30);
    EXPECT_EQ(OnlineGold(8), 180);
    EXPECT_EQ(OnlineGold(9), 0);
}

TEST(RewardRules, TheHubsClockCountsDownToTheLowestGiftStillToClaim) {
    using State = OnlineClock::State;
    const DateTime now = At("2026/03/10 10:00:00");
    const struct {
        const char* since;
        std::vector<int> claimed;
        State state;
        int gift;
        int64_t left;
    } rows[] = {
        {"2026/03/10 09:59:30", {}, State::Waiting, 1, 30},
        {"2026/03/10 09:59:00", {}, State::Ready, 1, 0},
        {"2026/03/10 09:59:00", {1}, State::Waiting, 2, 60},
        {"2026/03/10 09:59:00", {2}, State::Ready, 1, 0},        // an early claim of 2 leaves 1
        {"2026/03/10 09:50:00", {1, 2, 3}, State::Ready, 4, 0},  // ten minutes: gift 4 is due
        {"2026/03/10 09:58:00", {1, 2, 3, 4, 5, 6, 7, 8}, State::Off, 0, 0},
        {"2026/03/10 10:05:00", {}, State::Waiting, 1, 60},      // start in the future: no play yet
        {"", {}, State::Off, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.since);
        const OnlineClock clock = OnlineGiftClock(row.since, row.claimed, now);
        EXPECT_EQ(clock.state, row.state);
        EXPECT_EQ(clock.gift, row.gift);
        EXPECT_EQ(clock.secondsLeft, row.left);
    }
    EXPECT_EQ(NextOnlineGift({}), 1);
    EXPECT_EQ(NextOnlineGift({1, 3, 2}), 4);
    EXPECT_EQ(NextOnlineGift({1, 2, 3, 4, 5, 6, 7, 8}), 0);
}

TEST(RewardRules, SuitProgressMarksTwoPartsPerStepAndStopsAtComplete) {
    const struct {
        int progress;
        int marks;
        bool complete;
        int afterAdvert;
    } rows[] = {{0, 0, false, 2}, {2, 4, false, 4}, {4, 8, true, 4}, {6, 8, true, 4}, {-1, 0, false, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.progress);
        EXPECT_EQ(SuitMarks(row.progress), row.marks);
        EXPECT_EQ(SuitComplete(row.progress), row.complete);
        EXPECT_EQ(AddSuitProgress(row.progress), row.afterAdvert);
    }
    EXPECT_EQ(FirstUnfinishedSuit({4, 2, 0}, 1), 2);
    EXPECT_EQ(FirstUnfinishedSuit({4, 4, 0}, 1), 3);
    EXPECT_EQ(FirstUnfinishedSuit({4, 4, 4}, 2), 2) << "all complete: the choice stays";
}

TEST(RewardRules, TheDailyBonusOffersItsDayOnlyADayAfterTheClaim) {
    const DateTime now = At("2026/03/10 10:00:00");
    const struct {
        int stored;
        const char* last;
        bool shown;
        int day;
    } rows[] = {
        {0, "", true, 1},                       // never claimed
        {3, "2026/03/09 09:00:00", true, 4},    // one whole day after the claim of day 3
        {6, "2026/03/09 09:00:00", true, 7},
        {0, "2026/03/09 09:00:00", true, 1},    // after day 7 the cycle starts again
        {4, "2026/03/07 09:00:00", true, 1},    // days missed: back to day 1
        {4, "2026/03/09 11:00:00", false, 0},   // less than a whole day
        {4, "2026/03/11 09:00:00", false, 0},   // the clock turned back
        {9, "2026/03/09 09:00:00", true, 1},    // a stored day outside the cycle
        {3, "nonsense", true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.stored) + " " + row.last);
        const BonusOffer offer = DailyBonusOffer(row.stored, row.last, now);
        EXPECT_EQ(offer.show, row.shown);
        if (row.shown) {
            EXPECT_EQ(offer.day, row.day);
        }
    }
    EXPECT_EQ(StoredBonusDay(3), 3);
    EXPECT_EQ(StoredBonusDay(7), 0);
}

}  // namespace
}  // namespace rewards
