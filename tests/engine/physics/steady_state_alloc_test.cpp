// The fixed steps of a settled scene allocate nothing: no C++ allocation and
// none by Box2D (whose allocator hook is replaced here to count too).
#include <box2d/box2d.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "tests/engine/core/counting_new.h"
#include "tests/engine/physics/physics_test_support.h"

namespace {
using engine::test::gAllocations;
using engine::test::gCounting;
std::atomic<long> gBox2DAllocations{0};  // while counting
std::atomic<long> gBox2DEver{0};
long gShutDownMessages = 0;  // what tests report after their own counters are gone
}  // namespace

// Box2D's allocation hook; this program's definition takes the place of the
// library's.
void* b2Alloc_Default(int32 size) {
    ++gBox2DEver;
    if (gCounting) ++gBox2DAllocations;
    return std::malloc(static_cast<size_t>(size));
}
void b2Free_Default(void* mem) {
    std::free(mem);
}

namespace engine::test {
namespace {

// Counts messages without allocating (the journal's strings would).
class Tally : public Component, public ITriggerListener2D, public ICollisionListener2D {
    COMPONENT(Tally, Component)
  public:
    long* count = nullptr;
    void OnTriggerEnter2D(Collider2D*) override { ++*count; }
    void OnTriggerStay2D(Collider2D*) override { ++*count; }
    void OnTriggerExit2D(Collider2D*) override { ++*count; }
    void OnCollisionEnter2D(const Collision2D&) override { ++*count; }
    void OnCollisionStay2D(const Collision2D&) override { ++*count; }
    void OnCollisionExit2D(const Collision2D&) override { ++*count; }
};

TEST_F(PhysicsFixture, SteadyStateStepsAllocateNothing) {
    // Counting runs from the first FixedPhysics callback (added before the
    // world adds its own) to FixedAfter: the physics step, the messages and
    // FixedUpdate. The frame loop around them is the engine's business.
    bool window = false;
    engine.AddPhaseCallback(FramePhase::FixedPhysics, [&window] { gCounting = window; });
    engine.AddPhaseCallback(FramePhase::FixedAfter, [] { gCounting = false; });

    const long box2dAtSetUp = gBox2DEver;
    long messages = 0;
    std::vector<Tally*> tallies;
    tallies.reserve(64);
    auto make = [&](const std::string& name, Vec2 at, Vec2 size, bool trigger) {
        Node* n = MakeNode(name, at);
        AddBox(n, size, trigger);
        tallies.push_back(n->AddComponent<Tally>());
        tallies.back()->count = &messages;
        return n;
    };
    // Every part busy: resting bodies (solid stays), overlapping triggers,
    // and a tool moved by hand every step without leaving its zone.
    make("ground", {0, 0}, {20, 1}, false);
    for (int i = 0; i < 5; ++i)
        make("crate" + std::to_string(i), {-6.0f + 3 * i, 1.0f}, {1, 1}, false)
            ->AddComponent<Rigidbody2D>();
    for (int i = 0; i < 20; ++i) {
        make("zone" + std::to_string(i), {-10.0f + i, 5}, {1, 1}, true);
        make("item" + std::to_string(i), {-10.0f + i, 5.2f}, {0.3f, 0.3f}, i % 2 == 0);
    }
    Node* tool = make("tool", {0, 5}, {0.2f, 0.2f}, true);
    auto move = [&](int i) { tool->SetPosition({(i % 2) * 0.1f, 5, 0}); };
    for (int i = 0; i < 100; ++i) {
        move(i);
        Step();
    }
    ASSERT_GT(gBox2DEver - box2dAtSetUp, 0) << "the Box2D hook must be the one in use";

    const long before = gAllocations, box2dBefore = gBox2DAllocations, messagesBefore = messages;
    window = true;
    for (int i = 0; i < 50; ++i) {
        move(i);
        Step();
    }
    window = false;
    EXPECT_GT(messages - messagesBefore, 50 * 20) << "stays were delivered";
    EXPECT_EQ(gAllocations - before, 0);
    EXPECT_EQ(gBox2DAllocations - box2dBefore, 0);
    // The fixture's teardown still delivers exits, after `messages` is gone.
    for (Tally* t : tallies) t->count = &gShutDownMessages;
}

TEST_F(PhysicsFixture, CollidersSwitchedOffAndOnAgainAllocateNothing) {
    // Tools shown and hidden over and over (a bubble that pops up on a
    // trigger zone): leaving the world, coming back and building the shapes
    // again reuse what the first rounds set up. Counted: the SetActive calls
    // and the fixed steps, as in the test above.
    bool window = false;
    engine.AddPhaseCallback(FramePhase::FixedPhysics, [&window] { gCounting = window; });
    engine.AddPhaseCallback(FramePhase::FixedAfter, [] { gCounting = false; });

    long messages = 0;
    Node* zone = MakeNode("zone", {0, 0});
    AddBox(zone, {4, 4}, true);
    zone->AddComponent<Tally>()->count = &messages;
    std::vector<Node*> bubbles;
    for (int i = 0; i < 6; ++i) {
        Node* n = MakeNode("bubble" + std::to_string(i), {-1.5f + 0.6f * i, 0.5f});
        if (i % 2 == 0) {
            AddBox(n, {0.4f, 0.4f}, i % 4 == 0);
        } else {
            n->AddComponent<CircleCollider2D>()->radius = 0.25f;
        }
        n->AddComponent<Tally>()->count = &messages;
        bubbles.push_back(n);
    }
    auto toggleRound = [&](bool counted) {
        for (bool shown : {false, true}) {
            gCounting = counted;
            for (Node* n : bubbles) n->SetActive(shown);
            gCounting = false;
            window = counted;
            Step(2);
            window = false;
        }
    };
    for (int i = 0; i < 10; ++i) toggleRound(false);

    const long before = gAllocations, box2dBefore = gBox2DAllocations, messagesBefore = messages;
    for (int i = 0; i < 20; ++i) toggleRound(true);
    EXPECT_GE(messages - messagesBefore, 20 * 2 * static_cast<long>(bubbles.size()))
        << "every round enters and leaves the zone";
    for (Node* n : bubbles) EXPECT_TRUE(n->GetComponent<Collider2D>()->IsInWorld());
    EXPECT_EQ(gAllocations - before, 0);
    EXPECT_EQ(gBox2DAllocations - box2dBefore, 0);
    // The engine's shut-down still reports the exits; `messages` ends here.
    zone->GetComponent<Tally>()->count = &gShutDownMessages;
    for (Node* n : bubbles) n->GetComponent<Tally>()->count = &gShutDownMessages;
}

}  // namespace
}  // namespace engine::test
