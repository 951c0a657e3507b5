// The swimming of sea creatures and baby fish, on an engine stepped by hand.
#include "game/home/move_fish.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"

namespace home {
namespace {

using engine::Ease;
using engine::Node;
using engine::Vec3;

// Builds swimmers in an empty scene and moves time by hand, with a fixed random seed so that the
// legs are the same in each run. The tests follow the legs through their targets, positions and
// live tweens, and check turning, pausing and destruction. A leg begins only when the engine
// steps, so a test can still change a new swimmer before it moves.
class MoveFishTest : public ::testing::Test {
  protected:
    MoveFishTest() : engine(std::make_unique<engine::ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("main");
        engine::Random::Seed(7);
    }
    // The fish member follows the newest swimmer only, so a test with two keeps its own pointers.
    Node* MakeSwimmer(Vec3 at = {0, 0, 0}) {
        Node* node = scene->CreateRoot("creatures_3");
        node->SetLocalPosition(at);
        fish = node->AddComponent<MoveFish>();
        return node;
    }
    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) engine.Step(seconds);
    }
    // Without a current manager nothing is tweening, so that counts as zero.
    static size_t LiveTweens() {
        engine::TweenManager* manager = engine::TweenManager::Current();
        return manager ? manager->LiveCount() : 0;
    }

    engine::Engine engine;
    engine::Scene* scene;
    MoveFish* fish = nullptr;
};

TEST_F(MoveFishTest, LegsEndOnWholeSpotsInsideTheTankAndUseEverySwimEasing) {
    Node* node = MakeSwimmer();
    std::set<int> eases, xs, ys;
    engine.Step(0.05);  // the first leg starts with the component
    int legs = 0;
    // The test counts legs, since their lengths vary; 300 give the random choice room to reach
    // every easing and edge. The frame limit ends the test if the fish stops starting legs.
    for (int frame = 0; legs < 300; ++frame) {
        ASSERT_LT(frame, 100000);
        ASSERT_TRUE(fish->moveseq.IsActive());
        // Read before the step, because the step may finish the leg and choose the next target,
        // and the arrival is compared with the old one.
        Vec3 target = fish->CurrentTarget();
        eases.insert(static_cast<int>(fish->CurrentEase()));
        engine.Step(0.25);
        Vec3 p = node->GetLocalPosition();
        // The swim curves never overshoot, so the fish stays inside the box of targets.
        ASSERT_GE(p.x, MoveFish::kMinX);
        ASSERT_LE(p.x, MoveFish::kMaxX);
        ASSERT_GE(p.y, MoveFish::kMinY);
        ASSERT_LE(p.y, MoveFish::kMaxY);
        if (fish->CurrentTarget() == target) continue;
        // A new leg began: the last one arrived exactly on its whole-numbered spot.
        ++legs;
        ASSERT_EQ(p, target);
        ASSERT_EQ(target.x, std::round(target.x));
        ASSERT_EQ(target.y, std::round(target.y));
        xs.insert(static_cast<int>(target.x));
        ys.insert(static_cast<int>(target.y));
    }
    EXPECT_EQ(*eases.begin(), static_cast<int>(Ease::Linear));
    EXPECT_EQ(*eases.rbegin(), static_cast<int>(Ease::InOutExpo));
    // Together with the lowest and highest value, the count shows that none of the nineteen
    // easings is left out.
    EXPECT_EQ(eases.size(), 19u);
    EXPECT_EQ(*xs.begin(), MoveFish::kMinX);
    EXPECT_EQ(*xs.rbegin(), MoveFish::kMaxX);
    EXPECT_EQ(*ys.begin(), MoveFish::kMinY);
    EXPECT_EQ(*ys.rbegin(), MoveFish::kMaxY);
}

TEST_F(MoveFishTest, TurnsToFaceItsTargetInATenthOfASecond) {
    // From the tank's edges every target lies to one side.
    struct Case {
        float startX;
        float facing;
    };
    for (Case c : {Case{-20, -0.7f}, Case{20, 0.7f}}) {
        SCOPED_TRACE(c.startX);
        Node* node = MakeSwimmer({c.startX, 0, 0});
        // The fish starts facing the wrong way, with +0.7 for the case that must end at -0.7, so
        // the check can't pass without a turn.
        node->SetLocalScale({0.7f * (c.facing > 0 ? -1 : 1), 0.7f, 0.7f});
        engine.Step(0.05);  // the leg starts
        engine.Step(0.1);
        EXPECT_FLOAT_EQ(node->GetLocalScale().x, c.facing);
        EXPECT_FLOAT_EQ(node->GetLocalScale().y, 0.7f);
        engine::DestroyImmediate(node);
    }
}

TEST_F(MoveFishTest, StaysInPlaceUntilEnabledAndPausesOnRequest) {
    Node* node = MakeSwimmer({1, 1, 0});
    // Disabled before the first step, so no leg has started yet.
    fish->SetEnabled(false);
    Frames(20, 0.5);
    EXPECT_EQ(node->GetLocalPosition(), (Vec3{1, 1, 0}));
    fish->SetEnabled(true);
    Frames(4, 0.5);
    Vec3 moving = node->GetLocalPosition();
    EXPECT_NE(moving, (Vec3{1, 1, 0}));
    fish->Pause();
    Frames(10, 0.5);
    EXPECT_EQ(node->GetLocalPosition(), moving);
    fish->Resume();
    Frames(2, 0.5);
    EXPECT_NE(node->GetLocalPosition(), moving);
    fish->Kill();
    Vec3 stopped = node->GetLocalPosition();
    // Twenty seconds would bring in a new leg if Kill had ended just the current one.
    Frames(40, 0.5);
    EXPECT_EQ(node->GetLocalPosition(), stopped);
}

TEST_F(MoveFishTest, DestroyedMidLegLeavesNoTweenAndNoCall) {
    Node* node = MakeSwimmer();
    Node* other = MakeSwimmer();
    MoveFish* survivor = fish;
    Frames(10, 0.5);
    size_t bothSwimming = LiveTweens();
    // With no tweens at all the halving check below would hold as 0 = 0.
    ASSERT_GT(bothSwimming, 0u);
    engine::Destroy(node);
    Frames(60, 0.5);  // past any leg end the dead one had
    // Only the other swimmer's leg is alive.
    EXPECT_EQ(LiveTweens() * 2, bothSwimming);
    EXPECT_TRUE(survivor->moveseq.IsActive());
    // Only the component goes and its node stays, so the tweens must end with the component too.
    engine::Destroy(other->GetComponent<MoveFish>());
    Frames(30, 0.5);
    EXPECT_EQ(LiveTweens(), 0u);
}

}  // namespace
}  // namespace home
