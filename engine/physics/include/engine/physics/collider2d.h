#pragma once
// 2D colliders: a shape on a node that follows the node's world transform
// (position, rotation about z, and scale: a collider's world size is its size
// times the node's world scale, so colliders under the scaled interface
// canvas or the Game root have their on-screen size).
//
// A collider is carried by the nearest enabled Rigidbody2D on its node or an
// ancestor; without one it is static, yet code may still move it: its shape
// follows the node every step (the game drags trigger tools by hand).
// A collider takes part while it is enabled on a node active in the
// hierarchy (OnEnable .. OnDisable). Contacts are reported to the node's
// components through ITriggerListener2D / ICollisionListener2D
// (contact_messages.h); the rules are in physics_world.h.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A collider's shape in its node's local space, offset applied.
struct ColliderOutline {
    bool isCircle = false;
    Vec2 center;               // circle
    float radius = 0;          // circle
    std::vector<Vec2> points;  // polygon, either winding; may be concave
    bool operator==(const ColliderOutline&) const = default;
};

class Collider2D : public Component {
    COMPONENT(Collider2D, Component)
  public:
    // Triggers report overlaps and never push; solid colliders collide when
    // one of the two is on a dynamic body. Any two colliders of which one is
    // a trigger report, whatever their bodies.
    bool isTrigger = false;
    Vec2 offset;  // shape centre in the node's local space

    // The body carrying this collider; nullptr when it is static.
    Rigidbody2D* GetAttachedRigidbody() const;
    // True when this collider (as it is now) covers the world point.
    bool OverlapPoint(Vec2 worldPoint) const;
    // World-space bounding box; empty at the node's position when the
    // collider is not in the world.
    Rect GetBounds() const;
    // True while this collider and `other` are in contact (as of the last step).
    bool IsTouching(const Collider2D* other) const;
    // In the physics world: enabled on an active node of an engine's scene.
    bool IsInWorld() const { return world_ != nullptr; }

    virtual void GetOutline(ColliderOutline& out) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    uint32_t slot_ = 0;
};

class BoxCollider2D : public Collider2D {
    COMPONENT(BoxCollider2D, Collider2D)
  public:
    Vec2 size = {1, 1};
    void GetOutline(ColliderOutline& out) const override;
};

class CircleCollider2D : public Collider2D {
    COMPONENT(CircleCollider2D, Collider2D)
  public:
    float radius = 0.5f;
    void GetOutline(ColliderOutline& out) const override;
};

// Any simple polygon: convex ones with up to 8 points become one Box2D
// shape, others are cut into triangles.
class PolygonCollider2D : public Collider2D {
    COMPONENT(PolygonCollider2D, Collider2D)
  public:
    std::vector<Vec2> points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    void GetOutline(ColliderOutline& out) const override;

    // The layout form of `points`: "x,y x,y ..." (commas, spaces or
    // semicolons between numbers, taken in pairs). False on a bad number or
    // an odd count.
    static bool ParsePoints(const std::string& text, std::vector<Vec2>& out);
    static std::string FormatPoints(const std::vector<Vec2>& points);
};

}  // namespace engine
