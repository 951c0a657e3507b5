// When routines stop: deactivation, stop calls, exceptions; and what does
// not stop them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/sched/routine.h"
#include "tests/engine/sched/sched_test_support.h"

namespace engine::test {
namespace {

TEST(RoutineStop, DeactivationStopsForGoodAndDisablingDoesNot) {
    Journal j;
    Journal log;
    SchedFixture f;
    Node* parent = f.scene->CreateRoot("parent");
    Node* child = parent->CreateChild("child");
    Probe* onParent = AddProbe(parent, j, "parent");
    Probe* onChild = AddProbe(child, j, "child");
    onParent->StartCoroutine(Ticker(&log, "P"));
    const RoutineId c = onChild->StartCoroutine(Ticker(&log, "C"));
    f.Frame();

    onChild->SetEnabled(false);  // routines of a disabled component go on
    f.Frame();
    EXPECT_EQ(Only(log, "C"), (Journal{"C@0", "C@1", "C@2"}));

    log.clear();
    parent->SetActive(false);  // the child goes inactive too
    EXPECT_EQ(log, (Journal{"P gone@2", "C gone@2"}));
    EXPECT_FALSE(onChild->IsCoroutineRunning(c));
    parent->SetActive(true);
    onChild->SetEnabled(true);
    f.Frames(3);
    EXPECT_EQ(log, (Journal{"P gone@2", "C gone@2"}));  // nothing came back

    // On the inactive node nothing starts: one warning, the body never runs.
    LogCapture capture;
    child->SetActive(false);
    const RoutineId refused = onChild->StartCoroutine(Ticker(&log, "late"));
    EXPECT_TRUE(refused.IsNone());
    EXPECT_EQ(capture.Count("inactive node"), 1);
    EXPECT_TRUE(Only(log, "late").empty());  // its body never began
}

Routine StopsItself(Probe* self, Journal* j, RoutineId* id) {
    FrameGuard guard{j, "self"};
    co_yield nullptr;
    j->push_back(At("self"));
    EXPECT_TRUE(self->StopCoroutine(*id));
    j->push_back(At("self after stop"));  // the current call goes on to its next wait
    co_yield nullptr;
    j->push_back(At("self resumed"));
}

TEST(RoutineStop, StopCallsEndTheRightRoutines) {
    Journal j;
    Journal log;
    SchedFixture f;
    Probe* a = AddProbe(f.scene->CreateRoot("a"), j, "a");
    Probe* b = AddProbe(f.scene->CreateRoot("b"), j, "b");
    const RoutineId a1 = a->StartCoroutine(Ticker(&log, "a1"));
    const RoutineId a2 = a->StartCoroutine(Ticker(&log, "a2"));
    b->StartCoroutine(Ticker(&log, "b1"));
    RoutineId selfId;
    selfId = b->StartCoroutine(StopsItself(b, &log, &selfId));

    EXPECT_FALSE(b->StopCoroutine(a1));  // not b's routine
    EXPECT_TRUE(a->StopCoroutine(a1));
    EXPECT_FALSE(a->StopCoroutine(a1));  // stale now
    EXPECT_TRUE(a->IsCoroutineRunning(a2));
    f.Frame();
    a->StopAllCoroutines();
    f.Frame();
    EXPECT_EQ(log, (Journal{"a1@0", "a2@0", "b1@0", "a1 gone@0", "a2@1", "b1@1", "self@1",
                            "self after stop@1", "self gone@1", "a2 gone@1", "b1@2"}));
}

Routine Outer(Journal* j);
Routine Middle(Journal* j) {
    FrameGuard guard{j, "middle"};
    co_await WaitFrames(100);
}
Routine Outer(Journal* j) {
    FrameGuard guard{j, "outer"};
    co_await Middle(j);
    j->push_back("outer resumed");
}

TEST(RoutineStop, StoppingANestedRoutineFreesEveryFrame) {
    Journal j;
    Journal log;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    const RoutineId id = p->StartCoroutine(Outer(&log));
    f.Frames(2);
    EXPECT_TRUE(p->StopCoroutine(id));
    EXPECT_EQ(log, (Journal{"middle gone@2", "outer gone@2"}));
    f.Frames(2);
    EXPECT_EQ(log.size(), 2u);
}

// Stopped from inside while nested: the inner routine that stops it and
// ends does not hand back to the outer one; a stopped routine does not
// enter a new inner routine.
Routine StopsThenEnds(Probe* self, const RoutineId* id, Journal* j) {
    co_yield nullptr;
    self->StopCoroutine(*id);
    j->push_back("inner ends");
}
Routine InnerBody(Journal* j) {
    j->push_back("inner body");
    co_return;
}
Routine OuterOf(Probe* self, const RoutineId* id, Journal* j, bool stopFirst) {
    FrameGuard guard{j, "outer"};
    co_yield nullptr;
    if (stopFirst) {
        self->StopCoroutine(*id);
        co_await InnerBody(j);
    } else {
        co_await StopsThenEnds(self, id, j);
    }
    j->push_back("outer resumed");
}

TEST(RoutineStop, StoppedFromInsideANestedRoutine) {
    for (bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst);
        Journal j;
        Journal log;
        SchedFixture f;
        Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
        RoutineId id;
        id = p->StartCoroutine(OuterOf(p, &id, &log, stopFirst));
        f.Frames(4);
        const Journal expected =
            stopFirst ? Journal{"outer gone@1"} : Journal{"inner ends", "outer gone@2"};
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(p->IsCoroutineRunning(id));
    }
}

Routine Throws(Journal* j) {
    FrameGuard guard{j, "thrower"};
    co_yield nullptr;
    throw std::runtime_error("no fish food");
}

Routine PredicateThrows(Journal* j) {
    FrameGuard guard{j, "predicate"};
    co_await WaitUntil([tests = 0]() mutable {
        if (++tests == 2) throw std::runtime_error("tank is empty");
        return false;
    });
    j->push_back("predicate resumed");
}

TEST(RoutineStop, AnExceptionEndsOnlyItsRoutine) {
    Journal j;
    Journal log;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    LogCapture capture;
    const RoutineId bad = p->StartCoroutine(Throws(&log));
    const RoutineId badTest = p->StartCoroutine(PredicateThrows(&log));
    p->StartCoroutine(Ticker(&log, "ok"));
    f.Frames(2);
    EXPECT_EQ(capture.Count("no fish food"), 1);
    EXPECT_EQ(capture.Count("tank is empty"), 1);
    EXPECT_FALSE(p->IsCoroutineRunning(bad));
    EXPECT_FALSE(p->IsCoroutineRunning(badTest));
    EXPECT_EQ(log, (Journal{"ok@0", "thrower gone@1", "predicate gone@1", "ok@1", "ok@2"}));
}

// A WaitUntil predicate that destroys its own node, tested at once and then
// in the pass: the frame holding the predicate is destroyed only after the
// predicate returned (ASan checks), and the routine never goes on.
Routine WaitsOnDestroyer(Probe* self, Journal* j, int destroyOnTest) {
    FrameGuard guard{j, "waiter"};
    co_await WaitUntil([self, j, destroyOnTest, tests = 0]() mutable {
        j->push_back(At("test"));
        if (++tests < destroyOnTest) return false;
        Destroy(self->GetNode());
        return true;
    });
    j->push_back("waiter resumed");
}

TEST(RoutineStop, PredicateThatDestroysItsNode) {
    for (int destroyOnTest : {1, 2}) {
        SCOPED_TRACE(destroyOnTest);
        Journal j;
        Journal log;
        SchedFixture f;
        Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
        bool freed = false;
        p->freed = &freed;
        p->onUpdate = [&](Probe& self) {
            if (Time::FrameCount() == 1)
                self.StartCoroutine(WaitsOnDestroyer(&self, &log, destroyOnTest));
        };
        f.Frames(3);
        const Journal expected = destroyOnTest == 1 ? Journal{"test@1", "waiter gone@1"}
                                                    : Journal{"test@1", "test@2", "waiter gone@2"};
        EXPECT_EQ(log, expected);
        EXPECT_TRUE(freed);
    }
}

}  // namespace
}  // namespace engine::test
