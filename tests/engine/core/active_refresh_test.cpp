// Showing and hiding nodes from inside the hooks that showing and hiding
// run: every component and child that was there when the change began gets
// its call exactly once, in order, whatever the hooks do to other nodes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// Notes OnEnable / OnDisable and then runs the test's reaction.
class Hook : public Component {
    COMPONENT(Hook, Component)
public:
    std::string tag;
    Journal* journal = nullptr;
    std::function<void()> onEnable, onDisable;

protected:
    void OnEnable() override {
        if (journal) journal->push_back(tag + "+");
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        if (journal) journal->push_back(tag + "-");
        if (onDisable) onDisable();
    }
};
REGISTER_COMPONENT(Hook) {}

Hook* AddHook(Node* n, Journal& j, std::string tag) {
    auto h = std::make_unique<Hook>();
    h->journal = &j;
    h->tag = std::move(tag);
    return static_cast<Hook*>(n->AddComponent(std::move(h)));
}

// a [x, y] with children a1 (hook) and a2 (hook, child a2c); b [b] with
// child b1. x's hooks show or hide b, so the refresh of a runs b's inside it.
struct Trees {
    explicit Trees(EngineFixture& f, Journal& j) {
        a = f.scene->CreateRoot("a");
        x = AddHook(a, j, "x");
        AddHook(a, j, "y");
        AddHook(a->CreateChild("a1"), j, "a1");
        Node* a2 = a->CreateChild("a2");
        AddHook(a2, j, "a2");
        AddHook(a2->CreateChild("a2c"), j, "a2c");
        b = f.scene->CreateRoot("b");
        AddHook(b, j, "b");
        AddHook(b->CreateChild("b1"), j, "b1");
    }
    // The hooks point into the test's own variables: the engine's shut-down
    // must not run them.
    ~Trees() {
        x->onEnable = nullptr;
        x->onDisable = nullptr;
    }
    Node* a;
    Node* b;
    Hook* x;
};

TEST(ActiveRefresh, AHookShowingOrHidingAnotherTreeLeavesTheRestOfTheWalkIntact) {
    Journal j;
    EngineFixture f;
    Trees t(f, j);
    t.b->SetActive(false);
    t.a->SetActive(false);
    t.x->onEnable = [&] { t.b->SetActive(true); };
    t.x->onDisable = [&] { t.b->SetActive(false); };
    j.clear();

    t.a->SetActive(true);
    EXPECT_EQ(j, (Journal{"x+", "b+", "b1+", "y+", "a1+", "a2+", "a2c+"}));
    j.clear();
    t.a->SetActive(false);
    EXPECT_EQ(j, (Journal{"x-", "b-", "b1-", "y-", "a1-", "a2-", "a2c-"}));
}

TEST(ActiveRefresh, ChangesMadeByHooksDuringTheWalkAreHonoured) {
    struct Case {
        const char* name;
        std::function<void(Trees&, Journal&)> arrange;
        Journal shown;  // journal of a->SetActive(true)
    };
    const std::vector<Case> cases = {
        {"a component added by a hook is enabled once, not walked again",
         [](Trees& t, Journal& j) {
             t.x->onEnable = [&t, &j] { AddHook(t.a, j, "z"); };
         },
         {"x+", "z+", "y+", "a1+", "a2+", "a2c+"}},
        {"a child made by a hook is enabled once, not walked again",
         [](Trees& t, Journal& j) {
             t.x->onEnable = [&t, &j] { AddHook(t.a->CreateChild("late"), j, "late"); };
         },
         {"x+", "late+", "y+", "a1+", "a2+", "a2c+"}},
        {"a sibling component destroyed by a hook gets nothing",
         [](Trees& t, Journal&) {
             t.x->onEnable = [&t] { Destroy(t.a->GetComponentAt(1)); };
         },
         {"x+", "a1+", "a2+", "a2c+"}},
        {"a child destroyed by a hook gets nothing",
         [](Trees& t, Journal&) {
             t.x->onEnable = [&t] { Destroy(t.a->FindChild("a1")); };
         },
         {"x+", "y+", "a2+", "a2c+"}},
        {"a child hidden by a hook before its turn stays dark",
         [](Trees& t, Journal&) {
             t.x->onEnable = [&t] { t.a->FindChild("a2")->SetActive(false); };
         },
         {"x+", "y+", "a1+"}},
        {"a hook hiding its own node again stops the walk",
         [](Trees& t, Journal&) { t.x->onEnable = [&t] { t.a->SetActive(false); }; },
         {"x+", "x-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        EngineFixture f;
        Trees t(f, j);
        t.a->SetActive(false);
        c.arrange(t, j);
        j.clear();
        t.a->SetActive(true);
        EXPECT_EQ(j, c.shown);
    }
}

}  // namespace
}  // namespace engine::test
