// The shops' rules: what a cell shows for an owned count, what a tap buys, and the catalogue's
// lists against the info files the home reads.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/home/decor_data.h"
#include "game/home/fish_data.h"
#include "game/shops/shop_rules.h"

namespace shops {
namespace {

// The info file as the repository holds it (the bake only ciphers it).
std::string InfoFile(const std::string& name) {
    std::ifstream in(std::string(CORAL_TEST_SOURCE_DIR) + "/assets/info/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShopRules, AnItemAtOrOverItsLimitIsFullAndCannotBeBought) {
    struct Row {
        int gold, price, owned, limit;
        ItemTap tap;
        const char* count;
    };
    const Row rows[] = {
        {120, 50, 0, 5, ItemTap::Buy, "0/5"},       // the starting gold buys a first fish
        {50, 50, 4, 5, ItemTap::Buy, "4/5"},        // exactly enough, one below the limit
        {49, 50, 4, 5, ItemTap::GoldShort, "4/5"},  // one coin short
        {0, 50, 0, 5, ItemTap::GoldShort, "0/5"},
        {999, 50, 5, 5, ItemTap::Full, "5/5"},  // at the limit
        {999, 50, 7, 5, ItemTap::Full, "7/5"},  // over it (an older record): full as well
        {0, 50, 5, 5, ItemTap::Full, "5/5"},    // full comes before the gold
        {10, 0, 0, 0, ItemTap::Full, "0/0"},    // a limit of 0 sells nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.count) + " with " + std::to_string(row.gold) + " gold");
        EXPECT_EQ(DecideItemTap(row.gold, row.price, row.owned, row.limit), row.tap);
        EXPECT_EQ(IsFull(row.owned, row.limit), row.tap == ItemTap::Full);
        EXPECT_EQ(CountText(row.owned, row.limit), row.count);
    }
}

TEST(ShopRules, APictureIsBoughtOnceAndAppliedOnTheNextTap) {
    struct Row {
        int number, flag, gold, price;
        PictureTap tap;
    };
    const Row rows[] = {
        {1, 0, 0, 300, PictureTap::Apply},  // number 1 is free
        {2, 1, 0, 300, PictureTap::Apply},  // bought earlier
        {2, 0, 300, 300, PictureTap::Buy}, {2, 0, 299, 300, PictureTap::GoldShort},
        {8, 2, 999, 300, PictureTap::Buy},  // only a flag of 1 counts as bought
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(DecidePictureTap(PictureBought(row.number, row.flag), row.gold, row.price),
                  row.tap);
    }
}

TEST(ShopRules, EveryListSellsWhatTheInfoFilesPriceAndNoMore) {
    const home::FishData fish(InfoFile("FishInfo"));
    const home::DecorData decor(InfoFile("DecorInfo"));
    ASSERT_GT(fish.GetFishPrice(1), 0) << "the fish info file reads";
    std::set<std::string> names;
    int cells = 0;
    for (std::span<const ShopList> shop :
         {std::span<const ShopList>(kFishShopLists), std::span<const ShopList>(kDecorShopLists)}) {
        for (const ShopList& list : shop) {
            SCOPED_TRACE(std::string(list.tab));
            for (int n = 1; n <= list.count; ++n) {
                EXPECT_TRUE(names.insert(std::string(list.cellPrefix) + std::to_string(n)).second);
                ++cells;
                const int price = list.kind == CellKind::Fish
                                      ? fish.GetFishPrice(n)
                                      : decor.GetDecorPrice(InfoType(list), n);
                EXPECT_GT(price, 0) << n;
                if (list.kind == CellKind::Picture) continue;
                const int limit = list.kind == CellKind::Fish
                                      ? fish.GetFishLimit(n)
                                      : decor.GetDecorLimit(InfoType(list), n);
                EXPECT_GT(limit, 0) << n;
                // The tank keeps one digit for a placed copy's index.
                if (list.kind == CellKind::Item && list.tab != "creatures") {
                    EXPECT_LE(limit, home::DecorData::kMaxPlacedCopies) << n;
                }
            }
        }
    }
    EXPECT_EQ(cells, 40 + 17 + 16 + 15 + 12 + 15 + 8 + 8);
    EXPECT_FALSE(names.contains("decor_16")) << "decor 16 to 21 are in the data but never sold";
    EXPECT_GT(decor.GetDecorPrice("decor", 21), 0);
}

TEST(ShopRules, InfoTypesAreTheCellNamesWithoutTheirNumber) {
    EXPECT_EQ(InfoType(kFishShopLists[1]), "creatures");
    EXPECT_EQ(InfoType(kDecorShopLists[0]), "coral");
    EXPECT_EQ(InfoType(kDecorShopLists[4]), "tankbg");
    EXPECT_EQ(InfoType(kDecorShopLists[5]), "tankdi");
}

}  // namespace
}  // namespace shops
