// GetComponent answers by the COMPONENT key chain: base types match, a
// class derived without COMPONENT of its own is found only by what it
// inherited or by itself (through dynamic_cast), interfaces implemented
// beside Component are found, destroyed components are passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "test_support.h"

namespace engine {
namespace {

class Shape : public Component {
    COMPONENT(Shape, Component)
};
class Circle : public Shape {
    COMPONENT(Circle, Shape)
};
// No COMPONENT of its own: it carries Circle's key.
class Wheel : public Circle {};
class Spinner {
  public:
    virtual ~Spinner() = default;
    int spins = 3;
};
// Component is not the first base: the cast must adjust the pointer.
class Top : public Spinner, public Component {
    COMPONENT(Top, Component)
};

struct CastCase {
    const char* name;
    Component* (*make)(Node&);
    bool shape, circle, wheel, spinner, top;
};

void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

class ComponentLookup : public ::testing::TestWithParam<CastCase> {};

TEST_P(ComponentLookup, MatchesTheTypeAndItsBasesOnly) {
    const CastCase& c = GetParam();
    test::EngineFixture f;
    Node* n = f.scene->CreateRoot("n");
    Component* made = c.make(*n);
    EXPECT_EQ(n->GetComponent<Component>(), made);
    EXPECT_EQ(n->GetComponent<Shape>() != nullptr, c.shape);
    EXPECT_EQ(n->GetComponent<Circle>() != nullptr, c.circle);
    EXPECT_EQ(n->GetComponent<Wheel>() != nullptr, c.wheel);
    EXPECT_EQ(n->GetComponent<Spinner>() != nullptr, c.spinner);
    EXPECT_EQ(n->GetComponent<Top>() != nullptr, c.top);
    if (c.shape) {
        EXPECT_EQ(static_cast<Component*>(n->GetComponent<Shape>()), made);
    }
    if (c.top) {
        EXPECT_EQ(static_cast<Component*>(n->GetComponent<Top>()), made);
        EXPECT_EQ(n->GetComponent<Spinner>()->spins, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentLookup,
    ::testing::Values(
        CastCase{"base", [](Node& n) -> Component* { return n.AddComponent<Shape>(); }, true,
                 false, false, false, false},
        CastCase{"derived", [](Node& n) -> Component* { return n.AddComponent<Circle>(); }, true,
                 true, false, false, false},
        CastCase{"derived_without_key",
                 [](Node& n) -> Component* { return n.AddComponent<Wheel>(); }, true, true, true,
                 false, false},
        CastCase{"second_base", [](Node& n) -> Component* { return n.AddComponent<Top>(); },
                 false, false, false, true, true},
        CastCase{"plain_component",
                 [](Node& n) -> Component* { return n.AddComponent<test::Recorder>(); }, false,
                 false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComponentLookupOrder, FirstLiveMatchInAttachOrder) {
    test::EngineFixture f;
    Node* n = f.scene->CreateRoot("n");
    auto* first = n->AddComponent<Circle>();
    auto* second = n->AddComponent<Shape>();
    auto* third = n->AddComponent<Wheel>();
    EXPECT_EQ(n->GetComponent<Shape>(), first);
    std::vector<Shape*> all;
    n->GetComponents(all);
    EXPECT_EQ(all, (std::vector<Shape*>{first, second, third}));
    Destroy(first);  // gone at once for look-ups, freed at the frame's end
    EXPECT_EQ(n->GetComponent<Shape>(), second);
    EXPECT_EQ(n->GetComponent<Circle>(), third);
    f.Frame();
    EXPECT_EQ(n->GetComponent<Circle>(), third);
    EXPECT_EQ(n->GetComponentCount(), 2u);
}

// The frame's component list is kept between frames and gathered again only
// when a tree changes: every kind of change shows in the next frame's order.
TEST(FrameComponentList, FollowsEveryChangeOfTheTree) {
    std::vector<std::string> journal;  // outlives the engine: its shutdown still notes hooks
    test::EngineFixture f;
    auto add = [&](Node* n, const char* tag) {
        auto* r = n->AddComponent<test::Recorder>();
        r->tag = tag;
        r->journal = &journal;
        return r;
    };
    Node* a = f.scene->CreateRoot("a");
    Node* b = f.scene->CreateRoot("b");
    add(a, "a");
    add(b, "b");
    f.Frame();
    auto updates = [&] {
        journal.clear();
        f.Frame();
        std::string order;
        for (const std::string& line : journal)
            if (line.ends_with(".Update")) order += line.substr(0, line.find('.'));
        return order;
    };
    EXPECT_EQ(updates(), "ab");
    EXPECT_EQ(updates(), "ab");  // nothing changed: the kept list
    b->SetAsFirstSibling();
    EXPECT_EQ(updates(), "ba");
    a->SetParent(b);
    EXPECT_EQ(updates(), "ba");
    Node* c = b->CreateChild("c");
    c->SetAsFirstSibling();
    test::Recorder* rc = add(c, "c");
    f.Frame();  // c starts
    EXPECT_EQ(updates(), "bca");
    b->SetActive(false);
    EXPECT_EQ(updates(), "");
    b->SetActive(true);
    EXPECT_EQ(updates(), "bca");
    rc->SetEnabled(false);
    EXPECT_EQ(updates(), "ba");
    rc->SetEnabled(true);
    Destroy(a);
    EXPECT_EQ(updates(), "bc");
    f.engine.Scenes().DontDestroyOnLoad(b);
    EXPECT_EQ(updates(), "bc");
}

}  // namespace
}  // namespace engine
