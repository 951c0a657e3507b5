// Showing and hiding nodes over and over allocates nothing once the first
// rounds have run: the walk that runs the hooks reuses its storage, also
// when a hook shows or hides another tree in the middle of it.
#include <gtest/gtest.h>

#include "tests/engine/core/counting_new.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

// Counts its hooks and, when `follower` is set, shows or hides that node
// along with its own.
class Toggled : public Component {
    COMPONENT(Toggled, Component)
public:
    long enables = 0, disables = 0;
    Node* follower = nullptr;

protected:
    void OnEnable() override {
        ++enables;
        if (follower) follower->SetActive(true);
    }
    void OnDisable() override {
        ++disables;
        if (follower) follower->SetActive(false);
    }
};
REGISTER_COMPONENT(Toggled) {}

TEST(SteadyStateAlloc, ShowingAndHidingNodesAllocatesNothing) {
    EngineFixture f;
    // Ten bubbles of three components, each with a few children; every
    // second one drags a tree of its own along from inside its hooks.
    std::vector<Node*> bubbles;
    std::vector<Toggled*> hooks;
    for (int i = 0; i < 10; ++i) {
        Node* n = f.scene->CreateRoot("bubble");
        for (int c = 0; c < 3; ++c) hooks.push_back(n->AddComponent<Toggled>());
        for (int c = 0; c < 4; ++c)
            hooks.push_back(n->CreateChild("part")->CreateChild("leaf")->AddComponent<Toggled>());
        if (i % 2 == 0) {
            Node* other = f.scene->CreateRoot("follower");
            hooks.push_back(other->AddComponent<Toggled>());
            hooks.push_back(other->CreateChild("leaf")->AddComponent<Toggled>());
            n->GetComponent<Toggled>()->follower = other;
        }
        bubbles.push_back(n);
    }
    auto round = [&] {
        for (bool shown : {false, true})
            for (Node* n : bubbles) n->SetActive(shown);
    };
    for (int i = 0; i < 5; ++i) round();

    long enablesBefore = 0;
    for (const Toggled* h : hooks) enablesBefore += h->enables;
    const long before = gAllocations;
    gCounting = true;
    for (int i = 0; i < 50; ++i) round();
    gCounting = false;
    EXPECT_EQ(gAllocations - before, 0);

    long enables = 0, disables = 0;
    for (const Toggled* h : hooks) {
        enables += h->enables;
        disables += h->disables;
    }
    EXPECT_EQ(enables - enablesBefore, 50 * static_cast<long>(hooks.size()))
        << "every hook ran once a round";
    EXPECT_EQ(enables, disables + static_cast<long>(hooks.size())) << "all shown at the end";
}

}  // namespace
}  // namespace engine::test
