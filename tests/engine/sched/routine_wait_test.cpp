// When each kind of wait resumes a routine, on a manual frame clock.
#include <gtest/gtest.h>

#include "engine/sched/routine.h"
#include "tests/engine/sched/sched_test_support.h"

namespace engine::test {
namespace {

// Wraps one wait between two notes, so the journal shows the frame it was entered in and the frame
// it ended in. Nested routines go through here too, since a Routine can itself be awaited.
template <typename W>
Routine After(W wait, Journal* j) {
    j->push_back(At("before"));
    // The wait was passed by value, so it lives in this coroutine's frame and stays valid while
    // the routine is suspended, along with any predicate it carries.
    co_await wait;
    j->push_back(At("after"));
}

// Needed beside After because co_yield nullptr is an expression in the routine's own body, not a
// wait object that could be passed in.
Routine YieldOnce(Journal* j) {
    j->push_back(At("before"));
    co_yield nullptr;
    j->push_back(At("after"));
}

Routine InnerFrames(int frames, Journal* j) {
    j->push_back(At("inner"));
    // When this wait ends, the rest of the body and the awaiting routine both go on in the same
    // frame: entered in frame 1 with two frames to wait, "inner end" and the outer "after" are
    // both noted in frame 3.
    co_await WaitFrames(frames);
    j->push_back(At("inner end"));
}

Routine InnerAtOnce(Journal* j) {
    j->push_back(At("inner"));
    // This co_return is what makes the function a coroutine, as it has no wait. Awaiting it costs
    // no frame, so the outer routine notes "after" in the frame it began.
    co_return;
}

struct WaitCase {
    const char* name;
    // Gets the flag by pointer, so that a predicate reads its present value at each test and sees
    // the flip made after the routine started.
    std::function<Routine(Journal*, bool* flag)> make;
    bool flagAtStart;  // the flag flips in the Update of frame 3
    Journal expected;  // started in the Update of frame 1; frames of 0.1 s
};

TEST(RoutineWaits, ResumeInTheRightFrame) {
    const std::vector<WaitCase> cases = {
        {"co_yield nullptr",
         [](Journal* j, bool*) { return YieldOnce(j); },
         false,
         {"before@1", "after@2"}},
        {"NextFrame",
         [](Journal* j, bool*) { return After(NextFrame(), j); },
         false,
         {"before@1", "after@2"}},
        {"WaitFrames(3)",
         [](Journal* j, bool*) { return After(WaitFrames(3), j); },
         false,
         {"before@1", "after@4"}},
        {"WaitFrames(0) waits one",
         [](Journal* j, bool*) { return After(WaitFrames(0), j); },
         false,
         {"before@1", "after@2"}},
        {"WaitForSeconds(0) waits one",
         [](Journal* j, bool*) { return After(WaitForSeconds(0), j); },
         false,
         {"before@1", "after@2"}},
        // Started at 0.1 s: due at 0.35 s, frame 3 is at 0.3 s.
        {"WaitForSeconds(0.25)",
         [](Journal* j, bool*) { return After(WaitForSeconds(0.25f), j); },
         false,
         {"before@1", "after@4"}},
        // Due exactly at frame 4's time, which float frame deltas miss by a hair.
        {"WaitForSeconds(0.3)",
         [](Journal* j, bool*) { return After(WaitForSeconds(0.3f), j); },
         false,
         {"before@1", "after@4"}},
        {"WaitForSecondsRealtime(0.3)",
         [](Journal* j, bool*) { return After(WaitForSecondsRealtime(0.3f), j); },
         false,
         {"before@1", "after@4"}},
        {"WaitUntil already true",
         [](Journal* j, bool* f) { return After(WaitUntil([f] { return *f; }), j); },
         true,
         {"before@1", "after@1"}},
        {"WaitUntil set in frame 3",
         [](Journal* j, bool* f) { return After(WaitUntil([f] { return *f; }), j); },
         false,
         {"before@1", "after@3"}},
        {"WaitWhile cleared in frame 3",
         [](Journal* j, bool* f) { return After(WaitWhile([f] { return *f; }), j); },
         true,
         {"before@1", "after@3"}},
        {"WaitWhile already false",
         [](Journal* j, bool* f) { return After(WaitWhile([f] { return *f; }), j); },
         false,
         {"before@1", "after@1"}},
        // Frame 1's fixed steps ran before its Update.
        {"WaitForFixedUpdate",
         [](Journal* j, bool*) { return After(WaitForFixedUpdate(), j); },
         false,
         {"before@1", "after@2"}},
        {"nested routine of two frames",
         [](Journal* j, bool*) { return After(InnerFrames(2, j), j); },
         false,
         {"before@1", "inner@1", "inner end@3", "after@3"}},
        {"nested routine without a wait",
         [](Journal* j, bool*) { return After(InnerAtOnce(j), j); },
         false,
         {"before@1", "inner@1", "after@1"}},
    };
    // Each case gets its own engine, so the frame count begins again and no routine is left over
    // from the case before.
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal probeJournal;
        Journal j;
        SchedFixture f;
        bool flag = c.flagAtStart;
        Probe* p = AddProbe(f.scene->CreateRoot("n"), probeJournal);
        p->onUpdate = [&](Probe& self) {
            // Started from Update, not before the first frame, so "before" is noted at frame 1 and
            // the first Routines pass comes later in that same frame. Waits that must last a frame
            // are thereby shown not to end in that pass.
            if (Time::FrameCount() == 1) self.StartCoroutine(c.make(&j, &flag));
            // Update runs ahead of the Routines pass, so a predicate sees the flip in frame 3
            // itself and the routine resumes there, not in frame 4.
            if (Time::FrameCount() == 3) flag = !c.flagAtStart;
        };
        // The latest resume expected is in frame 4. The two further frames give a wait that ends
        // too late time to show its wrong frame number.
        f.Frames(6);
        EXPECT_EQ(j, c.expected);
    }
}

// Compares waits on game time, real time and frame count while the clock still advances 0.1 s of
// real time a frame. Only the game seconds follow the scale: at scale 0 they never pass, while a
// realtime wait of 0.3 s begun at 0.1 s still ends at 0.4 s, in frame 4.
TEST(RoutineWaits, TimeScaleSlowsGameSecondsOnly) {
    struct Case {
        const char* name;
        float scale;
        std::function<Routine(Journal*)> make;
        std::string expectedAfter;  // "" when it must not resume within 12 frames
    };
    const std::vector<Case> cases = {
        // Game time runs 0.05 s a frame: started at 0.05 s, due at 0.35 s.
        {"seconds at half speed", 0.5f, [](Journal* j) { return After(WaitForSeconds(0.3f), j); },
         "after@7"},
        {"realtime at half speed", 0.5f,
         [](Journal* j) { return After(WaitForSecondsRealtime(0.3f), j); }, "after@4"},
        {"frames at half speed", 0.5f, [](Journal* j) { return After(WaitFrames(3), j); },
         "after@4"},
        {"seconds when paused", 0.0f, [](Journal* j) { return After(WaitForSeconds(0.1f), j); },
         ""},
        {"realtime when paused", 0.0f,
         [](Journal* j) { return After(WaitForSecondsRealtime(0.3f), j); }, "after@4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal probeJournal;
        Journal j;
        SchedFixture f;
        // Set before the first frame, so frame 1 is scaled as well. At half speed the routine then
        // starts at 0.05 s of game time, and 0.35 s is reached in frame 7.
        Time::SetTimeScale(c.scale);
        Probe* p = AddProbe(f.scene->CreateRoot("n"), probeJournal);
        p->onUpdate = [&](Probe& self) {
            if (Time::FrameCount() == 1) self.StartCoroutine(c.make(&j));
        };
        // Goes well past frame 7, the latest resume expected, so the paused case has ample frames
        // in which a wrong resume would be noted.
        f.Frames(12);
        const Journal expected =
            c.expectedAfter.empty() ? Journal{"before@1"} : Journal{"before@1", c.expectedAfter};
        EXPECT_EQ(j, expected);
    }
}

// Counts resumes by frame number and notes whether each came inside a fixed step. It waits before
// counting, so the start itself adds nothing.
Routine CountFixedSteps(std::vector<int>* perFrame, std::vector<bool>* inFixed) {
    for (;;) {
        co_await WaitForFixedUpdate();
        const size_t frame = Time::FrameCount();
        // Grows the list to reach this frame and fills skipped frames with 0. After frame 1 it is
        // {0, 5}; the next resume is in frame 3, which makes it {0, 5, 0, 0} before the increment.
        // Index 0 stands for the time before the first frame.
        if (perFrame->size() <= frame) perFrame->resize(frame + 1, 0);
        ++(*perFrame)[frame];
        inFixed->push_back(Engine::Current()->GetTime().inFixedStep);
    }
}

TEST(RoutineWaits, FixedWaitResumesOncePerFixedStep) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    std::vector<int> perFrame;
    std::vector<bool> inFixed;
    p->StartCoroutine(CountFixedSteps(&perFrame, &inFixed));
    // Time short of a full step carries over: 0.01 s is left after frame 2, frame 3 completes one
    // step with it, and frame 4 has 0.05 s for two steps with 0.01 s to spare.
    f.Frame(0.1);   // frame 1: five steps of 0.02 s
    f.Frame(0.01);  // frame 2: none yet
    f.Frame(0.01);  // frame 3: one
    f.Frame(0.05);  // frame 4: two
    EXPECT_EQ(perFrame, (std::vector<int>{0, 5, 0, 1, 2}));
    // Eight is the sum of the steps above, 5 + 0 + 1 + 2, so this also checks that no resume came
    // outside a fixed step.
    EXPECT_EQ(inFixed, std::vector<bool>(8, true));
}

// Notes before it yields, so the start already writes an entry. The name is kept as a bare pointer
// and must outlive the routine, as a string literal does.
Routine NotesEachFrame(Journal* j, const char* name) {
    for (;;) {
        j->push_back(At(name));
        co_yield nullptr;
    }
}

TEST(RoutineWaits, StartRunsAtOnceUpToTheFirstWait) {
    Journal j;
    Journal log;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    f.Frame();
    const RoutineId id = p->StartCoroutine(NotesEachFrame(&log, "r"));
    EXPECT_EQ(log, (Journal{"r@1"}));  // before StartCoroutine returned
    EXPECT_TRUE(p->IsCoroutineRunning(id));
    f.Frames(2);
    EXPECT_EQ(log, (Journal{"r@1", "r@2", "r@3"}));

    // A routine that ends before its first wait: the id is stale at once.
    const RoutineId done = p->StartCoroutine(InnerAtOnce(&log));
    // A routine that has already finished still yields a real id. The none id is what a refused
    // start returns, so callers can tell the two apart.
    EXPECT_FALSE(done.IsNone());
    EXPECT_FALSE(p->IsCoroutineRunning(done));
    // Looks at the last entry alone, since the earlier ones come from the first routine.
    EXPECT_EQ(log.back(), "inner@3");
}

Routine NotesInto(Journal* j) {
    for (;;) {
        // Yields before the first note, so the start at frame 0 leaves no entry and the journal
        // begins with frame 1.
        co_yield nullptr;
        j->push_back(At("p.routine"));
    }
}

TEST(RoutineWaits, RoutinesThenCallsRunBetweenUpdateAndLateUpdate) {
    Journal j;
    SchedFixture f;
    Probe* p = AddProbe(f.scene->CreateRoot("n"), j);
    // A delay of 0 does not call at once; the call waits for the frame's own pass. It is queued
    // before the routine starts, yet runs after it, so the order comes from the passes and not
    // from who asked first.
    p->Invoke("Ping", 0);
    p->StartCoroutine(NotesInto(&j));
    f.Frame();
    EXPECT_EQ(j, (Journal{"p.Update@1", "p.routine@1", "p.Ping@1", "p.LateUpdate@1"}));
}

// A routine started by another in the Routines pass ran at once and is not
// resumed again in that pass; a routine stopped by another earlier in the
// pass does not run.
Routine Starter(Probe* other, Journal* j, RoutineId* victim) {
    // Waiting first matters: the test fills in the victim's id only after this routine has
    // started, so reading it before the first wait would give an empty id.
    co_yield nullptr;
    j->push_back(At("starter"));
    other->StopCoroutine(*victim);
    other->StartCoroutine(NotesEachFrame(j, "started"));
}

TEST(RoutineWaits, PassToleratesStartsAndStopsFromInside) {
    Journal j;
    Journal log;
    SchedFixture f;
    Probe* a = AddProbe(f.scene->CreateRoot("a"), j, "a");
    Probe* b = AddProbe(f.scene->CreateRoot("b"), j, "b");
    RoutineId victim;
    // Started before the victim so that it is resumed first in the pass and can stop the victim
    // before its turn. The id's address is passed now and its value set on the next line.
    a->StartCoroutine(Starter(b, &log, &victim));
    victim = b->StartCoroutine(NotesEachFrame(&log, "victim"));
    // Drops the "victim@0" entry written by the start, so any later victim entry would show that
    // it was resumed.
    log.clear();
    f.Frames(2);
    // "started" appears once for frame 1, from its start inside the pass, and next in frame 2.
    EXPECT_EQ(log, (Journal{"starter@1", "started@1", "started@2"}));
    EXPECT_FALSE(b->IsCoroutineRunning(victim));
}

}  // namespace
}  // namespace engine::test
