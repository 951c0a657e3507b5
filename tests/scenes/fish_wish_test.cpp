// A fish's wishes served the way a child serves them: food dragged from its hub button onto the
// swimming fish, medicine after it, then the advert wish tapped and paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/advert_mode.h"
#include "game/home/fish.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr double kWishWait = 41;  // a wish comes 20 to 39 whole seconds after its cause

std::string FoodTool() { return Tank("allfun/food"); }
std::string MedicineTool() { return Tank("allfun/medicine"); }

bool ChildActive(const engine::Node* node, const char* child) {
    const engine::Node* c = node ? node->FindChild(child) : nullptr;
    return c && c->IsActiveInHierarchy();
}

// A fish taking a dropped tool: when (game time) and which fish.
struct Contact {
    double time = 0;
    engine::Handle<engine::Node> taker;
};

// Drags the tool of `button` onto `fish`, following it as it swims, and keeps the finger on it
// until a fish has taken the tool (its wish is cleared) or a second has passed. Any fish with the
// same wish as `fish` takes the tool it meets, so on the way (or right at the button, when one
// swims over it) another fish may be the taker; the answer names it. The finger stays down.
std::optional<Contact> DropToolOn(SceneHarness& h, const std::string& button, engine::Node* fish) {
    const engine::Handle<engine::Node> target = fish->GetHandle();
    const std::string wish = FishOf(fish)->cDemand;
    std::vector<engine::Handle<engine::Node>> wishing;
    for (engine::Node* node : TankFish(h))
        if (FishOf(node)->cDemand == wish) wishing.push_back(node->GetHandle());
    std::optional<Contact> contact;
    h.afterFrame = [&] {
        for (const auto& candidate : wishing) {
            home::Fish* f = FishOf(candidate.Get());
            if (!contact && f && f->cDemand != wish) contact = Contact{h.GameTime(), candidate};
        }
    };
    h.DragOnto(h.Find(Button(button)), [&] { return target.Get(); }, 0.5, 0);
    // Keep following until the contact.
    for (int i = 0; i < 60 && !contact && target.Get(); ++i) {
        if (auto at = h.WindowPointOf(target.Get())) h.PointerMove(*at);
    }
    h.afterFrame = nullptr;
    return contact;
}

