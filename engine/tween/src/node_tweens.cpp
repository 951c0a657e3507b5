/*
 * Makes the tweens that move, scale, turn or punch a node. Each factory only chooses a property,
 * an end value and, where it applies, an axis mask or rotate mode. Make and Punch do the shared
 * work: they check the node through ManagerFor, have the manager create a slot, fill in the
 * settings and return a handle to it. Without a live node or a manager the caller gets a default
 * Tween. The four functions at the end control existing tweens by passing the node on to Tween.
 */
#include "engine/tween/node_tweens.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

using tween_detail::kAxesAll;
using tween_detail::kAxisX;
using tween_detail::kAxisY;
using tween_detail::kAxisZ;
using tween_detail::Kind;
using tween_detail::NodeProperty;

// `what` is the public function's name, used in the warning. The node is checked first, so a bad
// one never causes a manager to be made. Ensure logs its own failure, so callers just test for
// nullptr.
TweenManager* ManagerFor(Node* node, const char* what) {
    if (!node || !node->IsAlive()) {
        Log::Warning(std::string(what) + ": no node; no tween was made");
        return nullptr;
    }
    return TweenManager::Ensure();
}

Tween Make(const char* what, Node* node, NodeProperty property, uint8_t axes, Vec3 to,
           float duration, RotateMode mode = RotateMode::Fast) {
    TweenManager* m = ManagerFor(node, what);
    if (!m) return {};
    // The value kind is Vec3 even for single-axis tweens; the mask set below tells which
    // components count.
    const uint32_t index = m->Create(Kind::Node, node, TweenValueKind::Vec3, TweenValue(to), duration);
    TweenManager::Slot& s = m->At(index);
    // Create is not told the property, axes or rotate mode, so they must be in the slot before the
    // handle goes out.
    s.property = property;
    s.axes = axes;
    s.rotateMode = mode;
    return m->HandleTo(index);
}

Tween Punch(const char* what, Node* node, NodeProperty property, Vec3 punch, float duration,
            int vibrato, float elasticity) {
    TweenManager* m = ManagerFor(node, what);
    if (!m) return {};
    // The punch vector travels in the end-value argument; Kind::Punch is what sets it apart from a
    // target to reach.
    const uint32_t index =
        m->Create(Kind::Punch, node, TweenValueKind::Vec3, TweenValue(punch), duration);
    TweenManager::Slot& s = m->At(index);
    s.property = property;
    // Vibrato and elasticity are stored as given, with no range check here.
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    return m->HandleTo(index);
}

}  // namespace

Tween DOMove(Node* node, Vec3 to, float d) {
    return Make("DOMove", node, NodeProperty::Position, kAxesAll, to, d);
}
// The zeros are fillers, not targets: DOMoveX(node, 5, 1) passes {5, 0, 0} with only the x bit
// set. The other single-axis functions work the same way, and the value must sit in the component
// its mask names.
Tween DOMoveX(Node* node, float to, float d) {
    return Make("DOMoveX", node, NodeProperty::Position, kAxisX, {to, 0, 0}, d);
}
Tween DOMoveY(Node* node, float to, float d) {
    return Make("DOMoveY", node, NodeProperty::Position, kAxisY, {0, to, 0}, d);
}
Tween DOMoveZ(Node* node, float to, float d) {
    return Make("DOMoveZ", node, NodeProperty::Position, kAxisZ, {0, 0, to}, d);
}
// Differs from DOMove only in the property, which selects the position relative to the parent
// instead of the world one.
Tween DOLocalMove(Node* node, Vec3 to, float d) {
    return Make("DOLocalMove", node, NodeProperty::LocalPosition, kAxesAll, to, d);
}
Tween DOLocalMoveX(Node* node, float to, float d) {
    return Make("DOLocalMoveX", node, NodeProperty::LocalPosition, kAxisX, {to, 0, 0}, d);
}
Tween DOLocalMoveY(Node* node, float to, float d) {
    return Make("DOLocalMoveY", node, NodeProperty::LocalPosition, kAxisY, {0, to, 0}, d);
}
Tween DOLocalMoveZ(Node* node, float to, float d) {
    return Make("DOLocalMoveZ", node, NodeProperty::LocalPosition, kAxisZ, {0, 0, to}, d);
}

// One number scales all three axes alike: 2 becomes {2, 2, 2}.
Tween DOScale(Node* node, float to, float d) {
    return Make("DOScale", node, NodeProperty::LocalScale, kAxesAll, {to, to, to}, d);
}
Tween DOScale(Node* node, Vec3 to, float d) {
    return Make("DOScale", node, NodeProperty::LocalScale, kAxesAll, to, d);
}
Tween DOScaleX(Node* node, float to, float d) {
    return Make("DOScaleX", node, NodeProperty::LocalScale, kAxisX, {to, 0, 0}, d);
}
Tween DOScaleY(Node* node, float to, float d) {
    return Make("DOScaleY", node, NodeProperty::LocalScale, kAxisY, {0, to, 0}, d);
}
Tween DOScaleZ(Node* node, float to, float d) {
    return Make("DOScaleZ", node, NodeProperty::LocalScale, kAxisZ, {0, 0, to}, d);
}

// The rotations are the only callers that pass a mode; moves and scales take Make's default, Fast.
Tween DORotate(Node* node, Vec3 to, float d, RotateMode mode) {
    return Make("DORotate", node, NodeProperty::Euler, kAxesAll, to, d, mode);
}
Tween DOLocalRotate(Node* node, Vec3 to, float d, RotateMode mode) {
    return Make("DOLocalRotate", node, NodeProperty::LocalEuler, kAxesAll, to, d, mode);
}
Tween DOLocalRotateX(Node* node, float to, float d, RotateMode mode) {
    return Make("DOLocalRotateX", node, NodeProperty::LocalEuler, kAxisX, {to, 0, 0}, d, mode);
}
Tween DOLocalRotateY(Node* node, float to, float d, RotateMode mode) {
    return Make("DOLocalRotateY", node, NodeProperty::LocalEuler, kAxisY, {0, to, 0}, d, mode);
}
Tween DOLocalRotateZ(Node* node, float to, float d, RotateMode mode) {
    return Make("DOLocalRotateZ", node, NodeProperty::LocalEuler, kAxisZ, {0, 0, to}, d, mode);
}

// Punches pass no axis mask, so a direction is left out by giving it 0 in the vector.
Tween DOPunchScale(Node* node, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch("DOPunchScale", node, NodeProperty::LocalScale, punch, d, vibrato, elasticity);
}
Tween DOPunchPosition(Node* node, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch("DOPunchPosition", node, NodeProperty::LocalPosition, punch, d, vibrato,
                 elasticity);
}
Tween DOPunchRotation(Node* node, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch("DOPunchRotation", node, NodeProperty::LocalEuler, punch, d, vibrato, elasticity);
}

// These bypass ManagerFor, so they log nothing here about a missing node and do not call Ensure.
// Each returns the int it gets from Tween unchanged.
int DOKill(Node* node, bool complete) { return Tween::Kill(node, complete); }
int DOComplete(Node* node) { return Tween::Complete(node); }
int DOPause(Node* node) { return Tween::Pause(node); }
int DOPlay(Node* node) { return Tween::Play(node); }

}  // namespace engine
