/*
 * Holds the reward rules as functions of their arguments, with the present time passed in and no
 * state kept between calls. Stored stamps and lists go in, and a prize, a day, a gift number or a
 * clock state comes out. Missing or unreadable stamps have a defined result in each rule, so
 * callers need not check them first.
 */
#include "game/rewards/reward_rules.h"

#include <algorithm>

#include "game/records/pref_stamps.h"
#include "game/records/reward_str.h"

namespace rewards {

// Text that does not split into word and number becomes the standard gold prize, so a card is
// never empty.
Prize PrizeOf(std::string_view rewardStr) {
    if (std::optional<records::RewardParts> parts = records::SplitRewardStr(rewardStr))
        return {parts->word, parts->num};
    return {kGoldWord, kCardGold};
}

bool CardsDue(std::string_view dealStamp, engine::DateTime now) {
    // A missing or damaged stamp counts as due; otherwise the cards could stay undealt for good.
    if (!records::ParseStamp(dealStamp)) return true;
    return records::MoreThanSince(dealStamp, records::TimeUnit::Hours, kCardPeriodHours, now);
}

std::array<Prize, 3> StarterCards() {
    return {Prize{"top", 3}, Prize{kGoldWord, 15}, Prize{kGoldWord, 20}};
}

// The first entry is what the turned card pays, so b decides whether that is the dress or the make
// draw. Gold stays last.
std::array<Prize, 3> LaterCards(int b, std::string_view dressDraw, std::string_view makeDraw) {
    const Prize dress = PrizeOf(dressDraw);
    const Prize make = PrizeOf(makeDraw);
    const Prize gold{kGoldWord, kCardGold};
    if (b == 1) return {dress, make, gold};
    return {make, dress, gold};
}

std::optional<int> OfferedCalendarDay(std::string_view lastClaimDay,
                                      const std::array<bool, kCalendarDays>& claimed,
                                      engine::DateTime now) {
    if (claimed[kCalendarDays - 1]) return std::nullopt;
    const auto firstOpen = std::find(claimed.begin(), claimed.end(), false);
    // The last flag is false here, so the search always finds a day. With days 1 and 2 claimed the
    // index is 2 and the day is 3.
    const int day = static_cast<int>(firstOpen - claimed.begin()) + 1;
    const std::optional<engine::DateTime> last = records::ParseStamp(lastClaimDay);
    if (!last) return day;
    // Calendar days: a claim late last night makes today a new day.
    if (engine::WholeDaysBetween(last->DateOnly(), now.DateOnly()) <= 0) return std::nullopt;
    return day;
}

const CalendarPrize& CalendarPrizeOf(int day) {
    static const std::array<CalendarPrize, kCalendarDays> kPrizes = {
        CalendarPrize{200, {}, 0},
        CalendarPrize{0, {{"fish", 21}, {"waist", 21}, {"tail", 21}}, 0},
        CalendarPrize{0, {}, 9},
        CalendarPrize{0, {{"toushi", 24}}, 0},
        CalendarPrize{0, {{"necklace", 25}}, 0},
        CalendarPrize{0, {{"earring", 25}}, 0},
        CalendarPrize{0, {{"top", 21}}, 0},
    };
    // Days outside the calendar use the nearest end, so 0 reads as day 1.
    return kPrizes[static_cast<size_t>(std::clamp(day, 1, kCalendarDays) - 1)];
}

int OnlineWaitSeconds(int gift) {
    if (gift < 1 || gift > kOnlineGifts) return 0;
    return kOnlineWaitMinutes[static_cast<size_t>(gift - 1)] * 60;
}

int OnlineGold(int gift) {
    if (gift < 1 || gift > kOnlineGifts) return 0;
    return kOnlineGold[static_cast<size_t>(gift - 1)];
}

bool OnlineGiftMasked(int gift, int64_t elapsedSeconds) {
    // Needed on its own, as OnlineWaitSeconds gives 0 for such a number and the gift would count
    // as open.
    if (gift < 1 || gift > kOnlineGifts) return true;
    return elapsedSeconds < OnlineWaitSeconds(gift);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int NextOnlineGift(const std::vector<int>& claimed) {
    for (int gift = 1; gift <= kOnlineGifts; ++gift)
        if (!Contains(claimed, gift)) return gift;
    return 0;
}

std::optional<int64_t> OnlineElapsed(std::string_view since, engine::DateTime now) {
    const std::optional<int64_t> seconds =
        records::WholeUnitsSince(since, records::TimeUnit::Seconds, now);
    if (!seconds) return std::nullopt;
    // A device clock set back gives a negative time, which counts as 0.
    return std::max<int64_t>(*seconds, 0);
}

OnlineClock OnlineGiftClock(std::string_view since, const std::vector<int>& claimed,
                            engine::DateTime now) {
    OnlineClock clock;
    clock.gift = NextOnlineGift(claimed);
    const std::optional<int64_t> elapsed = OnlineElapsed(since, now);
    // Without a readable stamp or a gift left, the clock keeps its default state.
    if (!elapsed || clock.gift == 0) return clock;
    // With a wait of 300 seconds, 120 elapsed leaves 180 and waiting; at exactly 300 nothing is
    // left and the gift is ready.
    const int64_t left = OnlineWaitSeconds(clock.gift) - *elapsed;
    clock.state = left > 0 ? OnlineClock::State::Waiting : OnlineClock::State::Ready;
    clock.secondsLeft = std::max<int64_t>(left, 0);
    return clock;
}

int SuitMarks(int progress) {
    return std::clamp(progress * 2, 0, kSuitParts);
}

int AddSuitProgress(int progress) {
    // A negative stored value counts as 0, and the result stops at kSuitComplete.
    return std::min(std::max(progress, 0) + kSuitStep, kSuitComplete);
}

// Suits are numbered from 1, and the lowest unfinished one wins. When all are complete the current
// one is kept.
int FirstUnfinishedSuit(const std::array<int, kSuitCount>& progress, int current) {
    for (int n = 1; n <= kSuitCount; ++n)
        if (!SuitComplete(progress[static_cast<size_t>(n - 1)])) return n;
    return current;
}

BonusOffer DailyBonusOffer(int storedDay, std::string_view lastClaim, engine::DateTime now) {
    BonusOffer offer;
    const std::optional<int64_t> days =
        records::WholeUnitsSince(lastClaim, records::TimeUnit::Days, now);
    // An unreadable stamp counts as two days, which shows the offer and starts again at day 1.
    offer.offsetDays = days.value_or(2);
    if (offer.offsetDays <= 0) return offer;
    offer.show = true;
    const bool inCycle = storedDay >= 0 && storedDay < kBonusDays;
    // The run goes on only after exactly one whole day: stored day 0 gives 1. A longer gap, or a
    // stored day that has reached kBonusDays, starts over at 1.
    offer.day = offer.offsetDays == 1 && inCycle ? storedDay + 1 : 1;
    return offer;
}

}  // namespace rewards
