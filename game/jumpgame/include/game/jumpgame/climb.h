#pragma once
// Climb: the rules of one climb up the plant, apart from any scene so they can be checked alone.
//
// One state for the whole climb:
//   Ground    the pet stands at the foot; the countdown has not started
//   Climbing  the countdown runs; taps jump while no jump is in flight
//   Won       the top was tapped; the countdown stopped at that tap
//   Failed    a fall or the time-out; the taps are off until the second chance
//
// A tap is decided when it is made: a tap towards a hidden branch fails the climb at once and a
// tap at the top wins it at once, so a time-out that comes while the pet is still in the air
// cannot undo either. A time-out fails a climb whose jump is still in flight, and the jump's
// arrival then changes nothing. Once Won or Failed no tap, arrival or time-out does anything,
// so a win can never follow a loss and a loss never follows a win.
//
// The pages: the fail page opens once per failure (after the drop of a fall, or at the
// time-out), the prize page once per win (when the pet lands on top). The second chance works
// only while the fail page is open and the prize can be claimed only once while its page is
// open, so an advert reward arriving late does nothing.
#include <vector>

#include "game/jumpgame/tree_rows.h"

namespace jumpgame {

enum class ClimbState { Ground, Climbing, Won, Failed };
// A left tap aims at branch "2" of the next row, a right tap at branch "1".
enum class Side { Left, Right };

enum class JumpKind {
    None,      // the taps are off: nothing happens
    ToBranch,  // the pet jumps onto the next row's branch
    Fall,      // the branch on that side is hidden: the pet falls
    ToTop,     // the pet jumps from the last row onto the top
};

struct Jump {
    JumpKind kind = JumpKind::None;
    int row = 0;              // the row aimed at (treeCount + 1 for the top)
    Side side = Side::Left;
    bool startsCountdown = false;  // the first jump of the climb
    bool stopsCountdown = false;   // a fall or the top: the countdown and its due "clock" stop
};

enum class Arrival {
    Ignored,  // the climb ended while the pet was in the air
    Landed,   // the pet stands on the row: the taps are on again
    Drop,     // the pet reached a hidden branch: let it drop, then call DropEnded
    Top,      // the pet stands on top: the prize page opens
};

class Climb {
  public:
    explicit Climb(std::vector<TreeRow> rows);

    // A tap on the left or right area.
    Jump Tap(Side side);
    // The moves of the jump in flight ended.
    Arrival Arrive();
    // The drop of a fall ended; true when the fail page opens now.
    bool DropEnded();
    // The countdown ran out; true when that fails the climb now (the fail page opens).
    bool TimeOut();
    // The second chance, only while the fail page is open: back to climbing from the row the pet
    // stood on, the taps on, the fail page closed. False (nothing changed) otherwise.
    bool Restart();
    // Claims the prize, once, while the prize page is open; false otherwise.
    bool ClaimPrize();

    ClimbState State() const { return state_; }
    bool TapsOn() const { return state_ == ClimbState::Ground || (state_ == ClimbState::Climbing && !inFlight_); }
    bool FailPageOpen() const { return failPageOpen_; }
    bool PrizePageOpen() const { return prizePageOpen_; }
    // The row the pet stands on, 0 on the ground.
    int Step() const { return cStep_; }
    int TreeCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<TreeRow>& Rows() const { return rows_; }
    // The branch the pet is seated on again after the second chance: "1" when its row shows it,
    // else "2"; 0 on the ground.
    int ReseatBranch() const;

  private:
    std::vector<TreeRow> rows_;
    ClimbState state_ = ClimbState::Ground;
    int cStep_ = 0;
    Jump flight_;
    bool inFlight_ = false;
    bool failPageOpen_ = false;
    bool prizePageOpen_ = false;
};

}  // namespace jumpgame
