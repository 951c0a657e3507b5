// One-shot and repeating timers: timing, cancelling, shared entries, owners
// that are gone, and the service's own node.
#include <gtest/gtest.h>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "game/timers/schedule_manager.h"
#include "tests/game/support/shell_test_support.h"

namespace shell::test {
namespace {

using engine::Node;

// One row of the timer table. Journal labels count tenths of a second, so "a@20" is a call on
// probe a at 2.0 s.
struct TimerCase {
    const char* name;
    // Runs before the first frame; returns what to do at `atTime`.
    std::function<void(CallProbe& a, CallProbe& b)> schedule;
    double atTime;  // seconds; < 0: nothing
    std::function<void(CallProbe& a, CallProbe& b)> then;
    // Compared whole and in order, so an extra, missing or late call fails the row.
    Journal expected;  // frames of 0.1 s for 5 s
};

// Builds a new action on each call. UnSchedule still finds the entry made by an earlier one,
// because actions compare by owner and method and not by identity.
ScheduleAction Ping(CallProbe& p) { return ScheduleAction(&p, &CallProbe::Ping); }

TEST(ScheduleManager, TimersRunAndStopAsTheGameExpects) {
    const std::vector<TimerCase> cases = {
        {"one call, 2 s later",
         [](CallProbe& a, CallProbe&) { ScheduleManager::Schedule(Ping(a), 2, false, 1); }, -1, {},
         {"a@20"}},
        {"UnScheduleAll 1 s in prevents it",
         [](CallProbe& a, CallProbe&) { ScheduleManager::Schedule(Ping(a), 2, false, 1); }, 1,
         [](CallProbe&, CallProbe&) { ScheduleManager::UnScheduleAll(); }, {}},
        // A delay of 0 runs the next frame (0.1 s).
        {"repeating until UnSchedule at 3.5 s",
         [](CallProbe& a, CallProbe&) { ScheduleManager::Schedule(Ping(a), 0, true, 1); }, 3.5,
         [](CallProbe& a, CallProbe&) { ScheduleManager::UnSchedule(Ping(a)); },
         {"a@1", "a@11", "a@21", "a@31"}},
        {"UnSchedule does not cancel the first call",
         [](CallProbe& a, CallProbe&) { ScheduleManager::Schedule(Ping(a), 2, false, 1); }, 1,
         [](CallProbe& a, CallProbe&) { ScheduleManager::UnSchedule(Ping(a)); }, {"a@20"}},
        {"UnScheduleAll stops a repetition",
         [](CallProbe& a, CallProbe&) { ScheduleManager::Schedule(Ping(a), 1, true, 1); }, 2.5,
         [](CallProbe&, CallProbe&) { ScheduleManager::UnScheduleAll(); }, {"a@10", "a@20"}},
        {"equal callbacks share one entry: one UnSchedule stops both",
         [](CallProbe& a, CallProbe&) {
             // The two chains tick separately, at 0.1, 1.1 and 2.1 s and at 0.5 and 1.5 s, though
             // they share an entry. UnSchedule at 2.2 s therefore stops both the call due at 2.5 s
             // and the one due at 3.1 s.
             ScheduleManager::Schedule(Ping(a), 0, true, 1);
             ScheduleManager::Schedule(Ping(a), 0.5f, true, 1);
         },
         2.2, [](CallProbe& a, CallProbe&) { ScheduleManager::UnSchedule(Ping(a)); },
         {"a@1", "a@5", "a@11", "a@15", "a@21"}},
        {"the same method of another owner is another callback",
         [](CallProbe& a, CallProbe& b) {
             // Only a is cancelled at 2.5 s, so b goes on alone at 3, 4 and 5 s.
             ScheduleManager::Schedule(Ping(a), 1, true, 1);
             ScheduleManager::Schedule(Ping(b), 1, true, 1);
         },
         2.5, [](CallProbe& a, CallProbe&) { ScheduleManager::UnSchedule(Ping(a)); },
         {"a@10", "b@10", "a@20", "b@20", "b@30", "b@40", "b@50"}},
        {"another method of the same owner is another callback",
         [](CallProbe& a, CallProbe&) {
             // A delay of 1 and an interval of 2 give calls at 1, 3 and 5 s. Cancelling Ping at
             // 2.5 s leaves it with the first one only.
             ScheduleManager::Schedule(Ping(a), 1, true, 2);
             ScheduleManager::Schedule(ScheduleAction(&a, &CallProbe::Pong), 1, true, 2);
         },
         2.5, [](CallProbe& a, CallProbe&) { ScheduleManager::UnSchedule(Ping(a)); },
         {"a@10", "a.pong@10", "a.pong@30", "a.pong@50"}},
        {"named callables of one owner compare by name",
         [](CallProbe& a, CallProbe&) {
             // The lambdas take no part in the comparison; the owner and the name decide, so "x"
             // and "y" are separate entries.
             ScheduleManager::Schedule(ScheduleAction(&a, "x", [&a] { a.Ping(); }), 1, true, 2);
             ScheduleManager::Schedule(ScheduleAction(&a, "y", [&a] { a.Pong(); }), 1, true, 2);
         },
         2.5,
         [](CallProbe& a, CallProbe&) {
             // A different callable of the same name stops "x".
             ScheduleManager::UnSchedule(ScheduleAction(&a, "x", [] {}));
         },
         {"a@10", "a.pong@10", "a.pong@30", "a.pong@50"}},
        {"a call may cancel every other one",
         [](CallProbe& a, CallProbe& b) {
             // Runs from inside a's own call at 1 s. It ends a's repetition and also drops b's
             // first call, still pending for 2 s.
             a.onPing = [](CallProbe&) { ScheduleManager::UnScheduleAll(); };
             ScheduleManager::Schedule(Ping(a), 1, true, 1);
             ScheduleManager::Schedule(Ping(b), 2, false, 1);
         },
         -1, {}, {"a@10"}},
    };
    // Each row gets its own engine and journal, so no timer or game time carries over to the next
    // row.
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        ShellFixture f;
        CallProbe* a = AddCallProbe(f.scene->CreateRoot("a"), j, "a");
        CallProbe* b = AddCallProbe(f.scene->CreateRoot("b"), j, "b");
        c.schedule(*a, *b);
        if (c.atTime >= 0) {
            // Both parts add up to 50 frames: for 3.5 s it is 35 frames, the action, then 15 more.
            // A call due at exactly 5 s still falls inside the run.
            f.Run(c.atTime);
            c.then(*a, *b);
            f.Run(5 - c.atTime);
        } else {
            f.Run(5);
        }
        EXPECT_EQ(j, c.expected);
    }
}

// Shared by the tests in this file, so a test that checks it must set it to zero first.
int freeCalls = 0;
void CountFreeCall() { ++freeCalls; }

// One timer has no owner and the other belongs to a node of the scene that is replaced. Both are
// due at 1 s, half a second after the change, so only the ownerless one may run.
TEST(ScheduleManager, TimersOutliveTheSceneThatMadeThem) {
    Journal j;
    ShellFixture f;
    freeCalls = 0;
    CallProbe* inScene = AddCallProbe(f.scene->CreateRoot("page"), j, "page");
    ScheduleManager::Schedule(ScheduleAction(&CountFreeCall), 1);
    ScheduleManager::Schedule(Ping(*inScene), 1);
    f.Run(0.5);
    f.engine.Scenes().OpenEmptyScene("next");
    f.Run(1);
    EXPECT_EQ(freeCalls, 1);  // the service and its timers survived the change
    EXPECT_TRUE(j.empty());   // the old page is gone: its timer did nothing
}

// Crosses four kinds of owner with one-shot and repeating timers. The lambdas capture the probe by
// reference, so running one after the destruction would touch a dead object; the owner check has
// to come before the call.
TEST(ScheduleManager, AnOwnerDestroyedBeforeItsTimerIsNeverCalled) {
    struct Case {
        const char* name;
        std::function<ScheduleAction(CallProbe&)> action;
        bool destroyNode;  // else only the component
    };
    const std::vector<Case> cases = {
        {"member function, node destroyed", [](CallProbe& p) { return Ping(p); }, true},
        {"member function, component destroyed", [](CallProbe& p) { return Ping(p); }, false},
        {"callable owned by the component",
         [](CallProbe& p) { return ScheduleAction(&p, "note", [&p] { p.Ping(); }); }, true},
        {"callable owned by the node",
         [](CallProbe& p) { return ScheduleAction(p.GetNode(), "note", [&p] { p.Ping(); }); },
         true},
    };
    for (const Case& c : cases) {
        for (bool loop : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (loop ? ", repeating" : ", once"));
            Journal j;
            engine::LogCapture log;
            ShellFixture f;
            CallProbe* p = AddCallProbe(f.scene->CreateRoot("fish"), j);
            ScheduleManager::Schedule(c.action(*p), 1, loop, 1);
            // The call at 1 s has run and the next is due at 2 s when the owner goes. The one-shot
            // timer loses its owner before any frame.
            if (loop) f.Run(1.5);  // one call, then the repetition is under way
            if (c.destroyNode)
                engine::Destroy(p->GetNode());
            else
                engine::Destroy(p);
            f.Run(3);
            // The single entry of the repeating case dates from before the destruction.
            EXPECT_EQ(j, loop ? Journal{"p@10"} : Journal{});
            // The log line shows that the timer came due and was skipped, which an empty journal
            // alone would not prove.
            EXPECT_TRUE(log.Contains("owner is gone"));
            EXPECT_TRUE(ScheduleManager::inst()->Schedules().empty());
        }
    }
}

