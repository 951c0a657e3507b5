// A node destroyed from inside its own routine or its own delayed call runs
// nothing more and is freed at the end of that frame.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/sched/routine.h"
#include "tests/engine/sched/sched_test_support.h"

namespace engine::test {
namespace {

// Destroys its own node in frame 2, then tries to go on.
Routine SelfDestroyer(Probe* self, Journal* j) {
    FrameGuard guard{j, "killer"};
    co_yield nullptr;
    co_yield nullptr;
    j->push_back(At("killer"));
    Destroy(self->GetNode());
    j->push_back(At("killer still in its call"));
    co_await WaitUntil([j] {
        j->push_back("killer predicate");  // a wait of a stopped routine never starts
        return true;
    });
    j->push_back("killer resumed");
}

// The node under test: a probe with routines and calls, a second probe,
// and a child with a probe of its own. Everything notes into one journal.
struct Victim {
    Node* node;
    Probe* main;
    Probe* second;
    Probe* child;
    bool mainFreed = false;
    bool childFreed = false;
};

Victim MakeVictim(Scene& scene, Journal& j) {
    Victim v;
    v.node = scene.CreateRoot("victim");
    v.main = AddProbe(v.node, j, "main");
    v.second = AddProbe(v.node, j, "second");
    v.child = AddProbe(v.node->CreateChild("kid"), j, "child");
    v.main->freed = &v.mainFreed;
    v.child->freed = &v.childFreed;
    v.main->StartCoroutine(Ticker(&j, "main.routine"));
    v.second->StartCoroutine(Ticker(&j, "second.routine"));
    v.child->StartCoroutine(Ticker(&j, "child.routine"));
    v.main->InvokeRepeating("Tick", 0.05f, 0.1f);  // due every frame
    v.main->Invoke("Tick", 0.5f);
    v.child->InvokeRepeating("Tick", 0.05f, 0.1f);
    return v;
}

TEST(DestroyInside, OwnRoutine) {
    Journal j;
    SchedFixture f;
    const size_t liveBefore = ObjectRegistry::LiveCount();
    Victim v = MakeVictim(*f.scene, j);
    // Started last: it runs after the victim's other routines in a pass.
    v.main->StartCoroutine(SelfDestroyer(v.main, &j));
    const Handle<Node> handle = v.node->GetHandle();
    f.Frame();
    j.clear();
    f.Frame();  // frame 2: the killer strikes
    EXPECT_TRUE(handle.IsNone());
    EXPECT_TRUE(v.mainFreed);
    EXPECT_TRUE(v.childFreed);
    EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore);
    // The frame's earlier work ran; after the destroy only the exit logic
    // and the frame destruction happened.
    EXPECT_EQ(j, (Journal{"main.Update@2", "second.Update@2", "child.Update@2", "main.routine@2",
                          "second.routine@2", "child.routine@2", "killer@2",
                          // Destroy: exit logic, routines gone (not the running one)
                          "main.routine gone@2", "second.routine gone@2", "child.routine gone@2",
                          "main.OnDestroy@2", "second.OnDestroy@2", "child.OnDestroy@2",
                          "killer still in its call@2", "killer gone@2"}));
    j.clear();
    f.Frames(5);
    EXPECT_TRUE(j.empty());
}

TEST(DestroyInside, OwnDelayedCall) {
    Journal j;
    SchedFixture f;
    const size_t liveBefore = ObjectRegistry::LiveCount();
    Victim v = MakeVictim(*f.scene, j);
    // Due before the victim's other calls of frame 2 (they are due at
    // 0.15 s), destroys the node on its second run.
    int runs = 0;
    v.main->InvokeRepeating("Ping", 0.01f, 0.1f);
    v.main->onPing = [&](Probe& self) {
        if (++runs == 2) {
            Destroy(self.GetNode());
            self.Note("after destroy");
        }
    };
    const Handle<Node> handle = v.node->GetHandle();
    f.Frame();
    j.clear();
    f.Frame();
    EXPECT_TRUE(handle.IsNone());
    EXPECT_TRUE(v.mainFreed);
    EXPECT_TRUE(v.childFreed);
    EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore);
    EXPECT_EQ(j,
              (Journal{"main.Update@2", "second.Update@2", "child.Update@2", "main.routine@2",
                       "second.routine@2", "child.routine@2", "main.Ping@2", "main.routine gone@2",
                       "second.routine gone@2", "child.routine gone@2", "main.OnDestroy@2",
                       "second.OnDestroy@2", "child.OnDestroy@2", "main.after destroy@2"}));
    j.clear();
    f.Frames(5);
    EXPECT_TRUE(j.empty());
}

// Destroying only the component from inside its routine stops that
// component; its node and sibling component go on.
TEST(DestroyInside, OwnComponentFromItsRoutine) {
    Journal j;
    SchedFixture f;
    Victim v = MakeVictim(*f.scene, j);
    v.main->StartCoroutine([](Probe* self) -> Routine {
        co_yield nullptr;
        Destroy(self);
    }(v.main));
    f.Frames(2);
    EXPECT_TRUE(v.mainFreed);
    j.clear();
    f.Frame();
    EXPECT_TRUE(Only(j, "main").empty());
    EXPECT_EQ(Only(j, "second.routine"), (Journal{"second.routine@3"}));
    EXPECT_EQ(Only(j, "child.Tick"), (Journal{"child.Tick@3"}));
}

}  // namespace
}  // namespace engine::test
