// A tween never outlives its target and never keeps it alive; callbacks may
// kill tweens, make tweens and destroy nodes, the tween's own included.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/node_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine::test {
namespace {

// Destroys targets, kills tweens and makes new ones at awkward moments, often from a callback in
// the middle of a step, and checks which callbacks still run. Watched routes all five callbacks
// into the shared journal, which CallbacksOf and FramesOf read back by tag. Tweens step in the
// order they were made, and some tests use that to place one tween before or after another. Kill()
// runs OnKill, whereas a destroyed target ends its tween in silence. The last two tests use no
// fixture, because they need to control whether an engine exists.
class TweenLifetimeTest : public TweenTest {
protected:
    // Every callback of the tween notes "<tag>.<callback>@<frame>".
    Tween Watched(Tween t, const std::string& tag) {
        // Tween is a handle, so setting callbacks on this copy sets them on the caller's tween.
        // Each kind holds one callback: a test that sets its own afterwards replaces the one given
        // here.
        t.OnStart(Note(tag + ".start"))
            .OnUpdate(Note(tag + ".update"))
            .OnStepComplete(Note(tag + ".step"))
            .OnComplete(Note(tag + ".complete"))
            .OnKill(Note(tag + ".kill"));
        return t;
    }
    // The dot is part of the prefix compared, so the tag "t" does not count entries of a longer
    // tag that begins with t.
    int CallbacksOf(const std::string& tag) const {
        int n = 0;
        for (const std::string& e : journal)
            if (e.rfind(tag + ".", 0) == 0) ++n;
        return n;
    }
};

TEST_F(TweenLifetimeTest, ADestroyedTargetSilencesItsTweenAndTheTweenIsRemoved) {
    const size_t objectsBefore = ObjectRegistry::LiveCount();
    Node* n = MakeNode();
    Tween t = Watched(DOLocalMoveX(n, 1, 1).SetLoops(3), "t");
    Frame();
    Destroy(n);
    EXPECT_FALSE(t.IsActive());  // at once, before its next step
    journal.clear();
    // Three loops would have ended by frame 12, so twenty frames leave time for any late callback
    // to show up.
    Frames(20);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(LiveTweens(), 0u);
    // Nothing kept the node: it was freed at the end of its frame.
    EXPECT_EQ(ObjectRegistry::LiveCount(), objectsBefore);
}

TEST_F(TweenLifetimeTest, ATargetDestroyedByAnotherTweensCallbackIsSilentThatVeryFrame) {
    // `later` steps after `killer` in the frame, `earlier` before it.
    Node* earlierNode = MakeNode("earlier");
    Node* laterNode = MakeNode("later");
    Watched(DOLocalMoveX(earlierNode, 1, 1), "earlier");
    // The killer is made between the two watched tweens, which fixes its place in the stepping
    // order.
    DOLocalMoveX(MakeNode("killer"), 1, 0.5f).OnComplete([&] {
        Destroy(earlierNode);
        Destroy(laterNode);
    });
    Watched(DOLocalMoveX(laterNode, 1, 1), "later");
    Frames(2);  // the killer completes in frame 2
    // In frame 2 `earlier` had already stepped when the killer completed, so its second update
    // stands. `later` had not had its turn and gets none.
    EXPECT_EQ(FramesOf("earlier.update"), (std::vector<int>{1, 2}));
    EXPECT_EQ(FramesOf("later.update"), (std::vector<int>{1}));
    Frames(4);
    EXPECT_EQ(CallbacksOf("earlier"), 3);  // start, update, update
    EXPECT_EQ(CallbacksOf("later"), 2);    // start, update
    EXPECT_EQ(LiveTweens(), 0u);
}

TEST_F(TweenLifetimeTest, DestroyingTheTargetInItsOwnStepCompleteStopsEverythingElse) {
    // One frame crosses all four loops; the first step-complete destroys the
    // node, so no further step-complete, no complete, no kill.
    Node* n = MakeNode();
    Tween t = Watched(DOLocalMoveX(n, 1, 0.0625f).SetLoops(4), "t");
    // This replaces the step callback from Watched, so the journal shows "t.step" without a frame
    // stamp.
    t.OnStepComplete([this, n] {
        journal.push_back("t.step");
        Destroy(n);
    });
    Frame();
    // The order within a step is start, update, step-complete. The target has to be checked again
    // after each callback, or the remaining loops would go on.
    EXPECT_EQ(journal, (std::vector<std::string>{"t.start@1", "t.update@1", "t.step"}));
    Frames(3);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenLifetimeTest, DestroyingTheTargetInOnUpdateSkipsTheStepCompleteAndComplete) {
    Node* n = MakeNode();
    Tween t = Watched(DOLocalMoveX(n, 1, 0.25f), "t");
    t.OnUpdate([this, n] {
        journal.push_back("t.update");
        Destroy(n);
    });
    Frame();  // this step would complete the tween
    EXPECT_EQ(journal, (std::vector<std::string>{"t.start@1", "t.update"}));
}

TEST_F(TweenLifetimeTest, ComponentTargetsDieWithTheirComponent) {
    Node* n = MakeNode();
    auto* probe = n->AddComponent<Probe>();
    int sets = 0;
    // The closures hold a bare pointer to the probe. They may not run once it is destroyed, which
    // the binding to the probe as target ensures.
    Tween closure = Watched(Tween::To(probe, [probe] { return probe->value; },
                                      [probe, &sets](float v) {
                                          probe->value = v;
                                          ++sets;
                                      },
                                      1.0f, 1),
                            "closure");
    Tween property = Watched(Tween::ToProperty(
                                 probe, [](Probe& p) { return p.color; },
                                 [](Probe& p, Color c) { p.color = c; }, Color::Clear(), 1),
                             "property");
    Frame();
    Destroy(probe);
    EXPECT_FALSE(closure.IsActive());
    EXPECT_FALSE(property.IsActive());
    journal.clear();
    Frames(8);
    // The single setter call comes from frame 1, before the probe was destroyed.
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(n->IsAlive());
}

TEST_F(TweenLifetimeTest, KillingItsOwnTweenInsideACallback) {
    Node* n = MakeNode();
    // The handle is declared first so that the callback can capture it by reference and see the
    // tween assigned afterwards.
    Tween t;
    t = Watched(DOLocalMoveX(n, 1, 0.25f).SetLoops(2), "t");
    t.OnUpdate([this, &t] {
        journal.push_back("t.update");
        t.Kill();  // OnKill runs at once; nothing more of this step
    });
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"t.start@1", "t.update", "t.kill@1"}));
    Frames(4);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenLifetimeTest, KillingAnotherTweenInsideACallbackStopsItThisFrame) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    // The victim's handle starts out empty because the killer must be made first to step first. By
    // the time its callback runs, the handle names the victim.
    Tween victim;
    Tween killer = DOLocalMoveX(a, 1, 1).OnUpdate([&victim] { victim.Kill(); });
    victim = Watched(DOLocalMoveX(b, 1, 1), "victim");
    Frame();
    // The victim was killed before its first step, so its node never moved and not even OnStart
    // ran.
    EXPECT_EQ(b->GetLocalPosition().x, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"victim.kill@1"});
    (void)killer;
}

