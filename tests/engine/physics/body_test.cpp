// Rigid bodies: gravity and write-back, pushes of nodes moved by code,
// collisions between solid colliders.
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_support.h"

namespace engine::test {
namespace {

// Box2D integrates velocity first, then position (semi-implicit Euler):
// after n steps of dt a body dropped from rest has fallen g dt^2 n(n+1)/2.
float FallenAfter(int steps, float g) {
    // Must equal the step the fixture runs. For 50 steps at 9.81 the result is 9.81 * 0.0004 * 50
    // * 51 / 2 = 5.003, against 4.905 from the continuous formula, a gap far above the tests'
    // tolerance.
    const float dt = 0.02f;
    return g * dt * dt * steps * (steps + 1) / 2;
}

TEST_F(PhysicsFixture, ADynamicBodyFallsUnderGravityAndWritesBackToItsNode) {
    struct Case {
        const char* name;
        float gravityScale;
        Vec3 parentScale;
    };
    const Case cases[] = {
        {"plain", 1, {1, 1, 1}},
        {"half gravity", 0.5f, {1, 1, 1}},
        {"no gravity", 0, {1, 1, 1}},
        // The Game root is scaled; world units stay world units.
        {"under a scaled parent", 1, {0.01f, 0.01f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = MakeNode("root", {0, 0});
        root->SetLocalScale(c.parentScale);
        Node* ball = MakeNode("ball", {0, 0}, root);
        // A world position: under the 0.01 scale the local one becomes (100, 1000), yet the fall
        // must still be measured in world units.
        ball->SetPosition({1, 10, 3});
        AddCircle(ball, 0.5f, false);
        auto* rb = ball->AddComponent<Rigidbody2D>();
        rb->gravityScale = c.gravityScale;
        Step(50);
        const float g = 9.81f * c.gravityScale;
        EXPECT_NEAR(ball->GetPosition().y, 10 - FallenAfter(50, g), 1e-3f);
        EXPECT_NEAR(ball->GetPosition().x, 1, 1e-4f);
        EXPECT_NEAR(ball->GetPosition().z, 3, 1e-4f) << "z is the node's own";
        // 50 steps of 0.02 s make one second, so the speed equals g.
        EXPECT_NEAR(rb->GetVelocity().y, -g * 1.0f, 1e-3f);
        EXPECT_NEAR(rb->GetPosition().y, ball->GetPosition().y, 1e-4f);
        // Removed at once, since the next case puts its ball at the same spot and the two would
        // collide.
        DestroyImmediate(root);
    }
}

TEST_F(PhysicsFixture, GravityIsASettingOfTheWorld) {
    Physics2D::SetGravity({2, 0});
    Node* ball = MakeNode("ball", {0, 0});
    AddCircle(ball, 0.5f, false);
    ball->AddComponent<Rigidbody2D>();
    Step(10);
    // 2 * 0.0004 * 10 * 11 / 2 = 0.044, now along x because gravity was turned sideways.
    EXPECT_NEAR(ball->GetPosition().x, FallenAfter(10, 2), 1e-4f);
    EXPECT_NEAR(ball->GetPosition().y, 0, 1e-6f);
}

TEST_F(PhysicsFixture, ABodyComesToRestOnStaticGroundAndBothSidesHearTheHit) {
    Node* ground = BoxNode("ground", {0, 0}, {10, 1}, false);
    Node* crate = BoxNode("crate", {0.3f, 3}, {1, 1}, false);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    rb->mass = 2;
    // Three seconds: the drop of 2 units takes about 0.64 s, which leaves over two seconds at rest
    // to collect touch messages.
    Step(150);
    // Resting on top of the ground, within Box2D's contact skin.
    EXPECT_NEAR(crate->GetPosition().y, 1.0f, 0.02f);
    EXPECT_NEAR(crate->GetEulerAngles().z, 0, 0.1f);
    EXPECT_EQ(CountOf(journal, "crate.hit(ground)"), 1);
    EXPECT_EQ(CountOf(journal, "ground.hit(crate)"), 1);
    EXPECT_GT(CountOf(journal, "ground.touch(crate)"), 50);
    EXPECT_EQ(CountOf(journal, "ground.leave(crate)"), 0);
    const Collision2D& seen = ground->GetComponent<ContactProbe>()->lastCollision;
    EXPECT_EQ(seen.rigidbody, rb);
    // The ground has a collider but no body, so its own side of the collision is null.
    EXPECT_EQ(seen.otherRigidbody, nullptr);
    ASSERT_GT(seen.contactCount, 0);
    // From the crate (the other side) towards the ground: downwards.
    EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f);
    // The contact lies on the ground's top face, half its height above its centre.
    EXPECT_NEAR(seen.contacts[0].point.y, 0.5f, 0.02f);

    // Lifted away by code: a teleport; the pair ends at the next step.
    journal.clear();
    crate->SetPosition({0, 20, 0});
    Step();
    EXPECT_EQ(Counts(journal), Counts({"crate.leave(ground)", "ground.leave(crate)"}));
    // One step from rest falls only 9.81 * 0.0004 = 0.004, which the tolerance covers.
    EXPECT_NEAR(crate->GetPosition().y, 20, 0.01f);
}

TEST_F(PhysicsFixture, AStaticColliderMovedByCodeUnderASleepingBodyWakesIt) {
    Node* ground = BoxNode("ground", {0, 0}, {10, 1}, false);
    Node* crate = BoxNode("crate", {0, 1.5f}, {1, 1}, false);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    Step(200);
    // Has to stop the test on failure: with a body still awake, the fall below would not show that
    // moving the ground wakes it.
    ASSERT_TRUE(rb->IsSleeping());
    const float rested = crate->GetPosition().y;
    ground->SetPosition({0, -2, 0});
    Step(60);
    // The ground's top drops by 2 units, and 1.2 s is enough to fall that far, so a woken crate
    // passes the 1.5 mark easily.
    EXPECT_LT(crate->GetPosition().y, rested - 1.5f) << "it fell after the ground moved away";
}

TEST_F(PhysicsFixture, StaticAndKinematicBodiesFollowTheirNodeAndKinematicVelocityWritesBack) {
    Node* k = BoxNode("k", {0, 0}, {1, 1}, false);
    auto* rb = k->AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    rb->SetVelocity({1, 0});
    Step(10);
    // 1 unit/s over 10 steps of 0.02 s gives 0.2.
    EXPECT_NEAR(k->GetPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(k->GetPosition().y, 0, 1e-6f) << "kinematic bodies ignore gravity";
    k->SetPosition({5, 5, 0});
    Step();
    // The node's new position is taken over before the step integrates, hence 5 + 1 * 0.02. The
    // opposite order would lose the move or the velocity's share.
    EXPECT_NEAR(rb->GetPosition().x, 5.02f, 1e-4f) << "pushed, then moved on by its velocity";
    EXPECT_NEAR(k->GetPosition().y, 5, 1e-5f);

    Node* s = BoxNode("s", {0, 0}, {1, 1}, false);
    auto* srb = s->AddComponent<Rigidbody2D>();
    srb->bodyType = RigidbodyType2D::Static;
    s->SetPosition({-3, 1, 0});
    s->SetLocalEulerAngles({0, 0, 30});
    Step();
    EXPECT_NEAR(srb->GetPosition().x, -3, 1e-5f);
    EXPECT_NEAR(srb->GetRotation(), 30, 1e-3f);
}

TEST_F(PhysicsFixture, ADynamicBodyMovedByCodeIsTeleportedAndKeepsItsVelocity) {
    Node* n = MakeNode("n", {0, 0});
    AddCircle(n, 0.5f, false);
    auto* rb = n->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->SetVelocity({0, 2});
    Step(5);
    EXPECT_NEAR(n->GetPosition().y, 0.2f, 1e-4f);
    n->SetPosition({7, 0, 0});
    Step();
    EXPECT_NEAR(n->GetPosition().x, 7, 1e-5f);
    // The node was put at y = 0 and one step at the kept velocity adds 2 * 0.02 = 0.04. A teleport
    // that cleared the velocity would leave it at 0.
    EXPECT_NEAR(n->GetPosition().y, 0.04f, 1e-4f);
    EXPECT_NEAR(rb->GetVelocity().y, 2, 1e-5f);
}

TEST_F(PhysicsFixture, ForcesActOverAStepAndImpulsesAtOnce) {
    Node* n = MakeNode("n", {0, 0});
    AddBox(n, {1, 1}, false);
    auto* rb = n->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->mass = 2;  // whatever the shape's area
    // Lets the mass written above reach the body; directly written fields are applied by a step.
    Step();
    rb->AddImpulse({4, 0});
    // 4 / 2 = 2, read without a step in between because an impulse changes the velocity at once.
    EXPECT_NEAR(rb->GetVelocity().x, 2, 1e-5f) << "impulse / mass";
    rb->AddForce({0, 10});
    Step();
    EXPECT_NEAR(rb->GetVelocity().y, 10 / 2.0f * 0.02f, 1e-5f) << "force / mass * dt";
    Step();
    // The value stays at 0.1; a force that was kept would have raised it to 0.2.
    EXPECT_NEAR(rb->GetVelocity().y, 0.1f, 1e-5f) << "forces are cleared after their step";
}

TEST_F(PhysicsFixture, FieldsWrittenDirectlyApplyAtTheNextStep) {
    Node* n = MakeNode("n", {0, 0});
    AddBox(n, {1, 1}, false);
    auto* rb = n->AddComponent<Rigidbody2D>();
    Step(5);
    rb->bodyType = RigidbodyType2D::Static;
    const float y = n->GetPosition().y;
    Step(5);
    EXPECT_FLOAT_EQ(n->GetPosition().y, y);
    rb->bodyType = RigidbodyType2D::Dynamic;
    rb->gravityScale = 0;
    // Clears any speed from the first fall, so that with gravity off the body should stay where it
    // is.
    rb->SetVelocity({0, 0});
    Step(5);
    EXPECT_NEAR(n->GetPosition().y, y, 1e-5f);
    rb->simulated = false;
    rb->SetVelocity({3, 0});
    Step(5);
    // At 3 units/s the five steps would have moved it by 0.3.
    EXPECT_NEAR(n->GetPosition().x, 0, 1e-6f) << "not simulated: it does not move";
}

TEST_F(PhysicsFixture, CollidersJoinABodyAddedLaterAndFallBackWhenItGoes) {
    Node* parent = MakeNode("parent", {0, 5});
    // The local offset (1, 0) under a parent at (0, 5) puts the child at (1, 5), exactly on the
    // zone below.
    Node* child = BoxNode("child", {1, 0}, {0.5f, 0.5f}, true, parent);
    BoxNode("zone", {1, 5}, {1, 1}, true);
    Step();
    EXPECT_EQ(child->GetComponent<Collider2D>()->GetAttachedRigidbody(), nullptr);
    auto* rb = parent->AddComponent<Rigidbody2D>();
    Step();
    EXPECT_EQ(child->GetComponent<Collider2D>()->GetAttachedRigidbody(), rb);
    Step(30);
    // The collider on the child fell with the parent's body and left the zone.
    EXPECT_LT(child->GetPosition().y, 4);
    EXPECT_EQ(CountOf(journal, "zone.exit(child)"), 1);
    Destroy(rb);
    Step();
    EXPECT_EQ(child->GetComponent<Collider2D>()->GetAttachedRigidbody(), nullptr);
    // Static again, it still takes part: moved back by hand, it enters.
    parent->SetPosition({0, 5, 0});
    Step();
    // The total includes the first overlap from before the body was added, so 2 means one new
    // enter.
    EXPECT_EQ(CountOf(journal, "zone.enter(child)"), 2);
}

// Reshaping rebuilds Box2D shapes (Box2D ends the old contacts and begins
// new ones); across the step that is no change of contact.
TEST_F(PhysicsFixture, ReshapingATouchingColliderKeepsTheContact) {
    Node* ground = BoxNode("ground", {0, 0}, {10, 1}, false);
    Node* crate = BoxNode("crate", {0, 1.0f}, {1, 1}, false);
    crate->AddComponent<Rigidbody2D>();
    Step(30);
    journal.clear();
    ground->GetComponent<BoxCollider2D>()->size = {12, 1};
    // Only the widths change. The heights stay 1, so the touching faces remain at y = 0.5 and the
    // contact has no real reason to end.
    crate->GetComponent<BoxCollider2D>()->size = {1.2f, 1};
    Step();
    EXPECT_EQ(Counts(journal), Counts({"crate.touch(ground)", "ground.touch(crate)"}));
}

TEST_F(PhysicsFixture, DestroyingABodyWithItsNodeDuringAContactEndsItOnce) {
    BoxNode("ground", {0, 0}, {10, 1}, false);
    Node* crate = BoxNode("crate", {0, 1.0f}, {1, 1}, false);
    crate->AddComponent<Rigidbody2D>();
    Step(30);
    ASSERT_EQ(CountOf(journal, "ground.hit(crate)"), 1);
    journal.clear();
    Destroy(crate);
    // Checked before any step: the leave message is sent from within Destroy. Only the ground
    // hears it, not the crate that is going away.
    EXPECT_EQ(journal, (Journal{"ground.leave(crate)"}));
    Step(3);
    // The steps that really remove the body must not report the same ending again.
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
}  // namespace engine::test
