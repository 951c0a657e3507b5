/*
 * Connects a node's Rigidbody2D component to its Box2D body. Enabling adds the component to the
 * PhysicsWorld and disabling removes it; in between, the methods ask the world for the body on
 * each call and do not keep the pointer. Getters prefer the live body and fall back to stored
 * fields or the node's transform, so they work before a body exists. Angles are degrees on this
 * side and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Acquire()) {
        w->Add(this);
    } else {
        Log::Warning("Rigidbody2D: no engine is running; '" + GetNode()->GetPath() +
                     "' takes no part in physics");
    }
}

void Rigidbody2D::OnDisable() {
    // A null world_ means there is nothing to leave, as when no engine was running at enable time.
    if (world_) world_->Remove(this);
}

// The fallback is the last value passed to SetVelocity; what the simulation did to the body is not
// copied back into velocity_ here.
Vec2 Rigidbody2D::GetVelocity() const {
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr) {
        const b2Vec2& v = b->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

// Stored first and then passed on, so a velocity set without a body is still what GetVelocity
// returns.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr)
        b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::GetAngularVelocity() const {
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr)
        return b->GetAngularVelocity() * kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // Box2D takes radians per second: 180 degrees per second goes in as about 3.14.
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr)
        b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Without a body the push is dropped, not kept for later. A force acts over the coming step, an
// impulse changes the velocity at once: with mass 2, a force of 10 over a 0.02 s step adds 0.1 to
// the speed, an impulse of 10 adds 5. The true argument wakes a sleeping body, which would
// otherwise ignore the push.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = world_ ? world_->BodyOf(*this) : nullptr;
    if (!b) return;
    if (mode == ForceMode2D::Force) {
        b->ApplyForceToCenter({force.x, force.y}, true);
    } else {
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
}

// Same rules as AddForce, about the rotation axis. The torque goes to Box2D as given, with no
// degree conversion.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = world_ ? world_->BodyOf(*this) : nullptr;
    if (!b) return;
    if (mode == ForceMode2D::Force) {
        b->ApplyTorque(torque, true);
    } else {
        b->ApplyAngularImpulse(torque, true);
    }
}

Vec2 Rigidbody2D::GetPosition() const {
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr)
        return {b->GetPosition().x, b->GetPosition().y};
    return GetNode() ? GetNode()->GetPosition().XY() : Vec2{};
}

float Rigidbody2D::GetRotation() const {
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr) return b->GetAngle() * kRadToDeg;
    return GetNode() ? GetNode()->GetEulerAngles().z : 0;
}

// False also when there is no body, so false does not prove that the body is simulating.
bool Rigidbody2D::IsSleeping() const {
    b2Body* b = world_ ? world_->BodyOf(*this) : nullptr;
    return b && !b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = world_ ? world_->BodyOf(*this) : nullptr) b->SetAwake(true);
}

const char* Rigidbody2D::TypeName(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return "Dynamic";
        case RigidbodyType2D::Kinematic:
            return "Kinematic";
        case RigidbodyType2D::Static:
            return "Static";
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return "Dynamic";
}

// Matching is exact and case-sensitive. On false, out keeps its old value.
bool Rigidbody2D::ParseType(const std::string& text, RigidbodyType2D& out) {
    // Names, or the numbers layouts of the original data use (0, 1, 2).
    if (text == "Dynamic" || text == "0")
        out = RigidbodyType2D::Dynamic;
    else if (text == "Kinematic" || text == "1")
        out = RigidbodyType2D::Kinematic;
    else if (text == "Static" || text == "2")
        out = RigidbodyType2D::Static;
    else
        return false;
    return true;
}

REGISTER_COMPONENT(Rigidbody2D) {
    // Written as a name whatever form was read: "1" loads as Kinematic and is given back as
    // "Kinematic".
    t.CustomField(
        "bodyType", [](const Rigidbody2D& r) { return std::string(TypeName(r.bodyType)); },
        [](Rigidbody2D& r, const std::string& text) { return ParseType(text, r.bodyType); });
    t.Field("mass", &Rigidbody2D::mass);
    t.Field("gravityScale", &Rigidbody2D::gravityScale);
    t.Field("drag", &Rigidbody2D::drag);
    t.Field("angularDrag", &Rigidbody2D::angularDrag);
    t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
    t.Field("simulated", &Rigidbody2D::simulated);
}

}  // namespace engine
