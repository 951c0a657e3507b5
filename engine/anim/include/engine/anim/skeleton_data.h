#pragma once
// SkeletonData: a rig, read once from its JSON text and shared by every player of it.
//
// A rig is a tree of bones, a list of slots and named animations:
//   bones       name, parent (a bone listed before it; none for the root) and the setup pose:
//               x, y (units of the skeleton's node), rotation (degrees, counter-clockwise),
//               scale [sx, sy]. A bone's transform is its parent's times its own.
//   slots       name, bone, attachment (the one shown at the start; "" = none). Slots are drawn
//               by the nodes "slots/<name>" of the skeleton (skeleton_animation.h), whose
//               attachments' sprites carry their own sorting orders.
//   animations  name -> duration (seconds, > 0) and per bone up to three keyed channels:
//               "rotate" (degrees added to the setup rotation), "translate" ([dx, dy] added to
//               the setup position) and "scale" ([sx, sy] multiplying the setup scale). Keys
//               are {"time", "value", "ease"}: times ascending within [0, duration]; the ease
//               (a tween ease name, default Linear) shapes the way from that key to the next.
// docs/skeletal-animation.md has the file format with an example.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

// One bone's transform relative to its parent.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct SkeletonBone {
    std::string name;
    int parent = -1;  // index of a bone before this one; -1 for a root
    BonePose setup;
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown at the start; "" shows none
};

enum class BoneChannel : uint8_t { Rotate, Translate, Scale };

struct SkeletonKey {
    float time = 0;
    float a = 0, b = 0;  // rotate: a; translate and scale: (a, b)
    Ease ease = Ease::Linear;  // from this key to the next
};

struct BoneTimeline {
    int bone = 0;
    BoneChannel channel = BoneChannel::Rotate;
    std::vector<SkeletonKey> keys;  // at least one, ascending times
};

struct SkeletonClip {
    std::string name;
    float duration = 1;
    std::vector<BoneTimeline> timelines;
};

struct SkeletonData {
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonSlot> slots;
    std::vector<SkeletonClip> animations;

    int FindBone(std::string_view name) const;  // -1 when absent
    int FindSlot(std::string_view name) const;
    const SkeletonClip* FindAnimation(std::string_view name) const;
};

// Reads a rig. On failure: nullopt and a sentence naming what is wrong ("bone 'head': parent
// 'neck' is not listed before it").
std::optional<SkeletonData> ParseSkeletonData(std::string_view json, std::string* error);

}  // namespace engine
