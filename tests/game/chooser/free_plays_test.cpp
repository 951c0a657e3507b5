// The chooser's free plays a day: the renewal at the first opening of a visit across days, a
// clock turned back and stamps that do not read as days; spending plays and the one change a
// visit of the page may start (double taps, advert answers that come late or twice).
#include <gtest/gtest.h>

#include <string>

#include "game/chooser/free_plays.h"

namespace chooser::test {
namespace {

engine::DateTime At(int year, int month, int day, int hour, int minute) {
    return *engine::DateTime::FromFields(year, month, day, hour, minute, 0);
}

TEST(FreePlaysDay, TheFirstOpeningRenewsOnANewDayOnlyAndAlwaysStoresToday) {
    const engine::DateTime now = At(2027, 1, 4, 0, 1);
    const struct {
        const char* stored;
        FreePlays before;
        FreePlays after;
        bool unreadable;
        bool renewed;
    } rows[] = {
        {"", {0, 0}, {2, 2}, false, true},                      // the first opening ever
        {"2027/01/04", {1, 0}, {1, 0}, false, false},            // again the same day
        {"2027/01/03", {1, 0}, {2, 2}, false, true},            // yesterday, one minute after midnight
        {"2027/01/03 23:59:00", {1, 0}, {2, 2}, false, true},   // a stamp with a time reads as its day
        {"2026/12/25", {2, 1}, {2, 2}, false, true},            // plays left over do not add up
        {"2027/01/05", {1, 0}, {1, 0}, false, false},            // the clock was turned back
        {"yesterday", {0, 0}, {2, 2}, true, true},              // not a day: a fresh start
        {"2027/13/40", {1, 1}, {2, 2}, true, true},
        {"2027/01/04 garbage", {0, 1}, {2, 2}, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        const DayOpening day = OpenDay(row.stored, row.before, now);
        EXPECT_EQ(day.plays, row.after);
        EXPECT_EQ(day.stamp, "2027/01/04");
        EXPECT_EQ(day.unreadable, row.unreadable);
        EXPECT_EQ(day.renewed, row.renewed);
    }
}

TEST(FreePlaysDay, AcrossMidnightTheSameVisitKeepsItsCountsTheNextOpeningRenews) {
    DayOpening evening = OpenDay("", {}, At(2027, 1, 3, 23, 58));
    EXPECT_EQ(evening.plays, (FreePlays{2, 2}));
    evening.plays.find = 0;
    // One minute before midnight nothing renews; one minute after, the day has changed.
    EXPECT_EQ(OpenDay(evening.stamp, evening.plays, At(2027, 1, 3, 23, 59)).plays, (FreePlays{0, 2}));
    EXPECT_EQ(OpenDay(evening.stamp, evening.plays, At(2027, 1, 4, 0, 0)).plays, (FreePlays{2, 2}));
}

TEST(FreePlaysCounter, APlayIsFreeOnlyAboveZeroAndSpendingNeverGoesBelowIt) {
    const struct {
        int left;
        bool free;
        int after;
    } rows[] = {{2, true, 1}, {1, true, 0}, {0, false, 0}, {-1, false, -1}, {-5, false, -5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.left);
        EXPECT_EQ(HasFreePlay(row.left), row.free);
        PlayGate gate;
        int left = row.left;
        EXPECT_EQ(gate.TakeFree(left), row.free);
        EXPECT_EQ(left, row.after);
        EXPECT_EQ(gate.Started(), row.free) << "a refused play starts nothing";
    }
}

TEST(FreePlaysGate, OneVisitOfThePageStartsOneChange) {
    enum Step { Free, Open };
    const struct {
        const char* what;
        Step first, second;
    } rows[] = {
        {"a double tap on a free game", Free, Free},
        {"a tap, then an advert reward arriving late", Free, Open},
        {"an advert reward delivered twice", Open, Open},
        {"fishing, then a free game tapped before the scene changed", Open, Free},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PlayGate gate;
        int left = 2;
        auto take = [&](Step step) { return step == Free ? gate.TakeFree(left) : gate.TakeOpen(); };
        EXPECT_TRUE(take(row.first));
        EXPECT_FALSE(take(row.second));
        EXPECT_EQ(left, row.first == Free ? 1 : 2) << "one play spent at most, and only by a free play";
    }
}

}  // namespace
}  // namespace chooser::test