TEST(FishWish, FoodDraggedOntoTheSwimmingFishPaysItsRewardAndTheMedicineWishFollows) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    const double opened = h.GameTime();
    h.ClearSounds();
    // Before any wish: pressing the food button pulls the food tool out of it, and letting go
    // over nothing puts it away.
    engine::Node* button = h.Find(Button("food"));
    ASSERT_NE(button, nullptr);
    const std::optional<engine::Vec2> buttonAt = h.WindowPointOf(button);
    ASSERT_TRUE(buttonAt.has_value());
    h.PointerDown(*buttonAt);
    EXPECT_TRUE(h.Active(FoodTool())) << "the food tool is in the tank under the finger";
    if (engine::Node* tool = h.Find(FoodTool())) {
        EXPECT_NEAR(tool->GetPosition().x, button->GetPosition().x, 0.3) << "at the button";
        EXPECT_NEAR(tool->GetPosition().y, button->GetPosition().y, 0.3);
    }
    EXPECT_EQ(h.CountSound("food"), 1) << "\"food\" as the drag begins";
    h.PointerUp(*buttonAt);
    h.Step(0.1);
    EXPECT_FALSE(h.Active(FoodTool())) << "let go over nothing: the tool goes away";


    engine::Node* fish = WaitForWish(h, "food", kWishWait);
    ASSERT_NE(fish, nullptr) << "a fish asks for food 20 to 39 s after the tank opens";
    EXPECT_GE(h.GameTime() - opened, 19.0);
    home::Fish* f = FishOf(fish);
    ASSERT_TRUE(ChildActive(fish, "demand")) << "the wish bubble shows";
    EXPECT_TRUE(SpriteIs(h.SpriteOf(fish->FindChild("demand")), "bubblefood"));
    h.Step(0.25);
    engine::Node* pulse = h.Find(Button("food/main"));
    ASSERT_NE(pulse, nullptr);
    EXPECT_GT(pulse->GetLocalScale().x, 1.01f) << "the food button pulses while a fish wants food";

    const int goldBefore = Gold();
    // Now the whole way onto the fish.
    h.ClearSounds();
    std::optional<int> paidAt;
    std::optional<std::string> textWhenPaid;
    int coinsWhenPaid = -1;
    const std::optional<Contact> contact = DropToolOn(h, "food", fish);
    ASSERT_TRUE(contact.has_value()) << "the fish takes the food it wished for";
    // From here on the fish that took the food (when two wish for food, the first one met).
    fish = contact->taker.Get();
    ASSERT_NE(fish, nullptr);
    f = FishOf(fish);
    const int reward = FishReward(f->fishNum);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(f->cDemand, "");
    EXPECT_FALSE(ChildActive(fish, "demand")) << "the bubble goes";
    EXPECT_TRUE(ChildActive(fish, "heart"));
    EXPECT_TRUE(h.Active(FoodTool() + "/fishfood")) << "crumbs fall from the food";
    EXPECT_FALSE(f->foodseq.IsActive()) << "the wish's time-out is over";

    double paidTime = 0;
    // Coins of the fish's own gold production may be flying to the coin button already: the
    // payment's coins are the ones that appear with it.
    int coinsBefore = FlyingCoins(h);
    h.afterFrame = [&] {
        if (!paidAt && Gold() != goldBefore) {
            paidAt = Gold();
            paidTime = h.GameTime();
            textWhenPaid = h.TextOf(kGoldText);
            coinsWhenPaid = FlyingCoins(h) - coinsBefore;
        }
        if (!paidAt) coinsBefore = FlyingCoins(h);
    };
    // The contact may come before the drag ends (a fish swimming over the button): time from it.
    h.Step(std::max(0.0, contact->time + 0.6 - h.GameTime()));
    EXPECT_EQ(h.CountSound("eat"), 1) << "the fish eats when the food reaches it (0.5 s)";
    EXPECT_FALSE(paidAt.has_value()) << "nothing is paid before the second is over";
    if (auto at = h.WindowPointOf(h.Find(FoodTool()))) h.PointerUp(*at);
    EXPECT_TRUE(h.Active(FoodTool())) << "letting go of food a fish has taken does not put it away early";
    h.Step(0.5);
    h.afterFrame = nullptr;
    ASSERT_TRUE(paidAt.has_value()) << "paid one second after the contact";
    EXPECT_EQ(*paidAt, goldBefore + reward);
    EXPECT_EQ(textWhenPaid.value_or("<none>"), std::to_string(goldBefore + reward))
        << "the counter shows the new balance at once";
    EXPECT_EQ(coinsWhenPaid, std::min(reward, 20)) << "coins fly after the balance grew";
    EXPECT_EQ(h.PrefInt("GoldNum"), goldBefore + reward) << "and it is stored";
    EXPECT_GE(h.CountSound("coin2"), 1);
    EXPECT_FALSE(h.Active(FoodTool())) << "the food is put away";
    EXPECT_FALSE(ChildActive(fish, "heart"));
    EXPECT_TRUE(f->IsInvoking("GenerateMedicineDemand")) << "the medicine wish is on its way";
    EXPECT_TRUE(h.StepUntil([&] { return FlyingCoins(h) < coinsWhenPaid; }, 3).has_value())
        << "the coins land and go";

    const double fed = paidTime;
    ASSERT_TRUE(h.StepUntil([&] { return f->cDemand == "medicine"; }, kWishWait).has_value())
        << "the same fish wishes for medicine next";
    EXPECT_GE(h.GameTime() - fed, 19.0);
    EXPECT_TRUE(SpriteIs(h.SpriteOf(fish->FindChild("demand")), "bubblemedicine"));

    // Medicine on it pays on arrival (0.5 s).
    const int beforeMedicine = Gold();
    h.ClearSounds();
    ASSERT_TRUE(DropToolOn(h, "medicine", fish).has_value());
    EXPECT_EQ(h.CountSound("pill"), 1);
    h.Step(0.6);
    EXPECT_EQ(Gold(), beforeMedicine + reward);
    if (auto at = h.WindowPointOf(h.Find(MedicineTool()))) h.PointerUp(*at);
    h.Step(0.1);
    EXPECT_FALSE(h.Active(MedicineTool()));
    EXPECT_TRUE(f->IsInvoking("GenerateADDemand")) << "an advert wish comes 10 to 19 s later";
}

// When each fish's current wish began (game time), seen frame by frame: a tap is taken once the
// double-tap window is over, so a wish about to time out would end before the tap is served.
class WishAges {
  public:
    explicit WishAges(SceneHarness& h) : h_(h) {
        h_.afterFrame = [this] { Look(); };
        Look();
    }
    ~WishAges() { h_.afterFrame = nullptr; }
    // The wish has time left for a tap to be served (the window and a margin).
    bool Lasts(const engine::Node* fish, float timeout) const {
        for (const Seen& s : seen_)
            if (s.fish.Get() == fish) return h_.GameTime() - s.since < timeout - home::Fish::kTapWindow - 0.5;
        return false;
    }

  private:
    struct Seen {
        engine::Handle<engine::Node> fish;
        std::string wish;
        double since;
    };
    void Look() {
        std::erase_if(seen_, [](const Seen& s) { return !s.fish.Get(); });
        for (engine::Node* node : TankFish(h_)) {
            const std::string& wish = FishOf(node)->cDemand;
            auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.fish.Get() == node; });
            if (it == seen_.end()) {
                seen_.push_back({node->GetHandle(), wish, h_.GameTime()});
            } else if (it->wish != wish) {
                it->wish = wish;
                it->since = h_.GameTime();
            }
        }
    }
    SceneHarness& h_;
    std::vector<Seen> seen_;
};

