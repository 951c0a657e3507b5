#pragma once
// The chooser's free plays: the find game and the jump game may each be played twice a day for
// free, then once per rewarded advert; fishing is always free.
//
// The day stamp ("Game3TimeStr", "yyyy/MM/dd") is the day the plays were last renewed or
// confirmed. The first opening of the chooser in a visit of the aquarium renews both counters
// to two when the stamp is empty, does not read as a day, or lies at least one whole day before
// now, and stores today either way: plays left over do not add up, and a clock turned back
// renews nothing. A counter is a number of plays left, so a play is free exactly while it is
// above 0, and spending one never takes it below 0 (a stored negative number counts as none).
#include <string>
#include <string_view>

#include "engine/core/wall_time.h"

namespace chooser {

inline constexpr int kFreePlaysPerDay = 2;
inline constexpr const char* kDayKey = "Game3TimeStr";
inline constexpr const char* kFindPlaysKey = "Game2Times";
inline constexpr const char* kJumpPlaysKey = "Game3Times";

struct FreePlays {
    int find = 0;  // "Game2Times"
    int jump = 0;  // "Game3Times"
    bool operator==(const FreePlays&) const = default;
};

struct DayOpening {
    FreePlays plays;     // the counters after the opening
    std::string stamp;   // what "Game3TimeStr" holds afterwards: today
    bool renewed = false;
    bool unreadable = false;  // the stored stamp was text that is no day
};

// The counters and stamp after the chooser's first opening of a visit at `now`.
DayOpening OpenDay(std::string_view storedStamp, FreePlays stored, engine::DateTime now);

inline bool HasFreePlay(int left) { return left > 0; }

// One decision per visit of the page: once a button has started a change of scene, nothing
// else may start one or spend a play (a second tap, a late or repeated advert answer).
class PlayGate {
  public:
    // A free play from `left`: spends one and starts the change; false (and `left` untouched)
    // when none is left or a change has already started.
    bool TakeFree(int& left);
    // A play that costs nothing from the counters (fishing, an advert's reward); false once a
    // change has started.
    bool TakeOpen();
    bool Started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace chooser