// The owner is destroyed during its own call at 0.5 s, so the repetition due at 1 s must find it
// gone and drop its entry.
TEST(ScheduleManager, ACallbackThatDestroysItsOwnerEndsItsRepetition) {
    Journal j;
    ShellFixture f;
    CallProbe* p = AddCallProbe(f.scene->CreateRoot("fish"), j);
    p->onPing = [](CallProbe& self) { engine::Destroy(self.GetNode()); };
    ScheduleManager::Schedule(Ping(*p), 0.5f, true, 0.5f);
    f.Run(3);
    EXPECT_EQ(j, Journal{"p@5"});
    EXPECT_TRUE(ScheduleManager::inst()->Schedules().empty());
}

TEST(ScheduleManager, TimersFollowGameTime) {
    Journal j;
    ShellFixture f;
    CallProbe* p = AddCallProbe(f.scene->CreateRoot("fish"), j);
    ScheduleManager::Schedule(Ping(*p), 1);
    f.Run(0.5);
    // Game time stands at 0.5 s through the next 30 frames. A timer that counted frames or step
    // seconds would fire here. After resuming, 0.6 s more brings game time to 1.1 s, past the due
    // time.
    engine::Time::SetTimeScale(0);  // a paused game
    f.Run(3);
    EXPECT_TRUE(j.empty());
    engine::Time::SetTimeScale(1);
    f.Run(0.6);
    EXPECT_EQ(j.size(), 1u);
}

