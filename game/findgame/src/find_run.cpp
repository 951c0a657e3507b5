/*
 * Runs the countdown and guards the payout. Once RefreshTime sets over_, BoardFinished and AddTime
 * do nothing and Claim opens, so the amount is settled before it is paid: 4 boards at multiple 3
 * give 60.
 */
#include "game/findgame/find_run.h"

namespace findgame {

FindRun::Tick FindRun::RefreshTime() {
    if (over_) return Tick::Over;
    totalTime -= 1;
    if (totalTime <= 0) {
        totalTime = 0;
        over_ = true;
        return Tick::TimeUp;
    }
    return totalTime == kWarningSecond ? Tick::Warning : Tick::Running;
}

bool FindRun::BoardFinished() {
    if (over_) return false;
    finishCount += 1;
    return true;
}

void FindRun::AddTime() {
    if (!over_) totalTime += kClockSeconds;
}

std::optional<int> FindRun::Claim(int multiple) {
    if (!over_ || paid_) return std::nullopt;
    paid_ = true;
    return ShownGold() * multiple;
}

}  // namespace findgame
