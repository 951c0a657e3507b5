#pragma once
// The food game's rules apart from any node: the tray and its wishes, what a count means, the
// reward picture. Foods are the pictures "find" + k, k from 50 to 69; k above 60 needs an advert.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/babies/maker_steps.h"

namespace babies {

inline constexpr int kTraySize = 20;
inline constexpr int kFirstFood = 50;
inline constexpr int kFreeFoodLast = 60;
inline constexpr int kRightFoodsToWin = 8;
inline constexpr float kStepDelay = 1.5f;    // from a food eaten to the next deal or the shower
inline constexpr float kInputBlock = 2.0f;   // the input-blocking page after a tap
inline constexpr float kShowerSeconds = 5.0f;
inline constexpr float kFallPeriod = 0.25f;
inline constexpr float kFallPeriodAfterAdvert = 0.3f;

inline bool IsAdvertFood(int k) { return k > kFreeFoodLast; }

struct FoodDeal {
    std::array<int, kTraySize> foods{};  // the picture number of tray position i + 1
    std::vector<int> freeDemand;         // positions of free foods not wished for
    std::vector<int> adDemand;           // positions of advert foods not wished for
    int demandNum1 = 0;                  // the wished positions (1 to 20)
    int demandNum2 = 0;
};

// A new tray (all twenty foods in a random order) and two wishes at different positions: the
// first always a free food, the second free for the counts 0, 2 and 4 and an advert food after.
FoodDeal DealFoods(int totalsucceed, const Draw& draw);

// After a food is eaten with this count: a new pair is dealt (2, 4, 6), the shower starts (8).
inline bool DealsAfter(int count) { return count == 2 || count == 4 || count == 6; }

// The grey cover over milestone m (1, 2, 3, and 4 for the gift) shows while count < 2 m.
inline bool CoverShown(int milestone, int count) { return count < 2 * milestone; }

// The prize's picture: "bui_toushi_" + (n - 1), "bui_earring_" + (n - 1), "bui_eye_" + n,
// "bui_facedecor_" + (n - 1), "bui_necklace_" + (n - 1); "gold" for anything else.
std::string GetUIName(std::string_view part, int n);

}  // namespace babies
