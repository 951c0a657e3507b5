#pragma once
// What a component implements to hear about the contacts of the colliders
// on its node (and of the colliders its node's Rigidbody2D carries).
//
// A component opts in by deriving from ITriggerListener2D and/or
// ICollisionListener2D next to its component base; the physics world finds
// the listeners of a collider's node with dynamic_cast. (Chosen over
// SendMessage by name: typed, no string lookups and no allocation per
// message.)
//
//   class Fish : public Component, public ITriggerListener2D {
//       COMPONENT(Fish, Component)
//       void OnTriggerEnter2D(Collider2D* other) override;
//   };
//
// Delivery rules (see PhysicsWorld for the whole contract):
//   - every alive component of the node that implements the interface is
//     called, in component order, whether it is enabled or not (a disabled
//     behaviour may enable itself on contact); nodes that are not active
//     in the hierarchy get nothing;
//   - the pointers are valid only within the call;
//   - an exit follows exactly one enter, for each side of a pair.
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class ITriggerListener2D {
  public:
    virtual ~ITriggerListener2D() = default;
    // Once, in the step an overlap with `other` begins (or the step after
    // either collider was switched on while overlapping).
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    // Every later step while the overlap goes on.
    virtual void OnTriggerStay2D(Collider2D* other) {}
    // Once, when the overlap ends or either collider is switched off.
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

struct ContactPoint2D {
    Vec2 point;   // world position
    Vec2 normal;  // unit, pointing from the other collider towards this one
};

// One side's view of a touching pair of solid colliders. Pointers are valid
// only within the call.
struct Collision2D {
    static constexpr int kMaxContacts = 4;
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the collider on the receiving node
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    // Velocity of the other body relative to this one, world units/s.
    Vec2 relativeVelocity;
    int contactCount = 0;  // 0 on exit
    ContactPoint2D contacts[kMaxContacts];
};

class ICollisionListener2D {
  public:
    virtual ~ICollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
};

}  // namespace engine
