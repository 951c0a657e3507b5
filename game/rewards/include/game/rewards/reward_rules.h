#pragma once
// The rules of the home's timed rewards, free of any page: when the daily cards are dealt anew,
// which calendar day is offered, when an online gift opens, how far a suit has come and which
// day of the daily bonus cycle is due. Every table of prizes, waits and coins lives here once.
//
// Time always comes in as `now` (the game's wall clock, records::LocalNow()); stamps are the
// stored texts of pref_stamps.h. A stamp that does not parse counts as no stamp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/wall_time.h"

namespace rewards {

// The prize word of gold (its number is the amount).
inline constexpr const char* kGoldWord = "diamond";

// A prize of a card: a part word and item number, or kGoldWord and an amount of gold.
struct Prize {
    std::string word;
    int num = 0;
    bool IsGold() const { return word == kGoldWord; }
    bool operator==(const Prize&) const = default;
};

// A reward string ("top_3", "diamond_30") as a prize; one that does not read is 30 gold.
Prize PrizeOf(std::string_view rewardStr);

// --- daily cards ------------------------------------------------------------------
// The cards are dealt anew once more than this many whole hours have passed since the deal.
inline constexpr int kCardPeriodHours = 7;
// True when there is no readable deal stamp or the period is over. A deal stamp in the future
// (the clock was turned back) keeps the cards.
bool CardsDue(std::string_view dealStamp, engine::DateTime now);
// The first deal of a player: top 3, 15 gold and 20 gold.
std::array<Prize, 3> StarterCards();
// A later deal from two draws: `b` = 1 puts the dress draw first and the makeup draw second,
// `b` = 2 the other way round; the third card is 30 gold.
std::array<Prize, 3> LaterCards(int b, std::string_view dressDraw, std::string_view makeDraw);
inline constexpr int kCardGold = 30;

// --- the seven-day calendar -------------------------------------------------------
inline constexpr int kCalendarDays = 7;
inline constexpr int kMoreAdGold = 250;
// The day offered now (1 to 7), or none when the page stays shut: day 1 without a readable
// claim stamp; otherwise only on a later calendar day than the last claim, the first day not
// yet claimed, none once day 7 is claimed.
std::optional<int> OfferedCalendarDay(std::string_view lastClaimDay,
                                      const std::array<bool, kCalendarDays>& claimed,
                                      engine::DateTime now);

struct CalendarPrize {
    int gold = 0;
    std::vector<std::pair<const char*, int>> items;  // part word, item number
    int pet = 0;                                     // 0 = none
};
// Day 1 to 7; day 1 200 gold, day 2 fish, waist and tail 21, day 3 pet 9, then head wear 24,
// necklace 25, earring 25 and top 21.
const CalendarPrize& CalendarPrizeOf(int day);

// --- online gifts -----------------------------------------------------------------
inline constexpr int kOnlineGifts = 8;
inline constexpr int kOnlineBonusGold = 250;
// Minutes of play before gift 1 to 8 opens.
inline constexpr std::array<int, kOnlineGifts> kOnlineWaitMinutes = {1, 2, 3, 5, 8, 13, 21, 31};
inline constexpr std::array<int, kOnlineGifts> kOnlineGold = {30, 50, 70, 100, 120, 140, 160, 180};
int OnlineWaitSeconds(int gift);  // 0 outside 1..8
int OnlineGold(int gift);         // 0 outside 1..8
// Still closed after `elapsedSeconds` of play (gifts outside 1..8 are always closed).
bool OnlineGiftMasked(int gift, int64_t elapsedSeconds);
// The lowest gift not in `claimed`, 0 when all eight are.
int NextOnlineGift(const std::vector<int>& claimed);
bool Contains(const std::vector<int>& list, int value);

// What the hub's online button shows.
struct OnlineClock {
    enum class State { Off, Waiting, Ready };
    State state = State::Off;
    int gift = 0;               // the next gift to claim (0 when all are claimed)
    int64_t secondsLeft = 0;    // Waiting: until that gift opens
};
// From the run's start stamp, the claimed list and now. Off without a readable stamp or with
// every gift claimed; a start stamp in the future counts as no time played.
OnlineClock OnlineGiftClock(std::string_view since, const std::vector<int>& claimed,
                            engine::DateTime now);
// Whole seconds played since `since`, 0 for a stamp in the future; none without a stamp.
std::optional<int64_t> OnlineElapsed(std::string_view since, engine::DateTime now);

// --- suits ------------------------------------------------------------------------
inline constexpr int kSuitCount = 3;
inline constexpr int kSuitParts = 8;
inline constexpr int kSuitStep = 2;      // progress one advert brings
inline constexpr int kSuitComplete = 4;  // progress of a complete suit (never more is stored)
inline bool SuitComplete(int progress) { return progress >= kSuitComplete; }
// The parts marked as had at `progress`: 2 per unit, at most all eight.
int SuitMarks(int progress);
// One advert more, capped at complete.
int AddSuitProgress(int progress);
// The first suit (1 to 3) not complete; `current` when all are.
int FirstUnfinishedSuit(const std::array<int, kSuitCount>& progress, int current);

// --- the daily bonus cycle --------------------------------------------------------
inline constexpr int kBonusDays = 7;
inline constexpr std::array<int, kBonusDays> kBonusCoins = {10, 20, 50, 80, 100, 150, 300};
inline constexpr std::array<int, kBonusDays> kBonusAdvertCoins = {20, 40, 100, 160, 200, 300, 600};
struct BonusOffer {
    bool show = false;
    int day = 0;              // the day of the cycle offered, 1 to 7
    int64_t offsetDays = 0;   // whole days since the last claim
};
// From the stored day of the cycle (0 after day 7) and the last claim stamp: hidden within a
// day of the claim (or with the clock turned back); the next day exactly one day after it; day 1
// after two days or more, without a readable stamp, or for a stored day outside the cycle.
BonusOffer DailyBonusOffer(int storedDay, std::string_view lastClaim, engine::DateTime now);
// The day stored after day `day` is claimed: the day itself, 0 after day 7.
inline int StoredBonusDay(int day) { return day >= kBonusDays ? 0 : day; }

}  // namespace rewards
