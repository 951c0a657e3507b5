/*
 * Plays a skeleton's clips and moves one node per slot along with its bone. Awake reads the rig
 * and hands it to SetData, which resets playback, sizes the per-bone buffers, binds the slot nodes
 * and starts the named clip. In each Update, Advance moves the clocks, then Apply samples the
 * clip, blends in the one fading out, composes the bones and writes the nodes. clip_ and fadeClip_
 * point into data_, so they must be cleared whenever it is replaced.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

std::string Who(const Component& c) {
    const Node* n = c.GetNode();
    return "SkeletonAnimation '" + (n ? n->GetName() : std::string()) + "'";
}

// Writes only what changed, so a still bone leaves its sprites' cached quads alone.
void SetLocal(Node& node, const BoneTransform& t) {
    // The node's own z is kept, since the rig is flat and has no say in depth.
    const Vec3 position{t.tx, t.ty, node.GetLocalPosition().z};
    const Vec3 euler{0, 0, t.Rotation()};
    const Vec3 scale{t.ScaleX(), t.ScaleY(), 1};
    const Vec3 p = node.GetLocalPosition(), e = node.GetLocalEulerAngles(), s = node.GetLocalScale();
    if (p.x != position.x || p.y != position.y) node.SetLocalPosition(position);
    if (e.x != euler.x || e.y != euler.y || e.z != euler.z) node.SetLocalEulerAngles(euler);
    if (s.x != scale.x || s.y != scale.y || s.z != scale.z) node.SetLocalScale(scale);
}

}  // namespace

// A rig that can't be read or parsed is logged and leaves data_ null, and Update then does
// nothing.
void SkeletonAnimation::Awake() {
    if (data_ || rig.empty()) return;  // handed over in code, or SetData comes
    const std::optional<std::string> text = BuiltinResources().ReadText(rig);
    if (!text) {
        Log::Warning(Who(*this) + ": no rig '" + rig + "'");
        return;
    }
    std::string error;
    std::optional<SkeletonData> data = ParseSkeletonData(*text, &error);
    if (!data) {
        Log::Warning(Who(*this) + ": rig '" + rig + "': " + error);
        return;
    }
    SetData(std::make_shared<const SkeletonData>(std::move(*data)));
}

// Null data is accepted: the buffers and slots end up empty and nothing plays.
void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // These point into the old data, which the line above may just have released.
    clip_ = fadeClip_ = nullptr;
    fadeLeft_ = fadeTotal_ = 0;
    time_ = 0;
    const size_t bones = data_ ? data_->bones.size() : 0;
    pose_.assign(bones, BonePose{});
    fadePose_.assign(bones, BonePose{});
    transforms_.assign(bones, BoneTransform{});
    // Binding comes before Apply, which reaches the nodes through slots_.
    Bind();
    if (!data_) return;
    // With no name, or an unknown one, clip_ stays null and Apply shows the setup pose.
    if (!animationName.empty()) {
        if (const SkeletonClip* clip = data_->FindAnimation(animationName))
            StartClip(clip, loop, false);
        else
            Log::Warning(Who(*this) + ": no animation '" + animationName + "'");
    }
    Apply();
}

// Keeps slots_ parallel to data_->slots, because lookups use the index from FindSlot on both.
// Nodes already present under the right names are reused, along with the attachments beneath them.
void SkeletonAnimation::Bind() {
    slots_.clear();
    Node* node = GetNode();
    if (!data_ || !node) return;
    Node* holder = node->FindChild("slots");
    if (!holder) holder = node->CreateChild("slots");
    slots_.reserve(data_->slots.size());
    for (const SkeletonSlot& slot : data_->slots) {
        Node* n = holder->FindChild(slot.name);
        if (!n) n = holder->CreateChild(slot.name);
        // The entry must be in slots_ before SetAttachment runs, which otherwise finds no node for
        // this slot.
        slots_.push_back({n->GetHandle(), slot.bone, {}});
        SetAttachment(slot.name, slot.attachment);
    }
}

// Starts the clip from 0, fading from the one that was playing, if there was one. An unknown name
// changes nothing.
bool SkeletonAnimation::SetAnimation(std::string_view name, bool loopIt) {
    const SkeletonClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Warning(Who(*this) + ": no animation '" + std::string(name) + "'");
        return false;
    }
    StartClip(clip, loopIt, clip_ != nullptr);
    Apply();
    return true;
}

void SkeletonAnimation::StartClip(const SkeletonClip* clip, bool loopIt, bool fade) {
    if (fade) {
        // The outgoing clip keeps its clock and loop flag, so it goes on moving while it fades.
        // Only one is held: a fade already under way loses its older clip here.
        fadeClip_ = clip_;
        fadeTime_ = time_;
        fadeLooping_ = looping_;
        // The fade's length is a share of the new clip's duration, not of the old one's.
        fadeTotal_ = fadeLeft_ = clip->duration * kFadeShare;
    } else {
        fadeClip_ = nullptr;
        fadeLeft_ = fadeTotal_ = 0;
    }
    clip_ = clip;
    time_ = 0;
    looping_ = loopIt;
    ended_ = false;
}

// Shows the child with the given name and hides the others; an empty name hides them all. Both
// checks come before any change, so a failed call leaves the slot as it was.
bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    Node* node = index >= 0 && static_cast<size_t>(index) < slots_.size()
                     ? slots_[index].node.Get()
                     : nullptr;
    if (!node) {
        Log::Warning(Who(*this) + ": no slot '" + std::string(slot) + "'");
        return false;
    }
    if (!attachment.empty() && !node->FindChild(attachment)) {
        Log::Warning(Who(*this) + ": slot '" + std::string(slot) + "' has no attachment '" +
                     std::string(attachment) + "'");
        return false;
    }
    for (size_t i = 0; i < node->GetChildCount(); ++i) {
        Node* child = node->GetChild(i);
        child->SetActive(child->GetName() == attachment);
    }
    slots_[index].attachment = std::string(attachment);
    return true;
}

// The view points into the slot's own string, so it holds only until the attachment changes or the
// slots are bound again.
std::string_view SkeletonAnimation::AttachmentOf(std::string_view slot) const {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    if (index < 0 || static_cast<size_t>(index) >= slots_.size()) return {};
    return slots_[index].attachment;
}

std::string_view SkeletonAnimation::CurrentAnimation() const {
    return clip_ ? std::string_view(clip_->name) : std::string_view();
}

// Gives the transform as of the last Apply, or a default one for an unknown bone.
BoneTransform SkeletonAnimation::BoneTransformOf(std::string_view bone) const {
    const int index = data_ ? data_->FindBone(bone) : -1;
    return index >= 0 ? transforms_[index] : BoneTransform{};
}

Node* SkeletonAnimation::SlotNode(std::string_view slot) const {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    return index >= 0 && static_cast<size_t>(index) < slots_.size() ? slots_[index].node.Get()
                                                                     : nullptr;
}

void SkeletonAnimation::Update() {
    if (!data_ || !clip_) return;
    // A negative timeScale counts as 0: clips can pause but not run backwards.
    Advance(Time::DeltaTime() * std::max(0.0f, timeScale));
    Apply();
}

void SkeletonAnimation::Advance(float seconds) {
    if (fadeClip_) {
        fadeLeft_ -= seconds;
        fadeTime_ += seconds;
        // A clip that doesn't loop may run past its end here; SampleClip clamps the time, so it
        // holds its last pose.
        if (fadeLooping_) fadeTime_ = std::fmod(fadeTime_, fadeClip_->duration);
        if (fadeLeft_ <= 0) {
            fadeLeft_ = 0;
            fadeClip_ = nullptr;
        }
    }
    // This check follows the fade, so a fade still finishes after the new clip has ended.
    if (ended_) return;
    time_ += seconds;
    if (time_ < clip_->duration) return;
    const SkeletonClip* clip = clip_;
    // The clock and ended_ are settled before the listener runs; set afterwards, they would
    // overwrite the state of a clip it starts.
    if (looping_) {
        // The overshoot is kept: with a duration of 1.5, a time of 1.6 becomes 0.1. A step that
        // spans several loops still reports a single end.
        time_ = std::fmod(time_, clip->duration);
    } else {
        time_ = clip->duration;
        ended_ = true;
    }
    // A listener may switch animations; what it starts is applied this frame.
    onAnimationEnd.Invoke(clip->name);
}

void SkeletonAnimation::Apply() {
    if (!data_) return;
    if (clip_) {
        SampleClip(*data_, *clip_, time_, pose_);
    } else {
        for (size_t i = 0; i < pose_.size(); ++i) pose_[i] = data_->bones[i].setup;
    }
    if (fadeClip_ && fadeTotal_ > 0) {
        SampleClip(*data_, *fadeClip_, fadeTime_, fadePose_);
        // The weight is the new clip's part: with 0.3 left of a 0.4 fade it is 0.25, and it
        // reaches 1 as the fade runs out.
        BlendPoses(fadePose_, pose_, 1.0f - fadeLeft_ / fadeTotal_);
    }
    ComposePoses(*data_, pose_, transforms_);
    // Transforms are already composed down from the root bone, so slot nodes sit side by side
    // under one holder rather than nested like the bones.
    for (const BoundSlot& slot : slots_)
        if (Node* n = slot.node.Get()) SetLocal(*n, transforms_[slot.bone]);
}

REGISTER_COMPONENT(SkeletonAnimation) {
    t.Field("rig", &SkeletonAnimation::rig);
    t.Field("animationName", &SkeletonAnimation::animationName);
    t.Field("loop", &SkeletonAnimation::loop);
    t.Field("timeScale", &SkeletonAnimation::timeScale);
}

}  // namespace engine
