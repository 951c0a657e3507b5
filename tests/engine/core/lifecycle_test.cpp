#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

// The journal without fixed steps, whose count depends on frame lengths.
Journal NoFixed(Journal j) {
    std::erase_if(j, [](const std::string& s) { return s.ends_with(".FixedUpdate"); });
    return j;
}

Recorder* AddRecorder(Node* n, Journal& j, std::string tag = "r") {
    auto r = std::make_unique<Recorder>();
    r->journal = &j;
    r->tag = std::move(tag);
    return static_cast<Recorder*>(n->AddComponent(std::move(r)));
}

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* n = f.scene->CreateRoot("a");
    AddRecorder(n, j);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    j.clear();
    // 0.02 s frame: exactly one fixed step.
    f.Frame(0.02);
    EXPECT_EQ(j, (Journal{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    j.clear();
    n->SetActive(false);
    n->SetActive(true);
    Destroy(n);
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, ComponentMadeDuringAFrameStartsTheNextFrame) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* n = f.scene->CreateRoot("a");
    Recorder* first = AddRecorder(n, j, "first");
    f.Frame();
    first->onUpdate = [&](Recorder&) {
        if (n->GetComponentCount() == 1) AddRecorder(n, j, "late");
    };
    j.clear();
    f.Frame();
    EXPECT_EQ(NoFixed(j), (Journal{"first.Update", "late.Awake", "late.OnEnable", "first.LateUpdate"}));
    j.clear();
    first->onUpdate = nullptr;
    f.Frame();
    EXPECT_EQ(NoFixed(j), (Journal{"late.Start", "first.Update", "late.Update", "first.LateUpdate",
                          "late.LateUpdate"}));
}

TEST(Lifecycle, InactiveNodesWaitForActivationBeforeAwake) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* parent = f.scene->CreateRoot("p");
    parent->SetActive(false);
    Node* child = parent->CreateChild("c");
    AddRecorder(child, j);
    f.Frame();
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    j.clear();
    f.Frame();
    EXPECT_EQ(NoFixed(j), (Journal{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentStartsOnlyWhenFirstEnabled) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* n = f.scene->CreateRoot("a");
    auto r = std::make_unique<Recorder>();
    r->journal = &j;
    r->SetEnabled(false);
    Recorder* rec = static_cast<Recorder*>(n->AddComponent(std::move(r)));
    f.Frame();
    f.Frame();
    EXPECT_EQ(j, (Journal{"r.Awake"}));
    j.clear();
    rec->SetEnabled(true);
    f.Frame();
    EXPECT_EQ(NoFixed(j), (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowGameTime) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    AddRecorder(f.scene->CreateRoot("a"), j);
    f.Frame(0.0);  // the start frame
    struct Case {
        double frame;
        int fixedSteps;
    };
    // The accumulator carries remainders from frame to frame.
    const Case cases[] = {{0.01, 0}, {0.01, 1}, {0.05, 2}, {0.01, 1}, {1.0, 12}};
    for (const Case& c : cases) {
        j.clear();
        f.Frame(c.frame);
        EXPECT_EQ(std::count(j.begin(), j.end(), "r.FixedUpdate"), c.fixedSteps) << c.frame;
    }
}

TEST(Destroy, FromInsideUpdateRunsNothingMoreAndFreesAtFrameEnd) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* victim = f.scene->CreateRoot("victim");
    Node* child = victim->CreateChild("child");
    Recorder* r = AddRecorder(victim, j, "v");
    AddRecorder(child, j, "c");
    f.Frame();
    const Handle<Node> hv(victim), hc(child);
    const size_t liveBefore = ObjectRegistry::LiveCount();
    r->onUpdate = [&](Recorder& self) {
        Destroy(self.GetNode());
        // Still readable within the call, but already gone for handles.
        EXPECT_EQ(self.GetNode()->GetName(), "victim");
        EXPECT_FALSE(hv);
    };
    j.clear();
    f.Frame();
    // The child's Update is skipped: it was destroyed before its turn.
    EXPECT_EQ(NoFixed(j), (Journal{"v.Update", "v.OnDisable", "c.OnDisable", "v.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(hc);
    EXPECT_EQ(f.scene->GetRootCount(), 0u);
    EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore - 4);  // 2 nodes, 2 components
    j.clear();
    f.Frame();
    EXPECT_TRUE(j.empty());
}

TEST(Destroy, NodeStaysInItsParentUntilTheFrameEnds) {
    EngineFixture f;
    Node* parent = f.scene->CreateRoot("p");
    Node* a = parent->CreateChild("a");
    parent->CreateChild("b");
    Destroy(a);
    EXPECT_EQ(parent->GetChildCount(), 2u);
    EXPECT_EQ(parent->Find("a"), a);
    EXPECT_FALSE(a->IsActiveInHierarchy());
    f.Frame();
    EXPECT_EQ(parent->GetChildCount(), 1u);
    EXPECT_EQ(parent->Find("a"), nullptr);
}

TEST(Destroy, ParentAndChildQueuedInOneFrameAreFreedOnce) {
    EngineFixture f;
    Node* parent = f.scene->CreateRoot("p");
    Node* child = parent->CreateChild("c");
    const size_t live = ObjectRegistry::LiveCount();
    Destroy(child);
    Destroy(parent);
    f.Frame();
    EXPECT_EQ(ObjectRegistry::LiveCount(), live - 2);
}

TEST(Destroy, ImmediateAfterDeferredOfAChildIsSafe) {
    EngineFixture f;
    Node* parent = f.scene->CreateRoot("p");
    Node* child = parent->CreateChild("c");
    child->AddComponent<Recorder>();
    Destroy(child->GetComponent<Recorder>());
    Destroy(child);
    DestroyImmediate(parent);
    EXPECT_EQ(f.scene->GetRootCount(), 0u);
    f.Frame();  // nothing left queued: no double free (ASan checks)
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
    EngineFixture f;
    Node* n = f.scene->CreateRoot("fx");
    Destroy(n, 2.0f);
    const Handle<Node> h(n);
    f.engine.StepSeconds(1.9);
    EXPECT_TRUE(h);
    f.engine.StepSeconds(0.2);
    EXPECT_FALSE(h);
}

TEST(Destroy, ComponentAloneLeavesItsNode) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* n = f.scene->CreateRoot("a");
    Recorder* r = AddRecorder(n, j);
    f.Frame();
    j.clear();
    Destroy(r);
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(n->GetComponent<Recorder>(), nullptr);
    f.Frame();
    EXPECT_EQ(n->GetComponentCount(), 0u);
    EXPECT_TRUE(n->IsAlive());
}

TEST(Messages, HandlersByNameAndArgumentShapes) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* n = f.scene->CreateRoot("a");
    AddRecorder(n, j);
    LogCapture log;
    EXPECT_TRUE(n->SendMessage("Ping"));
    EXPECT_TRUE(n->SendMessage("Take", 7));
    EXPECT_TRUE(n->SendMessage("Take", 2.5f));  // a float does not fit an int parameter
    EXPECT_FALSE(n->SendMessage("Nobody"));     // no handler: not an error
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Ping", "r.Take7"}));
    EXPECT_EQ(log.Count("Recorder.Take takes int, not float"), 1);
}

TEST(Messages, HandlerThatDestroysItsNodeStopsTheRest) {
    Journal j;  // outlives the engine, whose shut-down still writes to it
    EngineFixture f;
    Node* n = f.scene->CreateRoot("a");
    AddRecorder(n, j, "first")->destroyOnPing = true;
    AddRecorder(n, j, "second");
    j.clear();
    EXPECT_TRUE(n->SendMessage("Ping"));
    EXPECT_EQ(j, (Journal{"first.Ping", "first.OnDisable", "second.OnDisable", "first.OnDestroy",
                          "second.OnDestroy"}));
}

}  // namespace
}  // namespace engine::test
