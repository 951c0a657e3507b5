// Delayed and repeating calls: timing, cancelling, errors, inactive owners.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "tests/engine/sched/sched_test_support.h"

namespace engine::test {
namespace {

TEST(Invoke, CallsComeDueInTheRightFrame) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> schedule;  // in the Update of frame 1 (0.1 s)
        Journal expected;                      // frames of 0.1 s, up to frame 7
    };
    const std::vector<Case> cases = {
        {"delay 0 runs the next frame", [](Probe& p) { p.Invoke("Ping", 0); }, {"p.Ping@2"}},
        {"negative delay counts as 0", [](Probe& p) { p.Invoke("Ping", -3); }, {"p.Ping@2"}},
        {"delay 0.25 s", [](Probe& p) { p.Invoke("Ping", 0.25f); }, {"p.Ping@4"}},
        // Due exactly at frame 4's time, which float frame deltas miss by a hair.
        {"delay 0.3 s", [](Probe& p) { p.Invoke("Ping", 0.3f); }, {"p.Ping@4"}},
        {"repeating",
         [](Probe& p) { p.InvokeRepeating("Ping", 0.1f, 0.2f); },
         {"p.Ping@2", "p.Ping@4", "p.Ping@6"}},
        {"due order, not call order",
         [](Probe& p) {
             p.Invoke("Tick", 0.35f);
             p.Invoke("Ping", 0.31f);
         },
         {"p.Ping@5", "p.Tick@5"}},
        {"explicit callable",
         [](Probe& p) { p.Invoke("own", 0.2f, [&p] { p.Note("own"); }); },
         {"p.own@3"}},
        {"explicit repeating callable",
         [](Probe& p) { p.InvokeRepeating("own", 0, 0.3f, [&p] { p.Note("own"); }); },
         {"p.own@2", "p.own@4", "p.own@7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        SchedFixture f;
        Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
        p->onUpdate = [&](Probe& self) {
            if (Time::FrameCount() == 1) c.schedule(self);
        };
        f.Frames(7);
        Journal calls = j;
        std::erase_if(calls,
                      [](const std::string& s) { return s.find("Update@") != std::string::npos; });
        EXPECT_EQ(calls, c.expected);
    }
}

// A frame longer than the period runs a repeating call once; the missed
// runs follow one per frame until it has caught up, so none is lost.
TEST(Invoke, RepeatingRunsAtMostOncePerFrameAndCatchesUp) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    ASSERT_TRUE(p->InvokeRepeating("Ping", 0, 0.05f));
    f.Frames(3, 0.2);    // due 0, 0.05 … 0.6: thirteen runs owed
    f.Frames(42, 0.01);  // to 1.02 s: due 0 … 1.0, twenty-one in all
    std::map<std::string, int> perFrame;
    int total = 0;
    for (const auto& s : Only(j, "p.Ping@")) {
        ++perFrame[s];
        ++total;
    }
    for (const auto& [frame, n] : perFrame) EXPECT_EQ(n, 1) << frame;
    EXPECT_EQ(perFrame.count("p.Ping@1") + perFrame.count("p.Ping@2") + perFrame.count("p.Ping@3"),
              3u);
    EXPECT_EQ(total, 21);
}

TEST(Invoke, CancelByNameStopsEveryCallOfThatName) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    Probe* other = AddProbe(f.scene->CreateRoot("m"), j, "other");
    p->InvokeRepeating("Ping", 0.1f, 0.1f);
    p->Invoke("Ping", 0.5f);
    p->Invoke("Ping", 0.1f, [&] { p->Note("own ping"); });
    p->InvokeRepeating("Tick", 0.1f, 0.1f);
    other->InvokeRepeating("Ping", 0.1f, 0.1f);
    f.Frame();
    EXPECT_TRUE(p->IsInvoking("Ping"));
    p->CancelInvoke("Ping");
    EXPECT_FALSE(p->IsInvoking("Ping"));
    EXPECT_TRUE(p->IsInvoking("Tick"));
    EXPECT_TRUE(p->IsInvoking());
    EXPECT_TRUE(other->IsInvoking("Ping"));  // another component's call of that name
    j.clear();
    f.Frames(6);
    EXPECT_TRUE(Only(j, "p.Ping").empty());
    EXPECT_TRUE(Only(j, "p.own").empty());
    EXPECT_EQ(Only(j, "p.Tick").size(), 6u);
    EXPECT_EQ(Only(j, "other.Ping").size(), 6u);
    p->CancelInvoke();
    EXPECT_FALSE(p->IsInvoking());
    f.Frames(2);
    EXPECT_EQ(Only(j, "p.Tick").size(), 6u);
}

