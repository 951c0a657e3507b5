/*
 * Deals the tray of foods with its two wishes, and turns a reward's part and number into a picture
 * name. All chance comes in through `draw`, so the same draws give the same deal.
 */
#include "game/babies/food_rules.h"

namespace babies {

namespace {

// Removes what it returns, so nothing is drawn twice. The list must not be empty.
int TakeAt(std::vector<int>& from, const Draw& draw) {
    const size_t at = static_cast<size_t>(draw(0, static_cast<int>(from.size())));
    const int value = from[at];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
    return value;
}

}  // namespace

FoodDeal DealFoods(int totalsucceed, const Draw& draw) {
    FoodDeal deal;
    std::vector<int> unused;
    for (int k = kFirstFood; k < kFirstFood + kTraySize; ++k) unused.push_back(k);
    for (int i = 1; i <= kTraySize; ++i) {
        const int k = TakeAt(unused, draw);
        deal.foods[static_cast<size_t>(i - 1)] = k;
        (IsAdvertFood(k) ? deal.adDemand : deal.freeDemand).push_back(i);
    }
    deal.demandNum1 = TakeAt(deal.freeDemand, draw);
    // With 0, 2 or 4 right foods both wishes are free foods; otherwise the second is an advert
    // food. Either way it differs from the first, which has already left freeDemand.
    const bool freeSecond = totalsucceed == 0 || totalsucceed == 2 || totalsucceed == 4;
    deal.demandNum2 = TakeAt(freeSecond ? deal.freeDemand : deal.adDemand, draw);
    return deal;
}

std::string GetUIName(std::string_view part, int n) {
    if (part == "btoushi") return "bui_toushi_" + std::to_string(n - 1);
    if (part == "bearring") return "bui_earring_" + std::to_string(n - 1);
    // Eyes keep their number while the other parts count from 0: "beye" 3 gives "bui_eye_3",
    // "bearring" 3 gives "bui_earring_2".
    if (part == "beye") return "bui_eye_" + std::to_string(n);
    if (part == "bfacedecor") return "bui_facedecor_" + std::to_string(n - 1);
    if (part == "bnecklace") return "bui_necklace_" + std::to_string(n - 1);
    return "gold";
}

}  // namespace babies
