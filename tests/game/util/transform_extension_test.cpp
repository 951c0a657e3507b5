// Setting one coordinate keeps the others.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/util/transform_extension.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {
namespace {

using engine::Node;
using engine::Vec3;

// Sets one coordinate of a node to 7 and reads all three back, once for each setter in the table.
// Each row pairs a setter with the getter of the same space, and 7 is none of the starting values,
// so a write to the wrong axis shows. The parent's offset and scale keep world and local apart: a
// world x of 7 needs a local x of (7 - 10) / 2 = -1.5.
TEST(TransformExtension, EachSetterChangesOneCoordinate) {
    struct Case {
        const char* name;
        void (*set)(Node*, float);
        Vec3 (Node::*get)() const;
        Vec3 expected;
    };
    // The node sits at local (1, 2, 3), scale (2, 3, 4), under a parent at
    // (10, 20, 30) with scale 2: world position (12, 24, 36).
    const Case cases[] = {
        {"SetPosX", &TransformExtension::SetPosX, &Node::GetPosition, {7, 24, 36}},
        {"SetPosY", &TransformExtension::SetPosY, &Node::GetPosition, {12, 7, 36}},
        {"SetPosZ", &TransformExtension::SetPosZ, &Node::GetPosition, {12, 24, 7}},
        {"SetLocalPosX", &TransformExtension::SetLocalPosX, &Node::GetLocalPosition, {7, 2, 3}},
        {"SetLocalPosY", &TransformExtension::SetLocalPosY, &Node::GetLocalPosition, {1, 7, 3}},
        {"SetLocalPosZ", &TransformExtension::SetLocalPosZ, &Node::GetLocalPosition, {1, 2, 7}},
        {"SetLocalScaleX", &TransformExtension::SetLocalScaleX, &Node::GetLocalScale, {7, 3, 4}},
        {"SetLocalScaleY", &TransformExtension::SetLocalScaleY, &Node::GetLocalScale, {2, 7, 4}},
        {"SetLocalScaleZ", &TransformExtension::SetLocalScaleZ, &Node::GetLocalScale, {2, 3, 7}},
    };
    for (const Case& c : cases) {
        // Each row gets a new scene, so no setter works on what the one before it left behind.
        ShellFixture f;
        Node* parent = f.scene->CreateRoot("parent");
        parent->SetLocalPosition({10, 20, 30});
        parent->SetLocalScale({2, 2, 2});
        Node* t = parent->CreateChild("t");
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalScale({2, 3, 4});
        c.set(t, 7);
        const Vec3 got = (t->*c.get)();
        // World values pass through the parent's scale and back, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(got.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4) << c.name;
        EXPECT_NEAR(got.z, c.expected.z, 1e-4) << c.name;
    }
    TransformExtension::SetPosX(nullptr, 1);  // ignored
}

// The second setter starts from the first one's result, (5, 20), so ending at (5, 7) shows that
// each leaves the other axis alone.
TEST(TransformExtension, AnchoredSettersKeepTheOtherAxis) {
    ShellFixture f;
    Node* element = f.scene->CreateRoot("element");
    auto* rt = element->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = {10, 20};
    TransformExtension::SetAnchoredPosX(element, 5);
    EXPECT_EQ(rt->anchoredPosition, engine::Vec2(5, 20));
    TransformExtension::SetAnchoredPosY(element, 7);
    EXPECT_EQ(rt->anchoredPosition, engine::Vec2(5, 7));
    TransformExtension::SetAnchoredPosX(f.scene->CreateRoot("plain"), 1);  // no RectTransform: ignored
}

}  // namespace
}  // namespace shell::test
