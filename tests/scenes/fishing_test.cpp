// The fishing game played through the whole program: from the aquarium into "fishing", the boat
// sliding in (no cast before it is there), casts by a tap anywhere, a catch of each kind (the
// wanted fish, another fish, the pearl) with what it brings, the third wanted fish opening the
// finish page, and its coins paying one gold each, the fifth going home.
//
// Catches are made certain by parking every swimmer off-screen and bringing the one to catch
// onto the hook while the line is out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/fishing/fish_col.h"
#include "game/fishing/fish_swim.h"
#include "game/fishing/fishing_game.h"
#include "game/fishing/fishing_ui.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr const char* kFishingRoot = "Canvas/UI";
constexpr const char* kFishingHook = "Canvas/UI/net/rod/hook";

class FishingScene : public ::testing::Test {
  protected:
    void Open(const BootSetup& setup = ReturningPlayer()) {
        ASSERT_TRUE(h.BootIntoMain(setup));
        goldAtHome = records::GameData::Instance().GetGoldNum();
        ASSERT_TRUE(h.ChangeScene("fishing", true, false));
        ASSERT_NE(Page(), nullptr);
        ASSERT_NE(Game(), nullptr);
    }
    bool WaitForBoat() {
        return h.StepUntil([this] { return Page()->BoatArrived() && Hook(); }, 4).has_value();
    }

    fishing::FishingUI* Page() const {
        engine::Node* root = h.Find(kFishingRoot);
        return root ? root->GetComponent<fishing::FishingUI>() : nullptr;
    }
    fishing::FishingGame* Game() const {
        engine::Node* root = h.Find("Game");
        return root ? root->GetComponent<fishing::FishingGame>() : nullptr;
    }
    fishing::fishCol* Hook() const {
        engine::Node* hook = h.Find(kFishingHook);
        return hook && hook->IsActiveInHierarchy() ? hook->GetComponent<fishing::fishCol>() : nullptr;
    }
    std::vector<engine::Node*> InWater(const std::string& name) const {
        return h.ChildrenNamed("Game/allfish", name);
    }
    int WaterCount() const {
        int n = 0;
        for (const auto& child : h.Find("Game/allfish")->Children())
            if (!child->IsDestroyQueued() && child->IsActiveSelf()) ++n;
        return n;
    }
    // Every swimmer stops, off-screen right, so only the fish brought to the hook is caught.
    void ParkSwimmers() {
        for (const auto& child : h.Find("Game/allfish")->Children()) {
            if (auto* swim = child->GetComponent<fishing::fishswim>()) swim->StopMove();
            child->SetLocalPosition(engine::Vec3(10, 0, 0));
        }
    }
    // A tap on open water.
    void TapWater() {
        const engine::Vec2 at{h.WindowSize().x * 0.5f, h.WindowSize().y * 0.7f};
        h.PointerDown(at);
        h.PointerUp(at);
    }
    // Casts and brings `target` onto the hook until it is hooked, then waits until it is landed.
    ::testing::AssertionResult Catch(engine::Node* target) {
        ParkSwimmers();
        fishing::fishCol* hook = Hook();
        if (!hook) return ::testing::AssertionFailure() << "no line";
        if (auto* swim = target->GetComponent<fishing::fishswim>()) swim->StopMove();
        const engine::Handle<engine::Node> wanted(target);
        TapWater();
        h.afterFrame = [&, wanted] {
            engine::Node* node = wanted.Get();
            fishing::fishCol* line = Hook();
            if (!node || !line || line->Hooked()) return;
            const engine::Vec3 bait = h.Find(std::string(kFishingHook) + "/bait")->GetPosition();
            node->SetPosition(engine::Vec3(bait.x, bait.y, node->GetPosition().z));
        };
        const bool hooked =
            h.StepUntil([&] { return Hook() && Hook()->Hooked() == wanted.Get(); }, 2).has_value();
        h.afterFrame = nullptr;
        if (!hooked) return ::testing::AssertionFailure() << "not hooked";
        if (!h.StepUntil([&] { return !Hook()->Hooked(); }, 2)) return ::testing::AssertionFailure() << "not landed";
        h.Step(0.6);  // the wanted fish's flight to the bubble
        return ::testing::AssertionSuccess();
    }
    float Fill() const {
        return h.Find("Canvas/UI/demand/bubble/fill")->GetComponent<engine::Image>()->GetFillAmount();
    }
    int Gold() const { return records::GameData::Instance().GetGoldNum(); }

    mutable SceneHarness h;
    int goldAtHome = 0;
};

TEST_F(FishingScene, NoCastBeforeTheBoatArrivesThenTheLineAndTheWishShow) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(h.Active("Canvas/UI/net"));
    EXPECT_FALSE(h.Active("Canvas/UI/demand"));
    EXPECT_EQ(Page()->targetfish, "");
    h.ClearSounds();
    TapWater();
    h.Step(0.3);
    EXPECT_EQ(h.CountSound("net"), 0) << "a tap before the boat arrives casts nothing";

    ASSERT_TRUE(WaitForBoat());
    EXPECT_TRUE(h.Active("Canvas/UI/demand"));
    EXPECT_EQ(Page()->targetfish, Game()->GettargetFish());
    EXPECT_EQ(h.SpriteOf("Canvas/UI/demand/bubble/main"), "ui_" + Game()->GettargetFish());
    EXPECT_EQ(InWater(Game()->GettargetFish()).size(), 3u);
    EXPECT_EQ(WaterCount(), 13);
    EXPECT_TRUE(h.Active("Game/shell/allpet/1")) << "no pet chosen: the first rides";
    for (int n = 2; n <= 9; ++n) EXPECT_FALSE(h.Active("Game/shell/allpet/" + std::to_string(n)));

    // A cast: the line grows to 1700 over 1.5 s and is back at 112 a second later; taps
    // during it are ignored.
    ParkSwimmers();
    auto* rod = engine::RectTransform::Of(h.Find("Canvas/UI/net/rod"));
    float longest = 0;
    h.afterFrame = [&] { longest = std::max(longest, rod->sizeDelta.y); };
    h.ClearSounds();
    TapWater();
    ASSERT_TRUE(Hook()->ismove);
    const double castAt = h.GameTime();
    h.Step(0.5);
    TapWater();
    ASSERT_TRUE(h.StepUntil([&] { return !Hook()->ismove; }, 3).has_value());
    h.afterFrame = nullptr;
    EXPECT_NEAR(h.GameTime() - castAt, 2.5, 0.1) << "1.5 s out, 1 s back";
    EXPECT_EQ(h.CountSound("net"), 1);
    EXPECT_NEAR(longest, 1700, 1);
    EXPECT_FLOAT_EQ(rod->sizeDelta.y, 112);
}

