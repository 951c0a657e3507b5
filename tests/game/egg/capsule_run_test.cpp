// The capsule machine's rules: what scripted draws put in a capsule (item or gold, which lock
// list, a malformed or exhausted reward), and a run's stages with the advert answers that count
// only where they belong.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/egg/capsule_run.h"

namespace egg {
namespace {

// Feeds OpenCapsule scripted draws and lock-list answers, and steps a CapsuleRun by hand, so each
// expected value follows from numbers written in the test. Scripted returns a closure over the
// caller's deque, which must therefore outlive the DrawInt and shows afterwards what is left
// undrawn. The run tests take the stages in the order Begin, Dropped, Open, Opened, Claim,
// CheckRewardOver; the last call either goes on to another capsule or leaves the run idle.
DrawInt Scripted(std::deque<int>& script) {
    return [&script](int lo, int hi) {
        // ADD_FAILURE does not leave the function, so lo is returned to avoid front() on an empty
        // deque.
        if (script.empty()) {
            ADD_FAILURE() << "an unscripted draw from " << lo << " to " << hi;
            return lo;
        }
        const int v = script.front();
        script.pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}

// Draws (a, then c and the lock list's answer for item capsules, then the gold) -> capsule.
TEST(CapsuleTest, ScriptedDrawsGiveItemsFromTheRightListOrGold) {
    struct Row {
        const char* name;
        bool firstDone;
        std::deque<int> draws;
        std::string dress, makeup;  // what the lock lists answer
        bool itemDraw, item;
        std::string part;
        int num, gold;
        const char* asked;  // which list was asked: "dress", "makeup" or ""
    };
    // In the exhausted row, a = 1 makes an item draw, c = 0 asks the dress list, and its answer
    // diamond_30 is refused, so the third draw, 20, becomes the gold. itemDraw stays true there
    // while item is false.
    const std::vector<Row> rows = {
        {"the first capsule ever, a = 3, c = 0", false, {3, 0}, "hair_2", "eye_3", true, true, "hair", 2, 0, "dress"},
        {"one in four, c = 1", true, {1, 1}, "hair_2", "eyeshadow_3", true, true, "eyeshadow", 3, 0, "makeup"},
        {"a = 2 after the first: gold", true, {2, 24}, "hair_2", "eye_3", false, false, "", 0, 24, ""},
        {"a = 4: gold at the top of the range", true, {4, 29}, "hair_2", "eye_3", false, false, "", 0, 29, ""},
        {"an exhausted part: gold, never 30", true, {1, 0, 20}, "diamond_30", "eye_3", true, false, "", 0, 20, "dress"},
        {"no '_'", true, {1, 0, 21}, "hair2", "", true, false, "", 0, 21, "dress"},
        {"two '_'", true, {1, 1, 22}, "", "eye_shadow_3", true, false, "", 0, 22, "makeup"},
        {"no number", true, {1, 0, 23}, "hair_x", "", true, false, "", 0, 23, "dress"},
        {"a negative number", true, {1, 0, 25}, "hair_-2", "", true, false, "", 0, 25, "dress"},
        {"nothing at all", true, {1, 1, 26}, "", "", true, false, "", 0, 26, "makeup"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Scripted pops what it hands out, so it works on a copy of the const row.
        std::deque<int> script = row.draws;
        // Stays empty unless the callback runs, which is how the plain gold rows show that no lock
        // list was asked.
        std::string asked;
        const Capsule capsule = OpenCapsule(row.firstDone, Scripted(script), [&](bool makeup) {
            asked = makeup ? "makeup" : "dress";
            return makeup ? row.makeup : row.dress;
        });
        // Scripted already fails on a draw too many; this catches a draw too few.
        EXPECT_TRUE(script.empty()) << "every scripted draw used";
        EXPECT_EQ(capsule.itemDraw, row.itemDraw);
        EXPECT_EQ(capsule.item, row.item);
        EXPECT_EQ(capsule.part, row.part);
        EXPECT_EQ(capsule.num, row.num);
        EXPECT_EQ(capsule.gold, row.gold);
        EXPECT_EQ(asked, row.asked);
        if (row.item) {
            EXPECT_EQ(capsule.reward, row.part + "_" + std::to_string(row.num));
        }
    }
}

TEST(CapsuleRunTest, ATwistIsOneCapsuleAndTheAdvertRunFiveEachClaimedInTurn) {
    CapsuleRun run;
    // Both passes share one run, so the second also shows that a finished run can begin again.
    for (int capsules : {1, kAdvertRun}) {
        SCOPED_TRACE(capsules);
        ASSERT_TRUE(run.Idle());
        ASSERT_TRUE(run.Begin(capsules));
        EXPECT_FALSE(run.Begin(capsules)) << "no second run while one goes";
        int dropped = 0;
        bool more = true;
        while (more) {
            ++dropped;
            run.Dropped();
            EXPECT_FALSE(run.Claim()) << "a closed capsule is not claimed";
            ASSERT_TRUE(run.Open());
            EXPECT_FALSE(run.Open());
            // True stands for gold and false for an item: the first capsule holds an item, the
            // second gold, and so on, so both kinds go through Claim.
            run.Opened(dropped % 2 == 0);
            ASSERT_TRUE(run.Claim());
            EXPECT_FALSE(run.Claim()) << "claimed once";
            // True means another capsule has to drop; with a count of 1 the first check already
            // ends the loop.
            more = run.CheckRewardOver();
        }
        EXPECT_EQ(dropped, capsules);
        EXPECT_TRUE(run.Idle());
        EXPECT_EQ(run.TotalRewardTime, 0);
    }
}

// The advert answers by stage: which of the two would count.
TEST(CapsuleRunTest, AdvertsCountOnlyWhereTheyBelong) {
    struct Row {
        const char* stage;
        bool runAdvert, tripleAdvert;
    };
    CapsuleRun run;
    std::vector<Row> seen;
    auto look = [&](const char* stage) {
        seen.push_back({stage, run.AcceptsRunAdvert(), run.AcceptsTripleAdvert()});
    };
    look("idle");
    // Needs more than one capsule: after a run of one, CheckRewardOver would go idle and the item
    // stage below could not be reached.
    run.Begin(kAdvertRun);
    look("dropping");
    run.Dropped();
    look("closed");
    run.Open();
    look("opening");
    run.Opened(true);
    look("gold shown");
    run.Claim();
    look("gold claimed");
    run.CheckRewardOver();
    run.Dropped();
    run.Open();
    run.Opened(false);
    look("item shown");
    // The triple advert counts only between Opened(true) and Claim; an item at the same stage does
    // not accept it.
    const std::vector<Row> expected = {{"idle", true, false},       {"dropping", false, false},
                                       {"closed", false, false},    {"opening", false, false},
                                       {"gold shown", false, true}, {"gold claimed", false, false},
                                       {"item shown", false, false}};
    // Stops the test on a mismatch, because the loop indexes expected by the size of seen.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].runAdvert, expected[i].runAdvert) << expected[i].stage;
        EXPECT_EQ(seen[i].tripleAdvert, expected[i].tripleAdvert) << expected[i].stage;
    }
}

TEST(CapsuleRunTest, ACountAtOrBelowZeroEndsTheRun) {
    CapsuleRun run;
    // Both refusals must leave the run idle, or the Begin(1) below would be turned down.
    EXPECT_FALSE(run.Begin(0));
    EXPECT_FALSE(run.Begin(-2));
    ASSERT_TRUE(run.Begin(1));
    // Written straight into the field in the middle of a run: a count already below zero must end
    // the run as zero does, and be set back to 0.
    run.TotalRewardTime = -3;  // whatever drove it there
    EXPECT_FALSE(run.CheckRewardOver());
    EXPECT_TRUE(run.Idle());
    EXPECT_EQ(run.TotalRewardTime, 0);
}

}  // namespace
}  // namespace egg