// Serves food and medicine wishes by single taps on whichever fish is in reach (each pays the
// kind's reward after its picture's second) until some fish wishes for an advert; that fish.
engine::Node* TapThroughToAnAdvertWish(SceneHarness& h) {
    engine::Node* advert = nullptr;
    WishAges ages(h);
    for (int round = 0; round < 3000 && !advert; ++round) {
        for (engine::Node* fish : TankFish(h)) {
            home::Fish* f = FishOf(fish);
            // The advert bubble lasts 4 s: it counts when a finger can reach it now.
            if (f->cDemand == "advert" && ages.Lasts(fish, home::Fish::kAdvertTimeout) &&
                ClearPointOn(h, fish->FindChild("demand"))) {
                advert = fish;
                break;
            }
            if (f->cDemand != "food" && f->cDemand != "medicine") continue;
            if (!ages.Lasts(fish, home::Fish::kFoodTimeout)) continue;
            const std::optional<engine::Vec2> at = ClearPointOn(h, fish);
            if (!at) continue;
            const int gold = Gold();
            const int served = h.CountSound("eat") + h.CountSound("pill");
            h.PointerDown(*at);
            h.PointerUp(*at);
            h.Step(1.6);
            // A fish that turned or swam on from under the finger between the down and the up
            // took no tap (it is served with "eat" or "pill"): the next round tries again.
            if (h.CountSound("eat") + h.CountSound("pill") == served) break;
            EXPECT_EQ(Gold(), gold + FishReward(f->fishNum)) << "a tap pays like the dragged tool";
            break;
        }
        if (!advert) h.Step(0.1);
    }
    EXPECT_NE(advert, nullptr) << "an advert wish follows a served medicine wish";
    return advert;
}

struct AdvertRow {
    app::AdvertMode mode;
    int paid;
};

TEST(FishWish, ATappedAdvertWishIsAskedOnceClearedWhateverTheAdvertDoesAndPaidOnlyWhenWatched) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    const AdvertRow rows[] = {{app::AdvertMode::Grant, 90}, {app::AdvertMode::Close, 0}, {app::AdvertMode::Fail, 0}};
    for (const AdvertRow& row : rows) {
        SCOPED_TRACE(app::AdvertModeName(row.mode));
        engine::Node* fish = TapThroughToAnAdvertWish(h);
        ASSERT_NE(fish, nullptr);
        home::Fish* f = FishOf(fish);
        engine::Node* bubble = fish->FindChild("demand");
        ASSERT_TRUE(bubble && bubble->IsActiveInHierarchy());
        EXPECT_TRUE(SpriteIs(h.SpriteOf(bubble), "tv"));

        h.SetAdvertMode(row.mode);
        const int gold = Gold();
        const std::optional<engine::Vec2> bubbleAt = ClearPointOn(h, bubble);
        ASSERT_TRUE(bubbleAt.has_value());
        h.PointerDown(*bubbleAt);
        h.PointerUp(*bubbleAt);
        h.Step(0.35);
        EXPECT_EQ(f->cDemand, "") << "the advert wish is over once asked";
        EXPECT_FALSE(bubble->IsActiveInHierarchy());
        EXPECT_TRUE(f->IsInvoking("GenerateFoodDemand")) << "food is asked again 20 to 49 s later";
        EXPECT_EQ(h.AdvertShowing(), row.mode != app::AdvertMode::Fail);
        // Taps while the page is up or after it are not new requests.
        h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
        h.Step(0.1);
        TapClear(h, fish);
        h.Step(0.5);
        EXPECT_FALSE(h.AdvertShowing()) << "no second advert";
        EXPECT_EQ(Gold(), gold + row.paid) << "\"fishAD\" pays 90 once, only when watched";
    }
}

TEST(FishWish, AFoodWishLeftAloneEndsAfterFifteenSecondsAndFoodIsAskedAgain) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    engine::Node* fish = WaitForWish(h, "food", kWishWait);
    ASSERT_NE(fish, nullptr);
    home::Fish* f = FishOf(fish);

    // Medicine dropped on a fish that wants food is ignored and put away when let go.
    std::optional<Contact> contact = DropToolOn(h, "medicine", fish);
    EXPECT_FALSE(contact.has_value());
    EXPECT_EQ(f->cDemand, "food");
    if (auto at = h.WindowPointOf(fish)) h.PointerUp(*at);
    h.Step(0.1);
    EXPECT_FALSE(h.Active(MedicineTool()));

    const std::optional<double> ended = h.StepUntil([&] { return f->cDemand != "food"; }, 16);
    ASSERT_TRUE(ended.has_value()) << "the wish times out";
    EXPECT_EQ(f->cDemand, "");
    EXPECT_FALSE(f->IsInvoking("GenerateMedicineDemand")) << "it never skips to medicine";
    EXPECT_TRUE(f->IsInvoking("GenerateFoodDemand"));
    const double at = h.GameTime();
    ASSERT_TRUE(h.StepUntil([&] { return !f->cDemand.empty(); }, kWishWait).has_value());
    EXPECT_EQ(f->cDemand, "food");
    EXPECT_GE(h.GameTime() - at, 19.5);
}

}  // namespace
}  // namespace scenes::test
