// The skeletal player: sampling a clip (a table of times), parents carrying children, the
// cross-fade, attachments swapped on a slot that follows its bone, the end event, bad rigs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// A root, a body that rises 2 units over a 2 s "bob" (linear) and a head on the body that
// turns 90 degrees in 1 s and back; "turn" swings the head -30 degrees with an InQuad ease.
constexpr const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "head", "parent": "body", "x": 1, "scale": [2, 2]}
  ],
  "slots": [
    {"name": "Body", "bone": "body", "attachment": "plain"},
    {"name": "Horn", "bone": "head", "attachment": "star"}
  ],
  "animations": {
    "bob": {"duration": 2, "bones": {
      "body": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 2, "value": [0, 2]}]},
      "head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90},
                          {"time": 2, "value": 0}]}}},
    "turn": {"duration": 1, "bones": {
      "head": {"rotate": [{"time": 0, "value": 0, "ease": "InQuad"}, {"time": 1, "value": -30}],
               "scale": [{"time": 0.5, "value": [0.5, 1]}]}}}
  }
})";

std::shared_ptr<const SkeletonData> Rig() {
    std::string error;
    auto data = ParseSkeletonData(kRig, &error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<const SkeletonData>(std::move(*data));
}

TEST(SkeletonSampling, TimesAtBetweenAndPastKeys) {
    const auto rig = Rig();
    const SkeletonClip& bob = *rig->FindAnimation("bob");
    const SkeletonClip& turn = *rig->FindAnimation("turn");
    struct Row {
        const SkeletonClip* clip;
        float time;
        float bodyY, headRotation, headScaleX;
    };
    const Row rows[] = {
        {&bob, 0.0f, 1.0f, 0.0f, 2.0f},     // at the first key: setup + first values
        {&bob, 0.5f, 1.5f, 45.0f, 2.0f},    // between keys, linear
        {&bob, 1.0f, 2.0f, 90.0f, 2.0f},    // at a middle key
        {&bob, 1.5f, 2.5f, 45.0f, 2.0f},
        {&bob, 2.0f, 3.0f, 0.0f, 2.0f},     // at the last key
        {&bob, 7.0f, 3.0f, 0.0f, 2.0f},     // past the end: clamped to the last key
        {&bob, -1.0f, 1.0f, 0.0f, 2.0f},    // before the start: the first key
        {&turn, 0.5f, 1.0f, -7.5f, 1.0f},   // InQuad: 0.25 of the way; scale key alone holds
        {&turn, 0.25f, 1.0f, -1.875f, 1.0f},  // before the scale's only key: its value
    };
    std::vector<BonePose> pose(rig->bones.size());
    for (const Row& r : rows) {
        SampleClip(*rig, *r.clip, r.time, pose);
        SCOPED_TRACE(r.clip->name + " at " + std::to_string(r.time));
        EXPECT_NEAR(pose[1].y, r.bodyY, 1e-4);
        EXPECT_NEAR(pose[2].rotation, r.headRotation, 1e-4);
        EXPECT_NEAR(pose[2].scaleX, r.headScaleX, 1e-4);
        EXPECT_NEAR(pose[2].x, 1.0f, 1e-6);  // untouched channels keep the setup
    }
}

TEST(SkeletonSampling, ChildrenComposeWithTheirParents) {
    const auto rig = Rig();
    std::vector<BonePose> pose = {{}, {0, 1, 90}, {1, 0, 0, 2, 2}};
    std::vector<BoneTransform> out(3);
    ComposePoses(*rig, pose, out);
    // The body turned a quarter: the head's offset (1, 0) points up from the body.
    EXPECT_NEAR(out[2].tx, 0.0f, 1e-5);
    EXPECT_NEAR(out[2].ty, 2.0f, 1e-5);
    EXPECT_NEAR(out[2].Rotation(), 90.0f, 1e-4);
    EXPECT_NEAR(out[2].ScaleX(), 2.0f, 1e-5);
    EXPECT_NEAR(out[2].ScaleY(), 2.0f, 1e-5);
}

class SkeletonPlayer : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>(std::make_unique<ManualFrameClock>());
        Scene& scene = engine_->Scenes().OpenEmptyScene("skeleton");
        node_ = scene.CreateRoot("pet");
        // The attachments as a layout gives them: children of the slot nodes.
        Node* slots = node_->CreateChild("slots");
        Node* body = slots->CreateChild("Body");
        body->CreateChild("plain");
        body->CreateChild("dress");
        slots->CreateChild("Horn")->CreateChild("star");
        player_ = node_->AddComponent<SkeletonAnimation>();
        player_->animationName = "bob";
        player_->SetData(Rig());
    }
    void Run(double seconds, double frame = 0.05) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) engine_->Step(frame);
    }

    std::unique_ptr<Engine> engine_;
    Node* node_ = nullptr;
    SkeletonAnimation* player_ = nullptr;
};

