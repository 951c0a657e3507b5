/*
 * Computes skeleton poses from clips, with no state of its own. SampleClip gives each bone's pose
 * relative to its parent at a given time, BlendPoses mixes two such sets, and ComposePoses chains
 * them from the root down into transforms. The spans run parallel to data.bones, and where sizes
 * differ only the common part is worked on.
 */
#include "engine/anim/skeleton_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {
namespace {

// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The channel's value at `time`: (a, b) of the keys around it, eased by the earlier key.
void SampleKeys(const std::vector<SkeletonKey>& keys, float time, float& a, float& b) {
    // The keys must not be empty; SampleClip skips such timelines. Before the first key and after
    // the last, the nearest key's value holds.
    if (time <= keys.front().time) {
        a = keys.front().a;
        b = keys.front().b;
        return;
    }
    // The first key later than `time`; keys are few, so a scan from the start is cheapest.
    size_t next = 1;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == keys.size()) {
        a = keys.back().a;
        b = keys.back().b;
        return;
    }
    const SkeletonKey& k0 = keys[next - 1];
    const SkeletonKey& k1 = keys[next];
    const float span = k1.time - k0.time;
    // With keys at 0.2 and 0.6, a time of 0.3 gives 0.25.
    const float u = span > 0 ? (time - k0.time) / span : 1.0f;
    const float w = EvaluateEase(k0.ease, u);
    a = Lerp(k0.a, k1.a, w);
    b = Lerp(k0.b, k1.b, w);
}

}  // namespace

// Applies o first, then this one, so a parent goes on the left. (a, b) is where the x axis lands,
// (c, d) the y axis.
BoneTransform BoneTransform::operator*(const BoneTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

float BoneTransform::Rotation() const {
    return std::atan2(b, a) * kDegrees;
}

float BoneTransform::ScaleX() const {
    return std::hypot(a, b);
}

float BoneTransform::ScaleY() const {
    const float sx = ScaleX();
    // The determinant carries the sign, so mirroring always shows up in y: a scale of (-1, 1)
    // reads back as a half turn with a scale of (1, -1). With the x axis collapsed, only the
    // length of the y axis is left to use.
    return sx > 0 ? (a * d - b * c) / sx : std::hypot(c, d);
}

BoneTransform ToTransform(const BonePose& p) {
    const float r = p.rotation / kDegrees;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * p.scaleX, sn * p.scaleX, -sn * p.scaleY, cs * p.scaleY, p.x, p.y};
}

void SampleClip(const SkeletonData& data, const SkeletonClip& clip, float time,
                std::span<BonePose> out) {
    const size_t n = std::min(out.size(), data.bones.size());
    // Starting from the setup pose makes keys relative to it: a setup rotation of 30 with a key of
    // 15 gives 45, and a scale of 2 with a key of 1.5 gives 3. Bones without a timeline keep their
    // setup.
    for (size_t i = 0; i < n; ++i) out[i] = data.bones[i].setup;
    time = std::clamp(time, 0.0f, clip.duration);
    for (const BoneTimeline& line : clip.timelines) {
        if (line.bone < 0 || static_cast<size_t>(line.bone) >= n || line.keys.empty()) continue;
        BonePose& pose = out[line.bone];
        float a = 0, b = 0;
        SampleKeys(line.keys, time, a, b);
        switch (line.channel) {
            case BoneChannel::Rotate:
                pose.rotation += a;
                break;
            case BoneChannel::Translate:
                pose.x += a;
                pose.y += b;
                break;
            case BoneChannel::Scale:
                pose.scaleX *= a;
                pose.scaleY *= b;
                break;
        }
    }
}

// Writes the mix over out: weight 0 gives from, weight 1 leaves out as it was. Rotations mix as
// plain degrees, so 30 and 90 at 0.25 give 45.
void BlendPoses(std::span<const BonePose> from, std::span<BonePose> out, float weight) {
    const size_t n = std::min(from.size(), out.size());
    for (size_t i = 0; i < n; ++i) {
        BonePose& o = out[i];
        const BonePose& f = from[i];
        o.x = Lerp(f.x, o.x, weight);
        o.y = Lerp(f.y, o.y, weight);
        o.rotation = Lerp(f.rotation, o.rotation, weight);
        o.scaleX = Lerp(f.scaleX, o.scaleX, weight);
        o.scaleY = Lerp(f.scaleY, o.scaleY, weight);
    }
}

void ComposePoses(const SkeletonData& data, std::span<const BonePose> local,
                  std::span<BoneTransform> out) {
    const size_t n = std::min({local.size(), out.size(), data.bones.size()});
    for (size_t i = 0; i < n; ++i) {
        // A negative parent marks a root, whose local pose is already its final transform.
        const int parent = data.bones[i].parent;
        // Parents come before their children (the reader checks it), so out[parent] is ready.
        out[i] = parent >= 0 ? out[parent] * ToTransform(local[i]) : ToTransform(local[i]);
    }
}

}  // namespace engine