// The call at 0.5 s has run and the one due at 1.5 s is stopped, yet the entry stays with its flag
// still true. This differs from a lost owner, whose entry is removed.
TEST(ScheduleManager, UnScheduleAllLeavesTheEntriesAsTheyAre) {
    Journal j;
    ShellFixture f;
    CallProbe* p = AddCallProbe(f.scene->CreateRoot("fish"), j);
    ScheduleManager::Schedule(Ping(*p), 0.5f, true, 1);
    f.Run(1);
    ScheduleManager::UnScheduleAll();
    ASSERT_EQ(ScheduleManager::inst()->Schedules().size(), 1u);
    EXPECT_TRUE(ScheduleManager::inst()->Schedules().begin()->second);
    f.Run(3);
    EXPECT_EQ(j, Journal{"p@5"});
}

TEST(ScheduleManager, OneServiceNodeThatSurvivesSceneChanges) {
    ShellFixture f;
    // Works with no earlier Schedule call.
    ScheduleManager* m = ScheduleManager::inst();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNode()->GetName(), "[Schedule]");
    EXPECT_EQ(m->GetNode()->GetScene(), &f.engine.Scenes().Persistent());
    EXPECT_EQ(ScheduleManager::inst(), m);

    Node* second = f.scene->CreateRoot("another");
    second->AddComponent<ScheduleManager>();
    // Checked without stepping a frame, so the removal has to happen while the component is being
    // added.
    EXPECT_FALSE(second->IsAlive());  // a second one removes its node
    EXPECT_EQ(ScheduleManager::inst(), m);
}

TEST(ScheduleManager, EachEngineGetsItsOwnService) {
    Journal j;
    {
        // This engine is destroyed with a timer still pending, and its service must go with it.
        ShellFixture f;
        ScheduleManager::Schedule(ScheduleAction(&CountFreeCall), 10);
    }
    ShellFixture g;  // the old instance went with its engine
    ScheduleManager* m = ScheduleManager::inst();
    ASSERT_NE(m, nullptr);
    // The scene is compared and not the service's address, since a new object may reuse the old
    // one's memory.
    EXPECT_EQ(m->GetNode()->GetScene(), &g.engine.Scenes().Persistent());
}

TEST(ScheduleManager, EmptyActionsAreHarmless) {
    ShellFixture f;
    ScheduleManager::Schedule(ScheduleAction(), 0, true, 1);
    // The cast gives the null owner a type, so that the owner-and-method form is built.
    ScheduleManager::Schedule(ScheduleAction(static_cast<CallProbe*>(nullptr), &CallProbe::Ping), 0);
    f.Run(2);
    EXPECT_TRUE(ScheduleManager::inst()->Schedules().empty());
}

}  // namespace
}  // namespace shell::test
