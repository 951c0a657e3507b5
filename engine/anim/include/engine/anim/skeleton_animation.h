#pragma once
// SkeletonAnimation: plays a rig (skeleton_data.h) on its node, driven by the frame clock.
//
// Drawing goes through the ordinary sprite path: the rig's slots are the children of the
// node's child "slots" (made when missing), one node per slot named as the slot. Each frame
// the player sets a slot node's local transform to its bone's transform relative to the
// skeleton's node, so whatever hangs under the slot follows the bone. A slot's attachments are
// the slot node's children, named by attachment: exactly the one chosen is shown. Their
// SpriteRenderers (with their sorting orders) come from the layout, so a picture can be swapped
// on an attachment like on any sprite ("slots/Horn" shows a sticker on the head).
//
// Playing: `animationName` starts when the node wakes (looping by `loop`). SetAnimation switches
// with a cross-fade of 0.01 of the new animation's length from the pose shown at that moment.
// onAnimationEnd tells the animation's name when a one-shot animation reaches its end (it then
// holds its last pose) and each time a looping one comes round.
//
// Lifetime: the player is a component of the node, so it stops with it; listeners of
// onAnimationEnd are dropped when their owners go. The rig is read when the node wakes (from
// the built-in resource `rig`, e.g. "Rig/pet") or handed over with SetData; a missing or bad
// rig logs one line and the node stays as the layout drew it. Playing allocates nothing: the
// pose buffers are sized when the rig is bound.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class Node;

class SkeletonAnimation : public Component {
    COMPONENT(SkeletonAnimation, Component)

  public:
    std::string rig;            // built-in resource path of the rig
    std::string animationName;  // played from the start; "" shows the setup pose
    bool loop = true;
    float timeScale = 1;

    // The length of the cross-fade between animations, as a share of the new one's length.
    static constexpr float kFadeShare = 0.01f;

    // Switches to animation `name`. An unknown name logs one line and changes nothing (false).
    bool SetAnimation(std::string_view name, bool loop);
    // Shows `attachment` on `slot` and hides the slot's other attachments; "" hides them all.
    // False (and one log line) when the slot or, for a name, the attachment does not exist.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // The attachment shown on `slot` ("" for none or an unknown slot).
    std::string_view AttachmentOf(std::string_view slot) const;

    // Uses `data` as the rig from now on (code-made rigs and tests) and plays animationName.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }

    std::string_view CurrentAnimation() const;  // "" when none plays
    float CurrentTime() const { return time_; }  // seconds into the current animation
    bool IsLooping() const { return looping_; }
    bool IsFading() const { return fadeLeft_ > 0; }

    // A bone's transform relative to the skeleton's node as last applied (identity if absent).
    BoneTransform BoneTransformOf(std::string_view bone) const;
    Node* SlotNode(std::string_view slot) const;

    Event<const std::string&> onAnimationEnd;

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct BoundSlot {
        Handle<Node> node;
        int bone = 0;
        std::string attachment;
    };

    void Bind();
    void StartClip(const SkeletonClip* clip, bool loop, bool fade);
    // Advances the clocks by `seconds` and tells the ends that were passed.
    void Advance(float seconds);
    void Apply();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BoundSlot> slots_;
    std::vector<BonePose> pose_, fadePose_;
    std::vector<BoneTransform> transforms_;

    const SkeletonClip* clip_ = nullptr;
    float time_ = 0;
    bool looping_ = true;
    bool ended_ = false;

    const SkeletonClip* fadeClip_ = nullptr;  // the animation faded out
    float fadeTime_ = 0;
    bool fadeLooping_ = true;
    float fadeLeft_ = 0, fadeTotal_ = 0;
};

}  // namespace engine
