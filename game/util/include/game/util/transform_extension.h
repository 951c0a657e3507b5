#pragma once
// Setters of one coordinate of a node that keep the other coordinates as
// they are. A null node is ignored.
#include "engine/core/node.h"

namespace shell {

class TransformExtension {
  public:
    // World position.
    static void SetPosX(engine::Node* t, float x);
    static void SetPosY(engine::Node* t, float y);
    static void SetPosZ(engine::Node* t, float z);
    // Local position.
    static void SetLocalPosX(engine::Node* t, float x);
    static void SetLocalPosY(engine::Node* t, float y);
    static void SetLocalPosZ(engine::Node* t, float z);
    // Anchored position of an interface element (its RectTransform; a node
    // without one is ignored).
    static void SetAnchoredPosX(engine::Node* t, float x);
    static void SetAnchoredPosY(engine::Node* t, float y);
    // Local scale.
    static void SetLocalScaleX(engine::Node* t, float x);
    static void SetLocalScaleY(engine::Node* t, float y);
    static void SetLocalScaleZ(engine::Node* t, float z);
};

}  // namespace shell
