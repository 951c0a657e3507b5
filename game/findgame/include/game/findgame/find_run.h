#pragma once
// The find game's clock and purse, apart from the scene: one countdown across every board of a
// game, the boards finished, and the one payout of the reward page.
//
// Once the time is up the game is over for good: a board finished afterwards does not count,
// the clock gains nothing, and the reward page pays what it showed at that moment, once.
#include <optional>

namespace findgame {

class FindRun {
  public:
    static constexpr int kStartSeconds = 30;
    static constexpr int kClockSeconds = 5;      // what the clock card adds
    static constexpr int kWarningSecond = 2;     // the "clock" sound plays at this second
    static constexpr int kGoldPerBoard = 5;
    static constexpr int kAdvertMultiple = 3;    // the advert pays three times the board gold

    enum class Tick { Running, Warning, TimeUp, Over };

    int totalTime = kStartSeconds;  // seconds left
    int finishCount = 0;            // boards finished in this game

    // One second off: Warning at kWarningSecond, TimeUp when it reaches 0 (the game is over
    // from then on); Over, changing nothing, once the game is over.
    Tick RefreshTime();
    // A board was cleared: counts it and returns true while the game goes on; false (nothing
    // counted) once the game is over.
    bool BoardFinished();
    // The clock card: kClockSeconds more while the game goes on.
    void AddTime();

    bool IsOver() const { return over_; }
    // The gold the reward page shows: kGoldPerBoard per board finished before the time was up.
    int ShownGold() const { return kGoldPerBoard * finishCount; }
    // The one payout: ShownGold() times `multiple` the first time it is asked for after the
    // time is up; none before then and every time after.
    std::optional<int> Claim(int multiple);
    bool IsPaid() const { return paid_; }

  private:
    bool over_ = false;
    bool paid_ = false;
};

}  // namespace findgame
