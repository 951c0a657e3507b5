// A fish's wish cycle (every transition with its delays, both ends of each range reached), its
// swimming legs, its gold clock, and a fish that is asked for food before its first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "game/records/game_data.h"
#include "engine/core/destroy.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/drag_components.h"
#include "tests/game/home/fish/fish_fixture.h"

namespace home::test {
namespace {

using engine::Node;

class FishCycleTest : public ::testing::Test {
  protected:
    Aquarium a;
};

// Each row starts every fish of a crowd in one state and watches for the moment it has no wish
// (nor a heart showing), then for the next wish and its delay in whole seconds.
TEST_F(FishCycleTest, EveryTransitionOfTheWishCycleWaitsItsWholeSecondRange) {
    using Setup = std::function<void(Fish*)>;
    const Setup asFood = [](Fish* f) { f->ShowFoodDiamond(); };
    const Setup asMedicine = [](Fish* f) { f->GenerateMedicineDemand(); };
    const Setup asAdvert = [](Fish* f) { f->GenerateADDemand(); };
    const auto thenTap = [](Setup first) {
        return [first](Fish* f) {
            first(f);
            f->DemandClick(f->GetNode());
        };
    };
    struct Row {
        const char* name;
        Setup setup;
        double wishEndsAfter;  // seconds from the setup to "no wish"
        const char* next;
        int min, max;
    };
    const Row rows[] = {
        {"created", [](Fish* f) { f->ShowNormalFish(); }, 0, Fish::kFood, 20, 39},
        {"food times out", asFood, Fish::kFoodTimeout, Fish::kFood, 20, 39},
        {"fed by a tap", thenTap(asFood), 1.3, Fish::kMedicine, 20, 39},
        {"medicine times out", asMedicine, Fish::kMedicineTimeout, Fish::kMedicine, 30, 59},
        {"healed by a tap", thenTap(asMedicine), 1.3, Fish::kAdvert, 10, 19},
        {"advert tapped", thenTap(asAdvert), 0.3, Fish::kFood, 20, 49},
        {"advert times out", asAdvert, Fish::kAdvertTimeout, Fish::kFood, 20, 49},
    };
    constexpr int kCrowd = 250;
    constexpr double kFrame = 0.05;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Fish*> crowd;
        for (int i = 0; i < kCrowd; ++i) {
            Fish* fish = a.AddFish({static_cast<float>(i % 10), 0, 0});
            // Only the clocks count here: no contacts between the fish of the crowd.
            engine::DestroyImmediate(fish->GetNode()->GetComponent<engine::Collider2D>());
            crowd.push_back(fish);
        }
        a.Run(0.1);
        const double start = a.Now();
        for (Fish* fish : crowd) {
            fish->CancelInvoke("GenerateFoodDemand");
            row.setup(fish);
        }
        std::vector<double> wishEnded(kCrowd, -1);
        std::vector<int> delays(kCrowd, -1);
        std::map<std::string, int> nextWishes;
        const double limit = row.wishEndsAfter + row.max + 2;
        while (a.Now() - start < limit &&
               std::count(delays.begin(), delays.end(), -1) > 0) {
            a.Run(kFrame, kFrame);
            for (int i = 0; i < kCrowd; ++i) {
                Fish* fish = crowd[i];
                if (delays[i] >= 0) continue;
                const bool heart = Aquarium::Shown(fish->GetNode()->FindChild("heart"));
                if (wishEnded[i] < 0) {
                    if (fish->cDemand.empty() && !heart) wishEnded[i] = a.Now();
                } else if (!fish->cDemand.empty()) {
                    delays[i] = static_cast<int>(std::lround(a.Now() - wishEnded[i]));
                    ++nextWishes[fish->cDemand];
                }
            }
        }
        EXPECT_EQ(nextWishes, (std::map<std::string, int>{{row.next, kCrowd}}));
        for (double ended : wishEnded) ASSERT_NEAR(ended - start, row.wishEndsAfter, 0.11);
        EXPECT_EQ(*std::min_element(delays.begin(), delays.end()), row.min);
        EXPECT_EQ(*std::max_element(delays.begin(), delays.end()), row.max);
        for (Fish* fish : crowd) engine::Destroy(fish->GetNode());
        a.Run(0.1);
    }
}

TEST_F(FishCycleTest, EachWishShowsItsBubbleAndPulsesItsToolButton) {
    struct Case {
        void (Fish::*ask)();
        const char* wish;
        const char* sprite;
        const char* button;  // pulsed on the hub, or none
        float timeout;
    };
    const Case cases[] = {
        {&Fish::GenerateFoodDemand, Fish::kFood, "bubblefood", "BtnContainer/food/main", 15},
        {&Fish::GenerateMedicineDemand, Fish::kMedicine, "bubblemedicine", "BtnContainer/medicine/main", 15},
        {&Fish::GenerateADDemand, Fish::kAdvert, "tv", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wish);
        Fish* fish = a.AddFish();
        a.Run(0.1);
        fish->CancelInvoke();
        (fish->*c.ask)();
        EXPECT_EQ(fish->cDemand, c.wish);
        EXPECT_EQ(Aquarium::BubbleSprite(fish), c.sprite);
        EXPECT_TRUE(Aquarium::Shown(fish->demandTrans));
        EXPECT_EQ(fish->demandTrans->GetComponent<engine::SpriteTouch>()->IsEnabled(), c.button == nullptr);
        if (c.button) { EXPECT_TRUE(engine::Tween::IsTweening(a.uiRoot->Find(c.button))); }
        a.Run(c.timeout - 0.1);
        EXPECT_EQ(fish->cDemand, c.wish);
        a.Run(0.15);
        EXPECT_EQ(fish->cDemand, "");
        EXPECT_FALSE(Aquarium::Shown(fish->demandTrans));
        engine::Destroy(fish->GetNode());
        a.Run(0.1);
    }
}

TEST_F(FishCycleTest, AFishAskedForFoodBeforeItsFirstFrameReachesTheHub) {
    // As under the light beam: the fish is made disabled and asked at once.
    Fish* fish = a.AddFish({0, 3, 0});
    fish->SetEnabled(false);
    fish->ShowFoodDiamond();
    EXPECT_EQ(fish->fishNum, 1);
    EXPECT_EQ(fish->gameUI.Get(), a.hub);
    EXPECT_EQ(fish->cDemand, Fish::kFood);
    EXPECT_TRUE(Aquarium::Shown(fish->demandTrans));
    EXPECT_TRUE(fish->foodseq.IsActive());
    EXPECT_TRUE(engine::Tween::IsTweening(a.uiRoot->Find("BtnContainer/food/main")));
    // Still disabled it stays in place; once enabled it swims.
    a.Run(1);
    EXPECT_EQ(fish->GetNode()->GetPosition(), (engine::Vec3{0, 3, 0}));
    fish->SetEnabled(true);
    a.Run(1);
    EXPECT_TRUE(fish->moveseq.IsPlaying());
    EXPECT_NE(fish->GetNode()->GetPosition(), (engine::Vec3{0, 3, 0}));
}

TEST_F(FishCycleTest, KindsComeFromTheDigitsAfterFish) {
    const std::pair<const char*, int> cases[] = {
        {"fish1", 1}, {"fish40", 40}, {"fish07", 7}, {"fish", 0}, {"fishy", 0}, {"fish3a", 0}, {"creatures_3", 0},
    };
    for (auto [name, kind] : cases) EXPECT_EQ(Fish::KindFromName(name), kind) << name;
}

TEST_F(FishCycleTest, LegsStayInTheTankTurnTheFishAndLastEightToTwelveSeconds) {
    // The tank root sits at the origin, so the fish's world x is its local x.
    for (float startX : {-8.5f, 0.0f, 8.5f}) {
        SCOPED_TRACE(startX);
        Fish* fish = a.AddFish({startX, 0, 0});
        Node* node = fish->GetNode();
        a.Run(0.05);
        engine::Tween leg = fish->moveseq;
        engine::Vec3 from = node->GetLocalPosition();
        double legStart = a.Now() - 0.05;
        float facing = 0;
        for (int legs = 0; legs < 30;) {
            a.Run(0.05);
            if (fish->moveseq == leg) {
                if (a.Now() - legStart > 0.15 && facing == 0) facing = node->GetLocalScale().x;
                continue;
            }
            // A leg arrived: where it ended is its target.
            ++legs;
            const engine::Vec3 to = node->GetLocalPosition();
            const double seconds = a.Now() - legStart;
            EXPECT_GE(seconds, 8.1 - 0.11);
            EXPECT_LE(seconds, 12.1 + 0.11);
            EXPECT_LE(std::abs(to.y), 5.0f);
            EXPECT_EQ(to.z, 0.0f);
            EXPECT_LE(std::abs(to.x), 9.0f);
            // A side step of at most 3.8, or a target drawn again near the edge it would pass.
            EXPECT_TRUE(std::abs(to.x - from.x) <= 3.8f + 1e-4f || std::abs(to.x) >= 6.0f)
                << from.x << " -> " << to.x;
            // Facing right (negative scale) exactly when it swam towards a larger x.
            EXPECT_FLOAT_EQ(facing, to.x > from.x ? -0.7f : 0.7f) << from.x << " -> " << to.x;
            leg = fish->moveseq;
            legStart = a.Now() - 0.05;
            from = to;
            facing = 0;
        }
        engine::Destroy(node);
        a.Run(0.05);
    }
}

TEST_F(FishCycleTest, GoldIsProducedOnAClockDrawnOnce) {
    records::GameData::Instance().SaveFishGetGold(0);
    Fish* fish = a.AddFish();
    std::vector<double> paydays;
    int last = records::GameData::Instance().FishGetGold;
    while (paydays.size() < 3 && a.Now() < 200) {
        a.Run(0.1, 0.1);
        const int now = records::GameData::Instance().FishGetGold;
        if (now != last) {
            EXPECT_EQ(now - last, kGold);
            paydays.push_back(a.Now());
            last = now;
        }
    }
    ASSERT_EQ(paydays.size(), 3u);
    const double first = paydays[0] - 0.02;  // the fish started in the fixture's first frame
    const double period = paydays[1] - paydays[0];
    EXPECT_GE(first, 30 - 0.2);
    EXPECT_LE(first, 49 + 0.2);
    EXPECT_GE(period, 30 - 0.2);
    EXPECT_LE(period, 49 + 0.2);
    EXPECT_NEAR(paydays[2] - paydays[1], period, 0.11);
    engine::Destroy(fish->GetNode());
    a.Run(0.1);
    records::GameData::Instance().SaveFishGetGold(0);
}

}  // namespace
}  // namespace home::test
