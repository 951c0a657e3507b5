// The food game's rules: every deal is a new order of the twenty foods with the wishes where they
// belong, what each count of right foods leads to, the prize's picture.
#include "game/babies/food_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace babies {
namespace {

TEST(FoodRules, EveryDealShowsAllTwentyFoodsWithTheWishesWhereTheyBelong) {
    // The fixed seed makes every run deal the same foods, so a failure can be repeated.
    std::mt19937 generator(3);
    // A Draw leaves out its upper end, while uniform_int_distribution includes it, hence hi - 1.
    const Draw draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(generator); };
    for (int count : {0, 2, 4, 6}) {
        for (int seed = 0; seed < 200; ++seed) {
            SCOPED_TRACE(count);
            const FoodDeal deal = DealFoods(count, draw);
            std::set<int> foods(deal.foods.begin(), deal.foods.end());
            // Twenty different numbers with 50 as the lowest and 69 as the highest must be every
            // number between them, so no food is missing.
            ASSERT_EQ(foods.size(), 20u);
            EXPECT_EQ(*foods.begin(), 50);
            EXPECT_EQ(*foods.rbegin(), 69);
            const auto adverts = std::count_if(deal.foods.begin(), deal.foods.end(), IsAdvertFood);
            EXPECT_EQ(adverts, 9) << "61 to 69 carry the advert mark";
            ASSERT_NE(deal.demandNum1, deal.demandNum2);
            // The demand numbers are positions counted from 1, not foods, so one is taken off to
            // index the deal.
            const int first = deal.foods[static_cast<size_t>(deal.demandNum1 - 1)];
            const int second = deal.foods[static_cast<size_t>(deal.demandNum2 - 1)];
            EXPECT_FALSE(IsAdvertFood(first)) << "the first wish is always free";
            // A count of 0, 2, 4 or 6 right foods asks for the first to fourth pair, so only 6 may
            // bring an advert food.
            EXPECT_EQ(IsAdvertFood(second), count == 6) << "only the fourth pair has an advert food";
            // The wished positions left the pools they came from.
            for (const std::vector<int>* pool : {&deal.freeDemand, &deal.adDemand}) {
                // The pools hold positions as well. One left in after being wished for could be
                // drawn a second time.
                EXPECT_EQ(std::count(pool->begin(), pool->end(), deal.demandNum1), 0);
                EXPECT_EQ(std::count(pool->begin(), pool->end(), deal.demandNum2), 0);
            }
            // Twenty positions less the two wished ones leave 18 over both pools together.
            EXPECT_EQ(deal.freeDemand.size() + deal.adDemand.size(), 18u);
        }
    }
}

TEST(FoodRules, EachCountOfRightFoodsLeadsToTheNextPairTheCoversAndTheShower) {
    struct Row {
        int count;
        bool deals;
        bool covers[4];  // milestones 1, 2, 3 and the gift
    };
    // Cover m goes once the count reaches 2 * m: at 4 the first two are gone, at 7 the gift is
    // still covered, at 8 it opens. A new pair is dealt after 2, 4 and 6 only; 0 and 8 are even
    // but deal nothing.
    const Row rows[] = {
        {0, false, {true, true, true, true}},   {1, false, {true, true, true, true}},
        {2, true, {false, true, true, true}},   {3, false, {false, true, true, true}},
        {4, true, {false, false, true, true}},  {6, true, {false, false, false, true}},
        {7, false, {false, false, false, true}}, {8, false, {false, false, false, false}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DealsAfter(row.count), row.deals) << row.count;
        for (int m = 1; m <= 4; ++m) EXPECT_EQ(CoverShown(m, row.count), row.covers[m - 1]) << row.count << " " << m;
    }
}

TEST(FoodRules, ThePrizesPictureFollowsItsList) {
    // The picture's number is the item less one for the lists whose first item takes the part off,
    // so "bearring" 16 shows 15. "beye" keeps its 7, and "diamond" gives "gold" without its
    // amount.
    const std::tuple<const char*, int, const char*> rows[] = {
        {"btoushi", 4, "bui_toushi_3"},       {"bearring", 16, "bui_earring_15"}, {"beye", 7, "bui_eye_7"},
        {"bfacedecor", 5, "bui_facedecor_4"}, {"bnecklace", 4, "bui_necklace_3"}, {"diamond", 30, "gold"},
    };
    for (const auto& [part, n, picture] : rows) EXPECT_EQ(GetUIName(part, n), picture) << part;
}

}  // namespace
}  // namespace babies
