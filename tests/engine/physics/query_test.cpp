// Collider geometry in world space (scaled, rotated, mirrored parents) and
// the queries: point (front-most first, layer masks), shapes, rays.
#include "engine/core/destroy.h"
#include "engine/core/type_registry.h"
#include "tests/engine/physics/physics_test_support.h"

namespace engine::test {
namespace {

// Keeps the order of the list, so comparing the result with an expected vector checks the order of
// the hits as well as which colliders were found. Each entry is dereferenced unchecked, so the
// list must hold no null.
std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
    std::vector<std::string> out;
    for (Collider2D* c : list) out.push_back(c->GetNode()->GetName());
    return out;
}

struct GeometryCase {
    const char* name;
    Vec3 parentScale;
    float parentAngle;
    Vec3 childScale;
    Vec2 size;
    Rect bounds;               // expected world box of a box at the origin
    std::vector<Vec2> inside;  // world points
    std::vector<Vec2> outside;
};

// The order of scale and rotation matters in the third case: the child is stretched to 2 x 1 along
// its own x, then the parent's 90 degrees stand it upright, giving 1 wide and 2 high. The mirrored
// case has a scale of -2 and must still give a positive width of 2.
TEST_F(PhysicsFixture, AColliderHasItsNodesWorldSize) {
    const GeometryCase cases[] = {
        {"interface canvas: 0.01 units a pixel",
         {0.01f, 0.01f, 1},
         0,
         {1, 1, 1},
         {100, 50},
         {-0.5f, -0.25f, 1, 0.5f},
         {{0.49f, 0.24f}, {-0.49f, -0.24f}},
         {{0.52f, 0}, {0, 0.27f}}},
        {"Game root: 100 times the canvas is 1",
         {0.01f, 0.01f, 1},
         0,
         {100, 100, 1},
         {1, 0.5f},
         {-0.5f, -0.25f, 1, 0.5f},
         {{0.49f, 0.24f}},
         {{0.52f, 0}}},
        {"rotated parent, stretched child",
         {1, 1, 1},
         90,
         {2, 1, 1},
         {1, 1},
         {-0.5f, -1, 1, 2},
         {{0, 0.95f}, {0.45f, -0.95f}},
         {{0.95f, 0}, {0, 1.05f}}},
        {"mirrored child",
         {1, 1, 1},
         0,
         {-2, 1, 1},
         {1, 1},
         {-1, -0.5f, 2, 1},
         {{-0.95f, 0}, {0.95f, 0.45f}},
         {{1.05f, 0}}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = MakeNode("parent", {0, 0});
        parent->SetLocalScale(c.parentScale);
        parent->SetLocalEulerAngles({0, 0, c.parentAngle});
        Node* child = MakeNode("child", {0, 0}, parent);
        child->SetLocalScale(c.childScale);
        auto* box = AddBox(child, c.size, false);
        const Rect b = box->GetBounds();
        EXPECT_NEAR(b.x, c.bounds.x, 1e-4f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-4f);
        EXPECT_NEAR(b.w, c.bounds.w, 1e-4f);
        EXPECT_NEAR(b.h, c.bounds.h, 1e-4f);
        for (Vec2 p : c.inside) {
            EXPECT_TRUE(box->OverlapPoint(p)) << p.x << "," << p.y;
            // The box is the only collider alive here, so the world query must return this very
            // box and not just some hit.
            EXPECT_EQ(Physics2D::OverlapPoint(p), box) << p.x << "," << p.y;
        }
        for (Vec2 p : c.outside) {
            EXPECT_FALSE(box->OverlapPoint(p)) << p.x << "," << p.y;
            EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr) << p.x << "," << p.y;
        }
        // Takes the child and its box along. A box left behind would still lie at the origin and
        // could answer the point queries of the next case.
        DestroyImmediate(parent);
    }
}

// No step runs in this test, so each change to offset, scale or radius must show in the very next
// query.
TEST_F(PhysicsFixture, ShapesFollowScaleChangesAndOffsets) {
    Node* n = MakeNode("n", {1, 1});
    auto* circle = AddCircle(n, 0.5f, true);
    // Moves the centre from (1, 1) to (2, 1). The point at x 2.45 is then 0.45 away, within the
    // radius of 0.5, while 1.45 is 0.55 away and outside.
    circle->offset = {1, 0};
    EXPECT_TRUE(circle->OverlapPoint({2.45f, 1}));
    EXPECT_FALSE(circle->OverlapPoint({1.45f, 1}));
    // A circle scaled unevenly takes the larger scale.
    n->SetLocalScale({2, 0.5f, 1});
    // The offset is scaled along x too: 1 + 1 * 2 puts the centre at 3. The radius becomes 0.5 * 2
    // = 1, so a point 0.95 away is inside.
    EXPECT_TRUE(circle->OverlapPoint({3.95f, 1})) << "centre at 3, radius 1";
    // Straight above the centre, where the node's y scale is only 0.5. It is inside only because
    // the larger scale counts in all directions.
    EXPECT_TRUE(circle->OverlapPoint({3, 1.95f}));
    EXPECT_FALSE(circle->OverlapPoint({3, 2.05f}));
    // The scale still applies to the new radius: 0.25 * 2 = 0.5, which no longer reaches the point
    // 0.95 above the centre.
    circle->radius = 0.25f;
    EXPECT_FALSE(circle->OverlapPoint({3, 1.95f}));
}

TEST_F(PhysicsFixture, AConcavePolygonCoversOnlyItsOwnArea) {
    Node* n = MakeNode("l", {0, 0});
    auto* poly = n->AddComponent<PolygonCollider2D>();
    // An L: the notch at the top right is outside.
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The three inside points lie in the upright arm, in the foot and in the corner that both
    // share.
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
    // It reports as one collider, however many pieces it is made of.
    BoxNode("zone", {1, 1}, {2.2f, 2.2f}, true);
    // The polygon was added to a bare node, so the node needs a probe of its own to write its side
    // of the contact into the journal.
    AddProbe(n);
    Step();
    // The zone spans -0.1 to 2.1 on both axes and so covers the whole L. If pieces were reported
    // one by one, these counts would be above one.
    EXPECT_EQ(Counts(journal), Counts({"zone.enter(l)", "l.enter(zone)"}));
}

// Plain pointers into the scene. The nodes own the colliders, so these are valid only while the
// nodes live.
struct OrderScene {
    BoxCollider2D *a, *b, *c, *parent, *child;
};

// a, b and c overlap at the origin; c is first in the tree but nearest the
// camera; b comes after a.
OrderScene MakeOrderScene(PhysicsFixture& f) {
    OrderScene s;
    Node* c = f.MakeNode("c", {0, 0});
    // Only z differs from a and b. Made first, c would otherwise come last in the list.
    c->SetLocalPosition({0, 0, -1});
    s.c = f.AddBox(c, {1, 1}, false);
    s.a = f.AddBox(f.MakeNode("a", {0, 0}), {1, 1}, false);
    // The only trigger of the three, which lets the case without triggers drop b alone.
    s.b = f.AddBox(f.MakeNode("b", {0, 0}), {1, 1}, true);
    Node* parent = f.MakeNode("parent", {5, 0});
    s.parent = f.AddBox(parent, {1, 1}, false);
    // The position is relative to the parent, so the child lies at (5, 0) on top of it and away
    // from a, b and c.
    s.child = f.AddBox(f.MakeNode("child", {0, 0}, parent), {1, 1}, false);
    return s;
}

TEST_F(PhysicsFixture, PointQueriesListFrontMostFirst) {
    OrderScene s = MakeOrderScene(*this);
    // setup changes shared settings or the scene before the query, and the end of the loop must
    // undo whatever it did.
    struct Case {
        const char* name;
        std::function<void()> setup;
        int mask;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"lower z, then later in the tree", [] {}, Physics2D::kAllLayers, {"c", "b", "a"}},
        {"a front key wins over z",
         [] {
             // The higher key is nearer the front. a gets 10 and leads although c has the lower z;
             // c and b tie at 0 and fall back to z.
             Physics2D::SetFrontKeyFunction([](const Collider2D& c) -> int64_t {
                 return c.GetNode()->GetName() == "a" ? 10 : 0;
             });
         },
         Physics2D::kAllLayers,
         {"a", "c", "b"}},
        {"layer mask", [&] { s.b->GetNode()->SetLayer(5); }, ~(1 << 5), {"c", "a"}},
        {"ignore-raycast layer is out by default",
         [&] { s.c->GetNode()->SetLayer(2); },
         Physics2D::kDefaultRaycastLayers,
         {"b", "a"}},
        {"triggers can be left out",
         [] { Physics2D::SetQueriesHitTriggers(false); },
         Physics2D::kAllLayers,
         {"c", "a"}},
        {"disabled colliders and inactive nodes are out",
         [&] {
             s.a->SetEnabled(false);
             s.c->GetNode()->SetActive(false);
         },
         Physics2D::kAllLayers,
         {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        std::vector<Collider2D*> hits;
        // The point is off centre but inside all three unit boxes. The returned count must agree
        // with the list that is filled.
        EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}, hits, c.mask),
                  static_cast<int>(c.expected.size()));
        EXPECT_EQ(Names(hits), c.expected);
        // Undo for the next case.
        Physics2D::ResetSettings();
        // Resetting the settings does not cover the scene, so every enabled flag, active flag and
        // layer that a setup touches is put back by hand. A new case that changes something else
        // must add its own undo here.
        s.a->SetEnabled(true);
        s.c->GetNode()->SetActive(true);
        s.b->GetNode()->SetLayer(0);
        s.c->GetNode()->SetLayer(0);
    }
    // A child is drawn after its parent.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({5, 0})),
              (std::vector<std::string>{"child", "parent"}));
    // The same point is queried again, so the child must keep its world position when it loses its
    // parent. As first sibling it then comes before the old parent in the tree and is listed
    // behind it.
    s.child->GetNode()->SetParent(nullptr);
    s.child->GetNode()->SetAsFirstSibling();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({5, 0})),
              (std::vector<std::string>{"parent", "child"}));
}

// The boxes stand at x 0, 2 and 4, each reaching 0.5 to either side, which leaves gaps one unit
// wide.
TEST_F(PhysicsFixture, ShapeAndRayQueries) {
    for (int i = 0; i < 3; ++i) {
        Node* n = MakeNode("box" + std::to_string(i), {2.0f * i, 0});
        AddBox(n, {1, 1}, false);
    }
    std::vector<Collider2D*> hits;
    Physics2D::OverlapCircleAll({2, 0}, 0.6f, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"box1"}));
    // Reaches from 0.55 to 3.45 and stops 0.05 short of both neighbours; the 1.6 below reaches 0.4
    // and 3.6 and touches them.
    Physics2D::OverlapCircleAll({2, 0}, 1.45f, hits);
    EXPECT_EQ(hits.size(), 1u);
    Physics2D::OverlapCircleAll({2, 0}, 1.6f, hits);
    EXPECT_EQ(hits.size(), 3u);
    // Spans x 0.4 to 1.6 and so cuts into box0 and box1. Turned by 90 degrees it is only 0.2 wide,
    // 0.9 to 1.1, and fits into the gap between them.
    Physics2D::OverlapBoxAll({1, 0}, {1.2f, 0.2f}, 0, hits);
    EXPECT_EQ(hits.size(), 2u);
    Physics2D::OverlapBoxAll({1, 0}, {1.2f, 0.2f}, 90, hits);
    EXPECT_EQ(hits.size(), 0u);

    // The direction is deliberately not of unit length. The distance must still come out in world
    // units: from -5 to the face at -0.5 is 4.5, not 2.25.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetNode()->GetName(), "box0");
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    scene->Find("box0")->SetLayer(4);
    // The mask clears the bit of layer 4, so the ray passes through box0 and reports the next box.
    hit = Physics2D::Raycast({-5, 0}, {1, 0}, 100, ~(1 << 4));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetNode()->GetName(), "box1");
    // A length of 3 ends the ray at x -2, before any box.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3));
    // A ray that starts inside a collider does not hit it.
    hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetNode()->GetName(), "box1");
}

TEST_F(PhysicsFixture, QueriesWithoutAWorldFindNothing) {
    // Starts with a stale entry to show that the list is emptied even when there is no collider
    // and hence no world to search.
    std::vector<Collider2D*> hits{nullptr};
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, hits), 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST_F(PhysicsFixture, CollidersAndBodiesAreBuiltFromTheirRegisteredFields) {
    const TypeInfo* boxType = ComponentRegistry::Find("BoxCollider2D");
    ASSERT_NE(boxType, nullptr);
    EXPECT_TRUE(boxType->IsA("Collider2D"));
    std::unique_ptr<Component> made = ComponentRegistry::Create("BoxCollider2D");
    // The fields are set before the component has a node. Size 4 x 2 around an offset of 10 covers
    // x 8 to 12 and y -1 to 1, which the two points below test at the edge.
    ASSERT_TRUE(boxType->FindField("size")->set(*made, Vec2{4, 2}));
    ASSERT_TRUE(boxType->FindField("isTrigger")->set(*made, true));
    ASSERT_TRUE(boxType->FindField("offset")->set(*made, Vec2{10, 0}));
    Node* n = MakeNode("made", {0, 0});
    // The node takes ownership of the component, so from here on it is reached through the
    // returned pointer and not through made.
    auto* box = static_cast<BoxCollider2D*>(n->AddComponent(std::move(made)));
    EXPECT_TRUE(box->OverlapPoint({11.9f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({12.1f, 0}));

    const TypeInfo* polyType = ComponentRegistry::Find("PolygonCollider2D");
    auto poly = ComponentRegistry::Create("PolygonCollider2D");
    // Spaces and semicolons both separate points on reading; writing uses spaces only, so the text
    // read back differs from the text set.
    EXPECT_TRUE(polyType->FindField("points")->set(*poly, std::string("0,0 2,0; 0,2")));
    EXPECT_EQ(static_cast<PolygonCollider2D&>(*poly).points,
              (std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}));
    EXPECT_EQ(std::get<std::string>(polyType->FindField("points")->get(*poly)), "0,0 2,0 0,2");
    // A point without its second number is refused, and so is a coordinate that is not a number.
    EXPECT_FALSE(polyType->FindField("points")->set(*poly, std::string("0,0 2")));
    EXPECT_FALSE(polyType->FindField("points")->set(*poly, std::string("0,x")));

    const TypeInfo* rbType = ComponentRegistry::Find("Rigidbody2D");
    auto rb = ComponentRegistry::Create("Rigidbody2D");
    EXPECT_TRUE(rbType->FindField("bodyType")->set(*rb, std::string("Kinematic")));
    EXPECT_EQ(static_cast<Rigidbody2D&>(*rb).bodyType, RigidbodyType2D::Kinematic);
    // The enum field accepts a number as well as a name but always reads back as the name here. An
    // unknown name is refused.
    EXPECT_TRUE(rbType->FindField("bodyType")->set(*rb, std::string("2")));
    EXPECT_EQ(std::get<std::string>(rbType->FindField("bodyType")->get(*rb)), "Static");
    EXPECT_FALSE(rbType->FindField("bodyType")->set(*rb, std::string("Floating")));
}

}  // namespace
}  // namespace engine::test