TEST(Invoke, CancelledInsideACallbackNeverRunsAgain) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    // Ping (due at 0.02 s) cancels itself and Tick (due later in the same
    // frame); a frame of 0.1 s holds five of Ping's periods.
    p->InvokeRepeating("Ping", 0.02f, 0.02f);
    p->InvokeRepeating("Tick", 0.05f, 0.02f);
    p->onPing = [](Probe& self) {
        EXPECT_TRUE(self.IsInvoking("Ping"));  // a repeating call is pending in its callback
        self.CancelInvoke("Ping");
        self.CancelInvoke("Tick");
        EXPECT_FALSE(self.IsInvoking());
    };
    f.Frames(5);
    EXPECT_EQ(Only(j, "p.Ping"), (Journal{"p.Ping@1"}));
    EXPECT_TRUE(Only(j, "p.Tick").empty());

    // A one-shot call is no longer pending in its own callback, and may
    // schedule itself again.
    j.clear();
    int runs = 0;
    p->onPing = [&](Probe& self) {
        EXPECT_FALSE(self.IsInvoking("Ping"));
        if (++runs < 3) self.Invoke("Ping", 0);
    };
    p->Invoke("Ping", 0);
    f.Frames(5);
    EXPECT_EQ(Only(j, "p.Ping"), (Journal{"p.Ping@6", "p.Ping@7", "p.Ping@8"}));
}

TEST(Invoke, GoesOnWhileInactiveOrDisabled) {
    Journal j;
    SchedFixture f;
    Node* parent = f.scene->CreateRoot("parent");
    Probe* p = AddProbe(parent->CreateChild("child"), j);
    p->InvokeRepeating("Ping", 0.1f, 0.1f);
    f.Frame();
    parent->SetActive(false);
    f.Frames(2);
    parent->SetActive(true);
    p->SetEnabled(false);
    f.Frames(2);
    EXPECT_EQ(Only(j, "p.Ping"),
              (Journal{"p.Ping@1", "p.Ping@2", "p.Ping@3", "p.Ping@4", "p.Ping@5"}));
    EXPECT_TRUE(Only(j, "p.Update@2").empty());  // the node did sleep
}

TEST(Invoke, RejectedCallsLogOneErrorAndScheduleNothing) {
    struct Case {
        const char* name;
        std::function<bool(Probe&)> schedule;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"unknown handler", [](Probe& p) { return p.Invoke("Missing", 0.1f); },
         "no handler 'Missing'"},
        {"handler with a parameter", [](Probe& p) { return p.Invoke("Take", 0.1f); },
         "takes a parameter"},
        {"period 0", [](Probe& p) { return p.InvokeRepeating("Ping", 0.1f, 0); }, "period"},
        {"negative period", [](Probe& p) { return p.InvokeRepeating("Ping", 0, -1); }, "period"},
        {"period 0 with a callable", [](Probe& p) { return p.InvokeRepeating("own", 0, 0, [] {}); },
         "period"},
        {"empty callable", [](Probe& p) { return p.Invoke("own", 0.1f, nullptr); }, "no callable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        SchedFixture f;
        Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
        LogCapture capture;
        EXPECT_FALSE(c.schedule(*p));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(capture.Contains(c.logged));
        EXPECT_FALSE(p->IsInvoking());
        f.Frames(3);
        EXPECT_TRUE(Only(j, "p.Ping").empty());
    }
}

TEST(Invoke, AThrowingCallIsLoggedAndTheRestRun) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    LogCapture capture;
    p->InvokeRepeating("bad", 0.01f, 0.1f, [] { throw std::runtime_error("bubbles"); });
    p->InvokeRepeating("Tick", 0.05f, 0.1f);
    f.Frames(3);
    EXPECT_EQ(capture.Count("bubbles"), 3);  // it stays scheduled, like an Update that throws
    EXPECT_EQ(Only(j, "p.Tick"), (Journal{"p.Tick@1", "p.Tick@2", "p.Tick@3"}));
}

TEST(Invoke, TimeScaleAppliesToDelaysAndPeriods) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    Time::SetTimeScale(0.5f);
    p->Invoke("Ping", 0.3f);  // game time 0.05 s a frame
    p->InvokeRepeating("Tick", 0.1f, 0.1f);
    f.Frames(6);
    EXPECT_EQ(Only(j, "p.Ping"), (Journal{"p.Ping@6"}));
    EXPECT_EQ(Only(j, "p.Tick"), (Journal{"p.Tick@2", "p.Tick@4", "p.Tick@6"}));
    Time::SetTimeScale(0);
    j.clear();
    f.Frames(10);
    EXPECT_TRUE(Only(j, "p.Tick").empty());
}

}  // namespace
}  // namespace engine::test
