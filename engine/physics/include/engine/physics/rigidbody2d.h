#pragma once
// A Rigidbody2D makes its node (and the colliders on it and below it that
// have no nearer body) move as one Box2D body.
//
// Every fixed step, before the simulation: a node that code moved since the
// last step (its TransformVersion changed) puts its body there (static and
// kinematic bodies follow their node this way; for dynamic ones it is a
// teleport that keeps the velocity). After the simulation, dynamic and
// kinematic bodies write their position and rotation about z back to their
// node. Units: world units, seconds, degrees for angles.
//
// Fields may be written directly (rb->gravityScale = 0); they take effect at
// the next step. A disabled Rigidbody2D leaves the world and its colliders
// become static until it is enabled again.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
    COMPONENT(Rigidbody2D, Component)
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;  // the whole body's mass, whatever its colliders
    float gravityScale = 1;
    float drag = 0;  // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    // False: the body and its colliders take no part (no contacts, no
    // queries) but keep their state.
    bool simulated = true;

    // World units per second.
    Vec2 GetVelocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next step; an impulse changes the velocity now.
    // Only bodies in the world (and dynamic) respond.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // The body's pose (equal to the node's after each step).
    Vec2 GetPosition() const;
    float GetRotation() const;  // degrees
    bool IsSleeping() const;
    void WakeUp();
    bool IsInWorld() const { return world_ != nullptr; }

    static const char* TypeName(RigidbodyType2D type);
    static bool ParseType(const std::string& text, RigidbodyType2D& out);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    uint32_t slot_ = 0;
    // Kept while out of the world; handed to the body when it enters.
    Vec2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
};

}  // namespace engine