TEST_F(SkeletonPlayer, LoopsAndTellsEachEnd) {
    std::vector<std::string> ends;
    player_->onAnimationEnd.Add([&](const std::string& n) { ends.push_back(n); });
    Run(2.5);
    EXPECT_EQ(ends, std::vector<std::string>{"bob"});
    EXPECT_NEAR(player_->CurrentTime(), 0.5f, 1e-3);
    EXPECT_NEAR(player_->BoneTransformOf("body").ty, 1.5f, 1e-3);  // looped round
    Run(2.0);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(SkeletonPlayer, OneShotHoldsItsLastPoseAndEndsOnce) {
    std::vector<std::string> ends;
    player_->onAnimationEnd.Add([&](const std::string& n) { ends.push_back(n); });
    ASSERT_TRUE(player_->SetAnimation("turn", false));
    Run(3.0);
    EXPECT_EQ(ends, std::vector<std::string>{"turn"});
    EXPECT_NEAR(player_->BoneTransformOf("head").Rotation(), -30.0f, 1e-3);
    EXPECT_FALSE(player_->IsLooping());
}

TEST_F(SkeletonPlayer, AListenerMayStartTheNextAnimation) {
    player_->SetAnimation("turn", false);
    player_->onAnimationEnd.Add([this](const std::string&) { player_->SetAnimation("bob", true); });
    Run(1.2);
    EXPECT_EQ(player_->CurrentAnimation(), "bob");
}

TEST_F(SkeletonPlayer, CrossFadesOverAHundredthOfTheNewLength) {
    Run(1.0);  // bob at 1 s: head at 90 degrees
    ASSERT_TRUE(player_->SetAnimation("turn", true));  // 1 s long: a fade of 0.01 s
    EXPECT_TRUE(player_->IsFading());
    // At the switch the pose is still the old one: no jump.
    EXPECT_NEAR(player_->BoneTransformOf("head").Rotation(), 90.0f, 1e-3);
    engine_->Step(0.005);  // half-way: between bob (~90) and turn (~0)
    const float mid = player_->BoneTransformOf("head").Rotation();
    EXPECT_GT(mid, 30.0f);
    EXPECT_LT(mid, 60.0f);
    engine_->Step(0.006);
    EXPECT_FALSE(player_->IsFading());
    EXPECT_NEAR(player_->BoneTransformOf("head").Rotation(), -30.0f * 0.011f * 0.011f, 1e-2);
}

TEST_F(SkeletonPlayer, SlotsFollowTheirBonesAndSwapAttachments) {
    Node* horn = node_->Find("slots/Horn");
    ASSERT_NE(horn, nullptr);
    Run(1.0);
    // Head: body at (0, 1 + 1), turned 90 degrees, offset (1, 0) from the body.
    EXPECT_NEAR(horn->GetLocalPosition().x, 1.0f, 1e-3);
    EXPECT_NEAR(horn->GetLocalPosition().y, 2.0f, 1e-3);
    EXPECT_NEAR(horn->GetLocalEulerAngles().z, 90.0f, 1e-3);
    EXPECT_NEAR(horn->GetLocalScale().x, 2.0f, 1e-4);
    Node* body = node_->Find("slots/Body");
    EXPECT_TRUE(body->FindChild("plain")->IsActiveSelf());
    EXPECT_FALSE(body->FindChild("dress")->IsActiveSelf());
    EXPECT_TRUE(player_->SetAttachment("Body", "dress"));
    EXPECT_FALSE(body->FindChild("plain")->IsActiveSelf());
    EXPECT_TRUE(body->FindChild("dress")->IsActiveSelf());
    EXPECT_EQ(player_->AttachmentOf("Body"), "dress");
    EXPECT_TRUE(player_->SetAttachment("Body", ""));
    EXPECT_FALSE(body->FindChild("dress")->IsActiveSelf());
    // Unknown names change nothing.
    EXPECT_FALSE(player_->SetAttachment("Body", "cape"));
    EXPECT_FALSE(player_->SetAttachment("Tail", "plain"));
    EXPECT_FALSE(player_->SetAnimation("dance", true));
    EXPECT_EQ(player_->CurrentAnimation(), "bob");
}

TEST_F(SkeletonPlayer, EndsWithItsNode) {
    int ends = 0;
    player_->onAnimationEnd.Add([&](const std::string&) { ++ends; });
    Destroy(node_);
    Run(3.0);
    EXPECT_EQ(ends, 0);
}

TEST(SkeletonRigs, BadRigsNameTheirFault) {
    struct Row {
        const char* json;
        const char* fault;
    };
    const Row rows[] = {
        {R"({"bones": []})", "'bones'"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "not listed before"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no bone 'x'"},
        {R"({"bones": [{"name": "a"}], "animations": {"z": {"duration": 0}}})", "duration"},
        {R"({"bones": [{"name": "a"}], "animations": {"z": {"duration": 1, "bones": {"a":
            {"rotate": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}}}})", "rise"},
        {R"({"bones": [{"name": "a"}], "animations": {"z": {"duration": 1, "bones": {"a":
            {"rotate": [{"time": 0, "value": 1, "ease": "Wobbly"}]}}}}})", "unknown ease"},
        {R"({"bones": [{"name": "a"}], "animations": {"z": {"duration": 1, "bones": {"a":
            {"spin": [{"time": 0, "value": 1}]}}}}})", "unknown channel"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "numbers"},
        {R"([1, 2])", "object"},
        {R"({"bones": )", ""},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(ParseSkeletonData(r.json, &error)) << r.json;
        EXPECT_NE(error.find(r.fault), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine
