/*
 * Checks the node tree: lookup by path, sibling order, world transforms derived through parents,
 * component searches and the hooks that reparenting runs. Tests that need only a tree build a bare
 * Node on the stack, while those that need scene roots or lifecycle hooks take an EngineFixture.
 * Nodes are held as raw pointers throughout, so the root or the fixture has to outlive them.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

// Compares axis by axis with a tolerance, because rotation and division by a scale leave rounding
// errors that an exact comparison would reject.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(NodeFind, ChildPaths) {
    Node root("root");
    Node* a = root.CreateChild("a");
    Node* b = a->CreateChild("b");
    Node* c1 = b->CreateChild("c");
    b->CreateChild("c");  // a second "c": the first in sibling order wins
    Node* hidden = root.CreateChild("hidden");
    hidden->SetActive(false);
    Node* deep = hidden->CreateChild("deep");
    struct Case {
        const char* path;
        Node* expected;
    };
    // Empty segments are skipped, so "/a" is still looked up below the node searched. A missing
    // segment in the middle, as in "a/x/c", ends the search with null.
    const Case cases[] = {
        {"a", a},         {"a/b", b},          {"a/b/c", c1},    {"a//b", b},
        {"a/b/", b},      {"/a", a},           {"", &root},      {"x", nullptr},
        {"a/x/c", nullptr}, {"hidden/deep", deep},  // inactive nodes are found too
    };
    for (const Case& c : cases) EXPECT_EQ(root.Find(c.path), c.expected) << c.path;
    // GetPath starts with the root's own name, whereas a path given to Find starts below it:
    // "a/b/c" there, "root/a/b/c" here.
    EXPECT_EQ(c1->GetPath(), "root/a/b/c");
}

TEST(NodeHierarchy, SiblingOrder) {
    Node root("root");
    Node* a = root.CreateChild("a");
    Node* b = root.CreateChild("b");
    Node* c = root.CreateChild("c");
    // The order goes from a, b, c to b, c, a, and the move of c to index 0 below makes it c, b, a.
    a->SetAsLastSibling();
    EXPECT_EQ(root.GetChild(0), b);
    EXPECT_EQ(root.GetChild(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
}

TEST(NodeTransform, WorldFollowsScaledRotatedParents) {
    Node root("root");
    root.SetLocalScale({100, 100, 1});  // a Game root scaled to canvas pixels
    Node* child = root.CreateChild("child");
    child->SetLocalPosition({1, 2, 0});
    ExpectNear(child->GetPosition(), {100, 200, 0});
    // The child's scaled offset (100, 200) turned by 90 degrees about z becomes (-200, 100): scale
    // applies before rotation.
    root.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child->GetPosition(), {-200, 100, 0});
    // Setting the world position writes the local one through the parent.
    child->SetPosition({0, 300, 0});
    // Undoing the turn takes (0, 300) to (300, 0), and dividing by the scale of 100 leaves (3, 0).
    ExpectNear(child->GetLocalPosition(), {3, 0, 0});
    ExpectNear(child->InverseTransformPoint(child->GetPosition()), {0, 0, 0});
    ExpectNear(child->GetLossyScale(), {100, 100, 1});
}

TEST(NodeTransform, DirtyChildrenRecomputeAfterParentMoves) {
    Node root("root");
    Node* a = root.CreateChild("a");
    Node* b = a->CreateChild("b");
    Node* c = a->CreateChild("c");
    b->GetPosition();  // b clean, c still dirty
    const uint32_t before = c->TransformVersion();
    root.SetLocalPosition({5, 0, 0});
    ExpectNear(b->GetPosition(), {5, 0, 0});
    ExpectNear(c->GetPosition(), {5, 0, 0});
    // Only a difference is required; how far the version advances is left open.
    EXPECT_NE(c->TransformVersion(), before);
    a->SetLocalPosition({1, 1, 0});
    ExpectNear(c->GetPosition(), {6, 1, 0});
}

TEST(NodeTransform, SetParentKeepsTheWorldPose) {
    EngineFixture f;
    Node* hook = f.scene->CreateRoot("hook");
    hook->SetLocalPosition({2, 3, 0});
    hook->SetLocalScale({2, 2, 1});
    hook->SetLocalEulerAngles({0, 0, 30});
    Node* fish = f.scene->CreateRoot("fish");
    fish->SetLocalPosition({4, 1, 0});
    fish->SetLocalScale({-1, 1, 1});  // a fish that swims left
    fish->SetParent(hook, true);
    ExpectNear(fish->GetPosition(), {4, 1, 0});
    // The expected x is +1 although the local scale was set to -1, so this compares size and not
    // the mirroring.
    const Vec3 s = fish->GetLossyScale();
    EXPECT_NEAR(s.x, 1, 1e-4f);
    EXPECT_NEAR(s.y, 1, 1e-4f);
    EXPECT_EQ(f.scene->GetRootCount(), 1u);
    EXPECT_EQ(hook->GetChild(0), fish);
    // And back to the scene root without keeping: the local values stay.
    const Vec3 local = fish->GetLocalPosition();
    fish->SetParent(nullptr, false);
    ExpectNear(fish->GetPosition(), local);
}

TEST(NodeComponents, LookupsByTypeUpAndDown) {
    EngineFixture f;
    Node* root = f.scene->CreateRoot("root");
    Node* mid = root->CreateChild("mid");
    Node* leaf = mid->CreateChild("leaf");
    auto* top = root->AddComponent<Recorder>();
    auto* low = leaf->AddComponent<Recorder>();
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), low);
    // The upward search begins at the node itself: leaf finds its own component, while mid has
    // none and climbs to root.
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), low);
    mid->SetActive(false);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), low);
    EXPECT_EQ(root->GetComponent("Recorder"), top);
    EXPECT_EQ(f.engine.Scenes().FindObjectOfType<Recorder>(), top);
}

TEST(NodeHierarchy, MovingUnderAnInactiveParentDisables) {
    // Declared before the fixture so that it outlives it: Recorder writes through a raw pointer,
    // also from hooks that run during teardown.
    std::vector<std::string> j;
    EngineFixture f;
    Node* off = f.scene->CreateRoot("off");
    off->SetActive(false);
    Node* n = f.scene->CreateRoot("n");
    auto* r = n->AddComponent<Recorder>();
    // Attached after AddComponent, so hooks that ran while adding are not in the journal and
    // OnDisable can be its only entry.
    r->journal = &j;
    n->SetParent(off);
    EXPECT_FALSE(n->IsActiveInHierarchy());
    EXPECT_EQ(j, (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_EQ(off->GetParent(), nullptr);
    n->SetParent(n);  // refused: a node cannot be its own ancestor
    EXPECT_EQ(n->GetParent(), off);
}

}  // namespace
}  // namespace engine::test
