/*
 * Sets one component of a node's position, local position, local scale or anchored position and
 * leaves the others as they were. The position and scale setters go through SetOne, which reads,
 * changes and writes back a whole Vec3. The anchored ones write straight into the node's
 * RectTransform.
 */
#include "game/util/transform_extension.h"

#include "engine/ui/rect_transform.h"

namespace shell {

using engine::Node;
using engine::Vec3;

namespace {

// axis picks the component, get and set the pair of accessors: SetPosX(t, 5) on a node at (1, 2,
// 3) writes back (5, 2, 3). The two must belong to the same property, or the untouched components
// would come from the wrong one. A null node is ignored.
template <typename Get, typename Set>
void SetOne(Node* t, float Vec3::*axis, float value, Get get, Set set) {
    if (!t) return;
    Vec3 v = (t->*get)();
    v.*axis = value;
    (t->*set)(v);
}

}  // namespace

void TransformExtension::SetPosX(Node* t, float x) { SetOne(t, &Vec3::x, x, &Node::GetPosition, &Node::SetPosition); }
void TransformExtension::SetPosY(Node* t, float y) { SetOne(t, &Vec3::y, y, &Node::GetPosition, &Node::SetPosition); }
void TransformExtension::SetPosZ(Node* t, float z) { SetOne(t, &Vec3::z, z, &Node::GetPosition, &Node::SetPosition); }

void TransformExtension::SetLocalPosX(Node* t, float x) { SetOne(t, &Vec3::x, x, &Node::GetLocalPosition, &Node::SetLocalPosition); }
void TransformExtension::SetLocalPosY(Node* t, float y) { SetOne(t, &Vec3::y, y, &Node::GetLocalPosition, &Node::SetLocalPosition); }
void TransformExtension::SetLocalPosZ(Node* t, float z) { SetOne(t, &Vec3::z, z, &Node::GetLocalPosition, &Node::SetLocalPosition); }

void TransformExtension::SetAnchoredPosX(Node* t, float x) {
    // A node without a RectTransform is left unchanged.
    if (engine::RectTransform* rt = engine::RectTransform::Of(t)) rt->anchoredPosition.x = x;
}
void TransformExtension::SetAnchoredPosY(Node* t, float y) {
    if (engine::RectTransform* rt = engine::RectTransform::Of(t)) rt->anchoredPosition.y = y;
}

void TransformExtension::SetLocalScaleX(Node* t, float x) { SetOne(t, &Vec3::x, x, &Node::GetLocalScale, &Node::SetLocalScale); }
void TransformExtension::SetLocalScaleY(Node* t, float y) { SetOne(t, &Vec3::y, y, &Node::GetLocalScale, &Node::SetLocalScale); }
void TransformExtension::SetLocalScaleZ(Node* t, float z) { SetOne(t, &Vec3::z, z, &Node::GetLocalScale, &Node::SetLocalScale); }

}  // namespace shell