TEST_F(TweenLifetimeTest, CallbacksMayMakeManyTweensWhileTheyRun) {
    // More than a storage chunk is made from inside a callback: the running
    // tween's slot and callback must stay where they are.
    Node* n = MakeNode();
    // The nodes are made beforehand, so the callback itself makes nothing but tweens.
    std::vector<Node*> nodes;
    for (int i = 0; i < 600; ++i) nodes.push_back(MakeNode("m" + std::to_string(i)));
    int made = 0;
    DOLocalMoveX(n, 1, 0.25f).OnComplete([&] {
        for (Node* m : nodes) {
            DOLocalMoveY(m, 2, 0.25f).SetEase(Ease::Linear);
            ++made;
        }
        // Reading the captures after 600 tweens were made shows that the running callback was
        // neither moved nor freed.
        journal.push_back("still here " + std::to_string(made));
    });
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"still here 600"});
    EXPECT_EQ(nodes[0]->GetLocalPosition().y, 0);  // new tweens start next frame
    Frame();
    for (Node* m : nodes) ASSERT_EQ(m->GetLocalPosition().y, 2);
}

TEST_F(TweenLifetimeTest, ACallbackMayReplaceItself) {
    Node* n = MakeNode();
    Tween t;
    t = DOLocalMoveX(n, 1, 0.25f).SetLoops(3);
    t.OnStepComplete([this, &t] {
        journal.push_back("first");
        // The callback being replaced is the one now running. It has to stay alive until it
        // returns, and the new one takes over from the next loop.
        t.OnStepComplete([this] { journal.push_back("second"); });
    });
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(TweenLifetimeTest, TweensRunOnInactiveNodes) {
    Node* n = MakeNode();
    // An inactive node is still alive, and only destruction ends a tween through its target.
    n->SetActive(false);
    DOLocalMoveX(n, 1, 0.5f).OnComplete(Note("complete"));
    Frames(2);
    EXPECT_EQ(n->GetLocalPosition().x, 1);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenLifetimeTest, AnUnboundTweenLivesUntilItEnds) {
    float value = 0;
    // With no target, nothing ends this tween early, so the captured float has to outlive it.
    Tween t = Tween::To(nullptr, [&value] { return value; }, [&value](float v) { value = v; },
                        2.0f, 0.5f)
                  .OnComplete(Note("complete"));
    EXPECT_EQ(t.Target(), nullptr);
    Frames(2);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenLifetimeTest, SetTargetBindsAClosureTweenToAnOwner) {
    Node* owner = MakeNode();
    float value = 0;
    Tween t = Watched(Tween::To(nullptr, [&value] { return value; },
                                [&value](float v) { value = v; }, 2.0f, 1),
                      "t");
    // Binding an owner after the tween is made works as well: destroying the node then ends a
    // tween that never touches it.
    t.SetTarget(owner);
    Frame();
    Destroy(owner);
    journal.clear();
    Frames(4);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenEngineTest, AnEngineGoingAwayTakesItsTweensWithoutCallingThem) {
    int calls = 0;
    Tween kept;
    {
        Engine engine(std::make_unique<ManualFrameClock>());
        Node* n = engine.Scenes().OpenEmptyScene("s").CreateRoot("n");
        // This float is destroyed before the engine, so a setter call during the engine's teardown
        // would write to a dead variable.
        float loose = 0;
        kept = DOLocalMoveX(n, 1, 1).OnKill([&calls] { ++calls; }).OnComplete([&calls] { ++calls; });
        Tween::To(nullptr, [&loose] { return loose; }, [&loose](float v) { loose = v; }, 1.0f, 5)
            .OnKill([&calls] { ++calls; });
        // After a quarter second both tweens are still running, so the engine goes away with live
        // tweens in it.
        engine.Step(0.25);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::Current(), nullptr);
    // A new engine gets a new manager; old handles name nothing in it.
    Engine next(std::make_unique<ManualFrameClock>());
    Node* m = next.Scenes().OpenEmptyScene("s").CreateRoot("m");
    // Like `kept` in the old engine, this is the first tween its manager makes. A handle compared
    // by slot alone could take one for the other.
    Tween fresh = DOLocalMoveX(m, 1, 1);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(kept.IsActive());
    kept.Kill(true);
    EXPECT_TRUE(fresh.IsActive());
}

TEST(TweenEngineTest, WithoutAnEngineNoTweenIsMade) {
    LogCapture log;
    float v = 0;
    // With no manager to hold the tween, To logs the reason and returns a handle that names
    // nothing.
    Tween t = Tween::To(nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains("no engine is running"));
}

}  // namespace
}  // namespace engine::test
