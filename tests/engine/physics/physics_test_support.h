#pragma once
// Shared pieces of the physics tests: an engine on a manual clock that runs
// exactly one fixed step per Step(), node builders, and a component that
// writes down every contact message its node receives.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_messages.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::test {

// Writes "<node>.<message>(<other node>)" to a shared journal; `react`
// runs after each entry (to destroy, disable, ...).
class ContactProbe : public Component, public ITriggerListener2D, public ICollisionListener2D {
    COMPONENT(ContactProbe, Component)
  public:
    std::vector<std::string>* journal = nullptr;
    std::function<void(ContactProbe& self, const std::string& message, Collider2D* other)> react;
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("hit", c); }
    void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("touch", c); }
    void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("leave", c); }

  private:
    void NoteCollision(const std::string& message, const Collision2D& c) {
        lastCollision = c;
        Note(message, c.collider);
    }
    void Note(const std::string& message, Collider2D* other) {
        // The pointer must be readable for the whole call.
        const std::string otherName = other ? other->GetNode()->GetName() : "null";
        if (journal)
            journal->push_back(GetNode()->GetName() + "." + message + "(" + otherName + ")");
        if (react) react(*this, message, other);
    }
};

using Journal = std::vector<std::string>;

// How many times each entry occurs (order-free comparison).
inline std::map<std::string, int> Counts(const Journal& j) {
    std::map<std::string, int> m;
    for (const auto& s : j) ++m[s];
    return m;
}

// Entries of the journal that start with `prefix`.
inline int CountOf(const Journal& j, const std::string& entry) {
    int n = 0;
    for (const auto& s : j) n += s == entry;
    return n;
}

struct PhysicsFixture : ::testing::Test {
    PhysicsFixture() { Physics2D::ResetSettings(); }
    ~PhysicsFixture() override { Physics2D::ResetSettings(); }

    // One frame of exactly one fixed step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Step(0.02);
    }

    Node* MakeNode(const std::string& name, Vec2 position, Node* parent = nullptr) {
        Node* n = parent ? parent->CreateChild(name) : scene->CreateRoot(name);
        n->SetLocalPosition(Vec3(position));
        return n;
    }
    BoxCollider2D* AddBox(Node* n, Vec2 size, bool trigger) {
        auto* b = n->AddComponent<BoxCollider2D>();
        b->size = size;
        b->isTrigger = trigger;
        return b;
    }
    CircleCollider2D* AddCircle(Node* n, float radius, bool trigger) {
        auto* c = n->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    ContactProbe* AddProbe(Node* n) {
        auto* p = n->AddComponent<ContactProbe>();
        p->journal = &journal;
        return p;
    }
    // A node with a box collider and a probe.
    Node* BoxNode(const std::string& name, Vec2 position, Vec2 size, bool trigger,
                  Node* parent = nullptr) {
        Node* n = MakeNode(name, position, parent);
        AddBox(n, size, trigger);
        AddProbe(n);
        return n;
    }

    Journal journal;  // outlives the engine, whose shut-down still reports exits
    Engine engine{std::make_unique<ManualFrameClock>()};
    Scene* scene = &engine.Scenes().OpenEmptyScene("test");
};

}  // namespace engine::test
