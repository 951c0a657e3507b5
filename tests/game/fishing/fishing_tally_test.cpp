// The fishing game's score: what a catch is, what each kind brings, the bubble's fill in thirds,
// the pearl paying once and nothing counting after the third wanted fish.
#include <gtest/gtest.h>

#include <vector>

#include "game/fishing/fishing_tally.h"

namespace fishing {
namespace {

TEST(FishingTallyTest, ACatchIsJudgedByTheWantedNameAlone) {
    struct Row {
        const char* name;
        const char* wanted;
        CatchKind kind;
    };
    for (const Row& row : {Row{"fish7", "fish7", CatchKind::Wanted}, Row{"fish", "fish7", CatchKind::Other},
                           Row{"fish17", "fish7", CatchKind::Other}, Row{"pearl", "fish7", CatchKind::Pearl},
                           // Before the wanted fish is known nothing counts as wanted.
                           Row{"fish", "", CatchKind::Other}, Row{"", "", CatchKind::Other}}) {
        EXPECT_EQ(KindOfCatch(row.name, row.wanted), row.kind) << row.name << " / " << row.wanted;
    }
}

// A game's catches in order, each row what it brings.
TEST(FishingTallyTest, WantedFishFillTheBubbleByThirdsOthersAndThePearlNeverLowerIt) {
    struct Row {
        CatchKind kind;
        int gold;
        bool newWanted, newOther, finished, goesOn;
        float fill;
        int completeNum;
    };
    const std::vector<Row> game = {
        {CatchKind::Other, 0, false, true, false, true, 0.0f, 0},
        {CatchKind::Wanted, 0, true, false, false, true, 1.0f / 3, 1},
        {CatchKind::Pearl, kPearlGold, false, false, false, true, 1.0f / 3, 1},
        {CatchKind::Pearl, 0, false, false, false, true, 1.0f / 3, 1},  // pays once
        {CatchKind::Other, 0, false, true, false, true, 1.0f / 3, 1},
        {CatchKind::Wanted, 0, true, false, false, true, 2.0f / 3, 2},
        {CatchKind::Wanted, 0, false, false, true, false, 1.0f, 3},
        {CatchKind::Other, 0, false, false, true, false, 1.0f, 3},  // nothing after the end
    };
    FishingTally tally;
    for (size_t i = 0; i < game.size(); ++i) {
        const Row& row = game[i];
        const CatchOutcome out = tally.Catch(row.kind);
        SCOPED_TRACE("catch " + std::to_string(i));
        EXPECT_EQ(out.gold, row.gold);
        EXPECT_EQ(out.newWanted, row.newWanted);
        EXPECT_EQ(out.newOther, row.newOther);
        EXPECT_EQ(out.finished, row.finished);
        EXPECT_EQ(out.goesOn, row.goesOn);
        EXPECT_FLOAT_EQ(out.fill, row.fill);
        EXPECT_EQ(tally.completeNum, row.completeNum);
    }
    EXPECT_TRUE(tally.PearlTaken());
}

}  // namespace
}  // namespace fishing
