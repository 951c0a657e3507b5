#pragma once
// The arithmetic of skeletal animation, free of nodes and clocks: a clip sampled at a time into
// local bone poses, two poses blended for a cross-fade, and local poses composed into transforms
// relative to the skeleton's node. Every function writes into storage the caller sized once
// (one entry per bone), so a playing skeleton allocates nothing.
#include <span>

#include "engine/anim/skeleton_data.h"

namespace engine {

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct BoneTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    BoneTransform operator*(const BoneTransform& o) const;  // this after o's local space
    // Rotation (degrees) and axis scales of the transform; a shear is dropped. A mirrored
    // transform reports a negative scaleY.
    float Rotation() const;
    float ScaleX() const;
    float ScaleY() const;
};

BoneTransform ToTransform(const BonePose& pose);

// The setup pose with `clip` applied at `time` seconds (clamped to [0, duration]; the caller
// wraps looping time). Before its first key a channel holds that key's value, after its last
// the last one's.
void SampleClip(const SkeletonData& data, const SkeletonClip& clip, float time,
                std::span<BonePose> out);
// out = from + (out - from) * weight, per field (weight 0 keeps `from`, 1 keeps `out`).
void BlendPoses(std::span<const BonePose> from, std::span<BonePose> out, float weight);
// Transforms relative to the skeleton's node: each bone's parent's transform times its own.
void ComposePoses(const SkeletonData& data, std::span<const BonePose> local,
                  std::span<BoneTransform> out);

}  // namespace engine
