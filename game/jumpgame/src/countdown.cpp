/*
 * Keeps a one-shot timer that moves only when Advance is fed a time step. Start re-arms
 * everything, even mid-run, while Pause and Resume freeze and release the elapsed time.
 */
#include "game/jumpgame/countdown.h"

#include <algorithm>

namespace jumpgame {

void Countdown::Start(double seconds) {
    total_ = std::max(seconds, 0.0);
    elapsed_ = 0;
    running_ = true;
    paused_ = false;
    clockDue_ = true;
    started_ = true;
}

void Countdown::Stop() {
    running_ = false;
    paused_ = false;
    clockDue_ = false;
}

bool Countdown::Pause() {
    if (!running_ || paused_) return false;
    paused_ = true;
    return true;
}

bool Countdown::Resume() {
    if (!running_ || !paused_) return false;
    paused_ = false;
    return true;
}

Countdown::Events Countdown::Advance(double dt) {
    Events events;
    if (!running_ || paused_ || dt <= 0) return events;
    elapsed_ = std::min(elapsed_ + dt, total_);
    // A total no longer than kClockLead meets this on its first step, and one large step can raise
    // both events in the same call.
    if (clockDue_ && elapsed_ >= total_ - kClockLead) {
        clockDue_ = false;
        events.clock = true;
    }
    if (elapsed_ >= total_) {
        running_ = false;
        clockDue_ = false;
        events.timeOut = true;
    }
    return events;
}

double Countdown::Fill() const {
    // Before any Start the fill reads full; a started countdown of zero length reads empty, which
    // also avoids dividing by zero.
    if (!started_ || total_ <= 0) return started_ ? 0.0 : 1.0;
    return 1.0 - elapsed_ / total_;
}

}  // namespace jumpgame
