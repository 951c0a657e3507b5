// The climb's rules: taps on the shown or hidden side, landings, the top, falls, the time-out and
// the second chance, as tables of events and the state, pages and taps they leave.
#include "game/jumpgame/climb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jumpgame {
namespace {

// Rows 1-4 both sides, row 5 only left, row 6 only right (a plant of six rows).
std::vector<TreeRow> SixRows() {
    // A default row has both branches, so only rows 5 and 6, at indices 4 and 5, need their sides
    // given.
    std::vector<TreeRow> rows(4);
    rows.push_back({.right = false, .left = true});
    rows.push_back({.right = true, .left = false});
    return rows;
}

// Each value stands for one call on Climb, so a case can be written as a plain list. Left and
// Right are taps; Arrive ends a jump in the air, and DropEnded ends the drop that follows a failed
// one.
enum class Ev { Left, Right, Arrive, DropEnded, TimeOut, Restart, Claim };

// Runs events on a fresh climb and counts the pages they open and the grants they make.
struct ClimbRun {
    Climb climb{SixRows()};
    // Totals over the whole run, unlike the climb's own flags, which tell only what is open at the
    // end.
    int failPagesOpened = 0, prizesClaimed = 0, restarts = 0;

    void Do(Ev ev) {
        switch (ev) {
            case Ev::Left: climb.Tap(Side::Left); break;
            case Ev::Right: climb.Tap(Side::Right); break;
            case Ev::Arrive: climb.Arrive(); break;
            // The call returns whether it opened the page, and adding that bool counts 1 or 0.
            // What Tap and Arrive return is dropped here and checked in
            // EachTapIsAnsweredWithItsJump.
            case Ev::DropEnded: failPagesOpened += climb.DropEnded(); break;
            case Ev::TimeOut: failPagesOpened += climb.TimeOut(); break;
            case Ev::Restart: restarts += climb.Restart(); break;
            case Ev::Claim: prizesClaimed += climb.ClaimPrize(); break;
        }
    }
};

std::vector<Ev> Join(std::initializer_list<std::vector<Ev>> parts) {
    std::vector<Ev> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each tap is followed by its landing, because a tap in the air is ignored. The sides alternate,
// which is allowed as these four rows show both.
const std::vector<Ev> kToRow4 = {Ev::Right, Ev::Arrive, Ev::Left, Ev::Arrive, Ev::Right, Ev::Arrive, Ev::Left, Ev::Arrive};
// Continues with the only branch of row 5, left, and the only one of row 6, right. It is built
// from kToRow4, so it must stay below it.
const std::vector<Ev> kToTopRow = Join({kToRow4, {Ev::Left, Ev::Arrive, Ev::Right, Ev::Arrive}});

TEST(ClimbTest, EventsLeaveTheClimbInOneState) {
    struct Row {
        std::string name;
        std::vector<Ev> events;
        ClimbState state;
        // The last row landed on, not the one aimed at: it is still 0 after the first tap, and
        // stays 6 when the pet jumps on to the top.
        int step;
        bool tapsOn, failPage, prizePage;
        // A case can end with the page closed and still count 1 here, as when a second chance
        // closes the fail page.
        int failPagesOpened, prizesClaimed, restarts;
    };
    // The cases with a late event matter most. When time runs out during a fall, the climb has
    // already failed, so TimeOut adds nothing and DropEnded opens the single page. When a second
    // chance comes before the landing of a cut-off jump, that landing is ignored: the step stays 4
    // and the taps stay on.
    const Row rows[] = {
        {"fresh", {}, ClimbState::Ground, 0, true, false, false, 0, 0, 0},
        {"a time-out on the ground does nothing", {Ev::TimeOut}, ClimbState::Ground, 0, true, false, false, 0, 0, 0},
        {"in the air the taps are off", {Ev::Left}, ClimbState::Climbing, 0, false, false, false, 0, 0, 0},
        {"a landing turns them on", {Ev::Left, Ev::Arrive}, ClimbState::Climbing, 1, true, false, false, 0, 0, 0},
        {"four rows on either side", kToRow4, ClimbState::Climbing, 4, true, false, false, 0, 0, 0},
        {"a tap at a hidden branch fails at once", Join({kToRow4, {Ev::Right}}), ClimbState::Failed, 4, false, false,
         false, 0, 0, 0},
        {"the fail page opens after the drop", Join({kToRow4, {Ev::Right, Ev::Arrive, Ev::DropEnded}}),
         ClimbState::Failed, 4, false, true, false, 1, 0, 0},
        {"a time-out during the fall opens one fail page",
         Join({kToRow4, {Ev::Right, Ev::TimeOut, Ev::Arrive, Ev::DropEnded}}), ClimbState::Failed, 4, false, true,
         false, 1, 0, 0},
        {"the second chance climbs on from the row",
         Join({kToRow4, {Ev::Right, Ev::Arrive, Ev::DropEnded, Ev::Restart}}), ClimbState::Climbing, 4, true, false,
         false, 1, 0, 1},
        {"and the shown side goes on",
         Join({kToRow4, {Ev::Right, Ev::Arrive, Ev::DropEnded, Ev::Restart, Ev::Left, Ev::Arrive}}),
         ClimbState::Climbing, 5, true, false, false, 1, 0, 1},
        {"a time-out turns the taps off", Join({kToRow4, {Ev::TimeOut}}), ClimbState::Failed, 4, false, true, false,
         1, 0, 0},
        {"taps after a time-out do nothing", Join({kToRow4, {Ev::TimeOut, Ev::Left, Ev::Arrive, Ev::Right}}),
         ClimbState::Failed, 4, false, true, false, 1, 0, 0},
        {"a jump in flight at the time-out ends failed", Join({kToRow4, {Ev::Left, Ev::TimeOut, Ev::Arrive}}),
         ClimbState::Failed, 4, false, true, false, 1, 0, 0},
        {"a second chance before a late landing", Join({kToRow4, {Ev::Left, Ev::TimeOut, Ev::Restart, Ev::Arrive}}),
         ClimbState::Climbing, 4, true, false, false, 1, 0, 1},
        {"a second chance without a fail page does nothing", Join({kToRow4, {Ev::Restart}}), ClimbState::Climbing, 4,
         true, false, false, 0, 0, 0},
        {"a second chance twice counts once", Join({kToRow4, {Ev::TimeOut, Ev::Restart, Ev::Restart}}),
         ClimbState::Climbing, 4, true, false, false, 1, 0, 1},
        {"the last row", kToTopRow, ClimbState::Climbing, 6, true, false, false, 0, 0, 0},
        {"the tap at the top wins at once", Join({kToTopRow, {Ev::Left}}), ClimbState::Won, 6, false, false, false, 0,
         0, 0},
        {"a time-out in the last jump changes nothing", Join({kToTopRow, {Ev::Right, Ev::TimeOut, Ev::Arrive}}),
         ClimbState::Won, 6, false, false, true, 0, 0, 0},
        {"the prize page opens on landing", Join({kToTopRow, {Ev::Right, Ev::Arrive}}), ClimbState::Won, 6, false,
         false, true, 0, 0, 0},
        {"the prize is claimed once", Join({kToTopRow, {Ev::Right, Ev::Arrive, Ev::Claim, Ev::Claim}}),
         ClimbState::Won, 6, false, false, false, 0, 1, 0},
        {"a late second chance after a win restarts nothing",
         Join({kToTopRow, {Ev::Right, Ev::Arrive, Ev::Claim, Ev::Restart, Ev::Left}}), ClimbState::Won, 6, false,
         false, false, 0, 1, 0},
        {"no prize before the pet lands on top", Join({kToTopRow, {Ev::Right, Ev::Claim}}), ClimbState::Won, 6, false,
         false, false, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // A new climb for each row, so no state or count carries over from the case before.
        ClimbRun run;
        for (Ev ev : row.events) run.Do(ev);
        const Climb& c = run.climb;
        EXPECT_EQ(c.State(), row.state) << row.name;
        EXPECT_EQ(c.Step(), row.step) << row.name;
        EXPECT_EQ(c.TapsOn(), row.tapsOn) << row.name;
        EXPECT_EQ(c.FailPageOpen(), row.failPage) << row.name;
        EXPECT_EQ(c.PrizePageOpen(), row.prizePage) << row.name;
        EXPECT_EQ(run.failPagesOpened, row.failPagesOpened) << row.name;
        EXPECT_EQ(run.prizesClaimed, row.prizesClaimed) << row.name;
        EXPECT_EQ(run.restarts, row.restarts) << row.name;
    }
}

TEST(ClimbTest, EachTapIsAnsweredWithItsJump) {
    Climb climb(SixRows());
    // The jump reports the row it aims at, counted from 1, while Step() still gives the row below
    // until the landing.
    const Jump first = climb.Tap(Side::Right);
    EXPECT_EQ(first.kind, JumpKind::ToBranch);
    EXPECT_EQ(first.row, 1);
    EXPECT_TRUE(first.startsCountdown) << "the countdown starts with the first jump, not before";
    EXPECT_FALSE(first.stopsCountdown);
    // The refused tap leaves the running jump alone, so the next Arrive still lands on row 1.
    EXPECT_EQ(climb.Tap(Side::Left).kind, JumpKind::None) << "no tap while in the air";
    EXPECT_EQ(climb.Arrive(), Arrival::Landed);
    const Jump second = climb.Tap(Side::Left);
    EXPECT_FALSE(second.startsCountdown);
    EXPECT_EQ(second.row, 2);
    climb.Arrive();
    // Climbs rows 3 and 4, the last that have both branches, so the next tap on the right meets a
    // missing one.
    for (int i = 0; i < 2; ++i) {
        climb.Tap(Side::Left);
        climb.Arrive();
    }
    const Jump fall = climb.Tap(Side::Right);
    EXPECT_EQ(fall.kind, JumpKind::Fall) << "row 5 has no right branch";
    EXPECT_EQ(fall.row, 5);
    // The countdown ends at the tap itself, before the pet has come down.
    EXPECT_TRUE(fall.stopsCountdown);
    // The end of a failed jump is reported as a drop, which tells the caller to play the fall
    // before DropEnded. It also uses up the jump, so a repeated call has nothing left to end.
    EXPECT_EQ(climb.Arrive(), Arrival::Drop);
    EXPECT_EQ(climb.Arrive(), Arrival::Ignored) << "one arrival per jump";
}

TEST(ClimbTest, ElevenTapsClimbTenRowsAndTheTop) {
    Climb climb(std::vector<TreeRow>(10));
    int taps = 0;
    // Both a win and a failure turn the taps off and end the loop, which is why the state is
    // checked after it.
    while (climb.TapsOn()) {
        const Jump jump = climb.Tap(taps % 2 ? Side::Left : Side::Right);
        ++taps;
        const Arrival arrival = climb.Arrive();
        if (jump.kind == JumpKind::ToTop) {
            EXPECT_TRUE(jump.stopsCountdown);
            // The top counts as one row past the last, so ten rows give 11.
            EXPECT_EQ(jump.row, 11);
            EXPECT_EQ(arrival, Arrival::Top);
        }
    }
    EXPECT_EQ(taps, 11);
    EXPECT_EQ(climb.State(), ClimbState::Won);
}

TEST(ClimbTest, TheSecondChanceSeatsThePetOnItsRowsRightBranchWhenShownElseTheLeft) {
    struct Row {
        std::vector<Side> taps;
        // 0 is the ground, 1 the right branch and 2 the left. The side last tapped does not
        // matter: after a single tap on the left the pet is seated on 1, because row 1 shows its
        // right branch too. Row 5 shows only the left and gives 2, row 6 only the right and gives
        // 1.
        int reseat;
    };
    const Row rows[] = {
        {{}, 0},
        {{Side::Left}, 1},
        {{Side::Right, Side::Right, Side::Right, Side::Right, Side::Left}, 2},
        {{Side::Right, Side::Right, Side::Right, Side::Right, Side::Left, Side::Right}, 1},
    };
    for (const Row& row : rows) {
        Climb climb(SixRows());
        for (Side side : row.taps) {
            climb.Tap(side);
            climb.Arrive();
        }
        // On the ground this does nothing, so the first case reads its 0 from a climb that has not
        // started. In the others the seat is read while the climb is failed, before any restart.
        climb.TimeOut();
        // Makes sure that each tap really climbed one row; otherwise the seat below would belong
        // to another row.
        EXPECT_EQ(climb.Step(), static_cast<int>(row.taps.size()));
        EXPECT_EQ(climb.ReseatBranch(), row.reseat) << row.taps.size();
    }
}

}  // namespace
}  // namespace jumpgame
