/*
 * Decides the climb in two steps: Tap fixes the outcome and stores the jump, and Arrive later
 * applies it once the pet's moves have ended. The caller must report each arrival, and the end of
 * each drop, for the taps or the pages to follow. The row the pet stands on changes only on a
 * landing, so a failed jump leaves it where the second chance needs it.
 */
#include "game/jumpgame/climb.h"

#include <utility>

namespace jumpgame {

Climb::Climb(std::vector<TreeRow> rows) : rows_(std::move(rows)) {}

Jump Climb::Tap(Side side) {
    if (!TapsOn()) return {};
    Jump jump;
    jump.side = side;
    jump.startsCountdown = state_ == ClimbState::Ground;
    state_ = ClimbState::Climbing;
    if (cStep_ >= TreeCount()) {
        jump.kind = JumpKind::ToTop;
        jump.row = TreeCount() + 1;
        state_ = ClimbState::Won;
    } else {
        jump.row = cStep_ + 1;
        // Rows count from 1 but the vector from 0, so the current step indexes the next row: from
        // row 4 the tap aims at row 5, rows_[4].
        const TreeRow& next = rows_[static_cast<size_t>(cStep_)];
        const bool shown = side == Side::Left ? next.left : next.right;
        jump.kind = shown ? JumpKind::ToBranch : JumpKind::Fall;
        // Failing already at the tap makes TimeOut return false during the fall, which leaves the
        // fail page to DropEnded.
        if (!shown) state_ = ClimbState::Failed;
    }
    jump.stopsCountdown = jump.kind != JumpKind::ToBranch;
    flight_ = jump;
    inFlight_ = true;
    return jump;
}

Arrival Climb::Arrive() {
    if (!inFlight_) return Arrival::Ignored;
    inFlight_ = false;
    switch (flight_.kind) {
        case JumpKind::ToBranch:
            if (state_ != ClimbState::Climbing) return Arrival::Ignored;
            cStep_ = flight_.row;
            return Arrival::Landed;
        case JumpKind::Fall:
            return Arrival::Drop;
        case JumpKind::ToTop:
            prizePageOpen_ = true;
            return Arrival::Top;
        case JumpKind::None:
            break;
    }
    return Arrival::Ignored;
}

bool Climb::DropEnded() {
    if (state_ != ClimbState::Failed || failPageOpen_ || flight_.kind != JumpKind::Fall) return false;
    failPageOpen_ = true;
    return true;
}

bool Climb::TimeOut() {
    if (state_ != ClimbState::Climbing) return false;
    state_ = ClimbState::Failed;
    // With the kind back to None, a late Arrive is ignored and DropEnded cannot open the page a
    // second time.
    flight_ = {};  // a jump in flight counts no more
    failPageOpen_ = true;
    return true;
}

bool Climb::Restart() {
    if (!failPageOpen_) return false;
    failPageOpen_ = false;
    // Without this, a jump cut off by the time-out would keep the taps off after the restart.
    inFlight_ = false;
    flight_ = {};
    state_ = ClimbState::Climbing;
    return true;
}

bool Climb::ClaimPrize() {
    if (!prizePageOpen_) return false;
    prizePageOpen_ = false;
    return true;
}

int Climb::ReseatBranch() const {
    if (cStep_ <= 0 || cStep_ > TreeCount()) return 0;
    return rows_[static_cast<size_t>(cStep_ - 1)].right ? 1 : 2;
}

}  // namespace jumpgame
