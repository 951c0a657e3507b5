// The scheduler service: one per engine, made on first use, gone with its
// engine.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/sched/routine.h"
#include "engine/sched/scheduler.h"
#include "tests/engine/sched/sched_test_support.h"

namespace engine::test {
namespace {

// Waits far longer than the test runs, so the guard's note can only come from the frame being
// destroyed, not from the body ending.
Routine Waits(Journal* j, std::string name) {
    FrameGuard guard{j, name};
    co_await WaitFrames(1000);
}

TEST(Scheduler, EnginesOneAfterAnotherEachGetTheirOwn) {
    Journal j;
    // Lets one variable hold an engine, destroy it and build another. The journal is declared
    // first because it outlives them all.
    std::optional<SchedFixture> f;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        f.emplace();  // very likely at the address of the last one
        // Opening an engine and a scene makes no scheduler, and Find only looks.
        EXPECT_EQ(Scheduler::Find(f->engine), nullptr);
        Probe* p = AddProbe(f->scene->CreateRoot("n"), j, "r" + std::to_string(round));
        p->Invoke("Ping", 0.1f);
        p->StartCoroutine(Waits(&j, "r" + std::to_string(round) + ".routine"));
        Scheduler* s = Scheduler::Find(f->engine);
        // Stops the test here on null, as the counts below go through the pointer.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s, Scheduler::FindCurrent());
        EXPECT_EQ(s->InvokeCount(), 1u);
        EXPECT_EQ(s->RoutineCount(), 1u);
        f->Frame();
        // A second frame would show the call repeating if it were not a one-off.
        f->Frame();
        EXPECT_EQ(Only(j, "r" + std::to_string(round) + ".Ping").size(), 1u);
        f.reset();  // routines still waiting go with the engine's scenes
        EXPECT_EQ(Only(j, "r" + std::to_string(round) + ".routine"),
                  (Journal{"r" + std::to_string(round) + ".routine gone@2"}));
    }
}

TEST(Scheduler, MadeExplicitlyBeforeAnyUse) {
    Journal j;
    SchedFixture f;
    Scheduler& s = Scheduler::Of(f.engine);
    EXPECT_EQ(&s, &Scheduler::Of(f.engine));
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    p->InvokeRepeating("Ping", 0, 0.1f);
    EXPECT_EQ(Scheduler::Find(f.engine), &s);
    EXPECT_EQ(s.InvokeCount(), 1u);
    // Without a name it cancels the repeating Ping, which counted as one entry.
    p->CancelInvoke();
    EXPECT_EQ(s.InvokeCount(), 0u);
}

}  // namespace
}  // namespace engine::test