TEST_F(FishingScene, TheChosenPetRidesTheBoatWearingItsSticker) {
    BootSetup setup = ReturningPlayer();
    setup.ints.push_back({"ShowPetNum", 7});
    setup.ints.push_back({"PetHornNum7", 4});
    ASSERT_NO_FATAL_FAILURE(Open(setup));
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(h.Active("Game/shell/allpet/" + std::to_string(n)), n == 7) << "pet " << n;
    EXPECT_EQ(h.SpriteOf("Game/shell/allpet/7/slots/Horn/sticker"), "sticker_4");
    EXPECT_EQ(h.SpriteOf("Game/shell/allpet/7/slots/Body/body"), "petbody_7");
}

// One game: each kind of catch with what it brings, then the finish page and its coins.
TEST_F(FishingScene, ThreeWantedFishFillTheBubbleThePearlPaysOnceAndTheFifthCoinGoesHome) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(WaitForBoat());
    const std::string wanted = Game()->GettargetFish();

    // Another fish: "wrong" twice, no gold, replaced.
    engine::Node* other = nullptr;
    for (engine::Node* fish : InWater("fish")) other = fish;
    ASSERT_NE(other, nullptr);
    h.ClearSounds();
    ASSERT_TRUE(Catch(other));
    EXPECT_EQ(h.CountSound("catch"), 1);
    EXPECT_EQ(h.CountSound("wrong"), 2);
    EXPECT_EQ(Gold(), goldAtHome);
    EXPECT_EQ(InWater("fish").size(), 10u) << "another fish takes its place";
    EXPECT_EQ(Page()->tally.completeNum, 0);

    // The pearl: 3 gold, once; the clam shows it is taken and no "pearl" can be hooked again.
    h.ClearSounds();
    ASSERT_TRUE(Catch(h.Find("Game/pearl/pearl")));
    EXPECT_EQ(Gold(), goldAtHome + 3);
    EXPECT_EQ(h.CountSound("wrong"), 1);
    EXPECT_GE(h.CountSound("coin2"), 1);
    EXPECT_TRUE(h.Active("Game/pearl/2"));
    EXPECT_FALSE(h.Find("Game/pearl")->GetComponent<engine::SpriteRenderer>()->IsEnabled());
    h.Step(0.1);
    std::vector<engine::Collider2D*> colliders;
    h.Find("Game")->GetComponentsInChildren<engine::Collider2D>(colliders, true);
    for (engine::Collider2D* collider : colliders)
        EXPECT_NE(collider->GetNode()->GetName(), "pearl") << "the pearl is gone";

    // The wanted fish: the bar fills by thirds, three swim until the third is caught.
    const float fills[] = {1.0f / 3, 2.0f / 3, 1.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("wanted fish " + std::to_string(i + 1));
        const std::vector<engine::Node*> swimming = InWater(wanted);
        ASSERT_EQ(swimming.size(), 3u);
        h.ClearSounds();
        ASSERT_TRUE(Catch(swimming.front()));
        EXPECT_EQ(h.CountSound("right"), 2);
        EXPECT_EQ(Page()->tally.completeNum, i + 1);
        EXPECT_NEAR(Fill(), fills[i], 1e-4);
        EXPECT_EQ(InWater(wanted).size(), i < 2 ? 3u : 2u);
        EXPECT_EQ(InWater("fish").size(), 10u);
    }
    EXPECT_TRUE(h.Active("Canvas/UI/finishPage"));
    EXPECT_EQ(Gold(), goldAtHome + 3);

    // The line stays still: a tap no longer casts.
    h.ClearSounds();
    TapWater();
    h.Step(0.5);
    EXPECT_EQ(h.CountSound("net"), 0);

    for (int n = 1; n <= 4; ++n) ASSERT_TRUE(h.Tap("Canvas/UI/finishPage/coins/" + std::to_string(n)));
    h.Step(0.5);
    EXPECT_EQ(Gold(), goldAtHome + 7);
    EXPECT_EQ(shell::ResourcesManager::CurrentSceneName(), "fishing");
    ASSERT_TRUE(h.Tap("Canvas/UI/finishPage/coins/5"));
    EXPECT_EQ(Gold(), goldAtHome + 8);
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 8)
                    .has_value());
    EXPECT_EQ(h.PrefInt("GoldNum"), goldAtHome + 8);
}

TEST_F(FishingScene, TheHomeButtonGoesHomeAtAnyTime) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(h.Tap("Canvas/UI/quitBtn"));
    ASSERT_TRUE(h.StepUntil([] { return shell::ResourcesManager::CurrentSceneName() == "main"; }, 8)
                    .has_value());
    EXPECT_EQ(Gold(), goldAtHome);
}

}  // namespace
}  // namespace scenes::test
